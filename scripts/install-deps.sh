#!/usr/bin/env bash
# Installs what building, running and testing Quorvane Pool need, on Debian.
# Does nothing when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev googletest libbenchmark-dev
  fonts-dejavu-core poppler-utils xvfb xauth
  clang libclang-rt-14-dev
  desktop-file-utils appstream man-db dpkg-dev file
  # The file-system tests mount exFAT and FAT images through FUSE.
  fuse3 exfat-fuse exfatprogs dosfstools fusefat
  # The entry form page is filled in by a real browser, headless.
  chromium
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
