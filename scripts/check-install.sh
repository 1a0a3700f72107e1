#!/usr/bin/env bash
# Installs a build into a scratch folder (DESTDIR) and checks the installed
# tree: every file in place, the menu entry and the AppStream file valid.
#   bash scripts/check-install.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR}
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr > /dev/null

missing=0
for f in bin/quorvane bin/quorvane-batch \
         share/applications/org.quorvane.Pool.desktop \
         share/metainfo/org.quorvane.Pool.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.quorvane.Pool.svg \
         share/icons/hicolor/16x16/apps/org.quorvane.Pool.png \
         share/icons/hicolor/48x48/apps/org.quorvane.Pool.png \
         share/icons/hicolor/256x256/apps/org.quorvane.Pool.png \
         share/man/man1/quorvane.1 share/man/man1/quorvane-batch.1 \
         share/quorvane/demo-pool/SETUP.QVS share/quorvane/demo-pool/RESULT.QVR; do
  if [ ! -s "$dest/usr/$f" ]; then
    echo "missing from the installed tree: $f" >&2
    missing=1
  fi
done
[ -x "$dest/usr/bin/quorvane" ] && [ -x "$dest/usr/bin/quorvane-batch" ] || missing=1
[ "$missing" -eq 0 ] || exit 1

desktop-file-validate "$dest/usr/share/applications/org.quorvane.Pool.desktop"
appstreamcli validate --no-net "$dest/usr/share/metainfo/org.quorvane.Pool.metainfo.xml" > /dev/null
man -l "$dest/usr/share/man/man1/quorvane-batch.1" > /dev/null 2>&1
"$dest/usr/bin/quorvane-batch" help > /dev/null
echo "Installed tree complete: programs, menu entry, icons, AppStream file, man pages, demo pool."
