#!/bin/sh
# The Debian package as `make package` builds it: what a desktop needs to
# show the game is in it and valid (the menu entry, the icon at every size,
# the AppStream metadata, the manual page, changelog and copyright), and
# lintian finds no error. Usage: package_test.sh BUILD_DIR
set -eu
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package: $*"; exit 1; }

# Packed into a folder of its own, so that the build's package/ is left alone.
(cd "$build" && cpack -G DEB -B "$scratch/out" > "$scratch/cpack.log" 2>&1) \
  || { cat "$scratch/cpack.log"; fail "cpack failed"; }
deb=$(ls "$scratch"/out/zazurir_*.deb)
dpkg-deb -x "$deb" "$scratch/root"
root="$scratch/root/usr"
id=io.zazurir.zazurir

[ -x "$root/games/zazurir" ] || fail "no game in /usr/games"
[ -d "$root/share/zazurir/assets/levels" ] || fail "no assets"
desktop-file-validate "$root/share/applications/$id.desktop" || fail "bad desktop entry"
grep -qx 'Icon=zazurir' "$root/share/applications/$id.desktop" || fail "the entry names no icon"
grep -qx 'Exec=zazurir' "$root/share/applications/$id.desktop" || fail "the entry runs no zazurir"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" > "$scratch/as.log" 2>&1 \
  || { cat "$scratch/as.log"; fail "AppStream metadata not valid"; }
for n in 16 22 24 32 48 64 128 256 512; do
  png="$root/share/icons/hicolor/${n}x${n}/apps/zazurir.png"
  [ -f "$png" ] || fail "no ${n}x${n} icon"
  # The size written in the PNG's header is the size of its folder.
  size=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$size" = "$n $n" ] || fail "the ${n}x${n} icon is $size"
done
zcat "$root/share/man/man6/zazurir.6.gz" | grep -q '^\.TH ZAZURIR "6"' || fail "no manual page in section 6"
zcat "$root/share/man/man6/zazurir.6.gz" | grep -q -- 'data\\-dir' || fail "the manual page has no options"
[ -f "$root/share/doc/zazurir/copyright" ] || fail "no copyright file"
zcat "$root/share/doc/zazurir/changelog.gz" | head -1 | grep -q '^zazurir (' || fail "no changelog"
if command -v lintian > /dev/null; then
  lintian --fail-on error "$deb" > "$scratch/lintian.log" 2>&1 \
    || { cat "$scratch/lintian.log"; fail "lintian found errors"; }
  grep -v 'root privileges' "$scratch/lintian.log" || true
fi
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB, every desktop file in place and valid"
