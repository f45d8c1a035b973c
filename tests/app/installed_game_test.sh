#!/bin/sh
# The installed game on its own: installs the build into a scratch prefix,
# stripped as the package ships it, and plays level 1 headless from there
# with nothing of the build in sight (no ZAZURIR_ASSETS, a data folder of its
# own); then prints the installed size. Usage: installed_game_test.sh BUILD_DIR
set -eu
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" --strip > "$scratch/install.log"

game="$prefix/games/zazurir"
[ -x "$game" ] || { echo "no game at $game"; exit 1; }
[ -n "$(ls "$prefix/share/zazurir/assets/levels" 2>/dev/null)" ] \
  || { echo "no levels installed"; exit 1; }
# The installed binary holds no path of the source or build tree.
src_root=$(cd "$(dirname "$0")/../.." && pwd)
if grep -q -a -F "$src_root" "$game"; then
  echo "the installed game names the source tree $src_root"; exit 1
fi

unset ZAZURIR_ASSETS
out=$(cd "$scratch" && XDG_DATA_HOME="$scratch/data" "$game" --headless --level 1 --autoplay 2>&1) || {
  echo "$out"; echo "level 1 not won from the installed game"; exit 1; }
echo "$out"
echo "$out" | grep -q "^level 1: won" || { echo "level 1 not won"; exit 1; }
# Its save went to the data folder named, nowhere else.
[ -n "$(ls "$scratch/data/zazurir")" ] || { echo "no save in the data folder"; exit 1; }

kib=$(du -sk "$prefix" | cut -f1)
echo "installed size: $kib KiB ($(du -sk "$prefix/games" | cut -f1) KiB program, $(du -sk "$prefix/share/zazurir" | cut -f1) KiB assets)"
