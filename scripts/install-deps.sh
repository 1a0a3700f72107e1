#!/usr/bin/env bash
# Installs what building, running and testing Quorvane Pool need, on Debian.
# Does nothing when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # SHA-256 of the sealed entries.
  libssl-dev
  libgtest-dev googletest libbenchmark-dev
  fonts-dejavu-core poppler-utils xvfb xauth
  clang libclang-rt-14-dev
  desktop-file-utils appstream man-db dpkg-dev file
  # The file-system tests mount exFAT and FAT images through FUSE.
  fuse3 exfat-fuse exfatprogs dosfstools fusefat
  # The entry form and standings pages are opened in a real browser, headless.
  chromium
)
# The standings pages are checked by an HTML validator that runs on Node.js.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# html-validate, at the version and with the checksums of its lock file, into
# scripts/html-validate/node_modules (again only when the lock file changed).
validator="$(dirname "$0")/html-validate"
if [ ! -x "$validator/node_modules/.bin/html-validate" ] ||
   [ "$validator/package-lock.json" -nt "$validator/node_modules/.bin/html-validate" ]; then
  echo "Installing html-validate into $validator/node_modules"
  (cd "$validator" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
  touch "$validator/node_modules/.bin/html-validate"
fi
