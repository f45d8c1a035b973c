#!/bin/sh
# The game's window carries the application icon (the window manager's
# _NET_WM_ICON, as xprop reads it), run under a virtual display.
# Usage: window_icon_test.sh GAME
set -eu
game=$1
data=$(mktemp -d)
trap 'kill $pid 2> /dev/null || true; rm -rf "$data"' EXIT
"$game" --data-dir "$data" > "$data/out.log" 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --name '^Zazurir$' | head -n 1) \
  || { cat "$data/out.log"; echo "no window"; exit 1; }
icon=$(xprop -id "$window" _NET_WM_ICON | head -n 2)
echo "$icon" | grep -q 'Icon (64 x 64)' || { echo "the window has no icon: $icon"; exit 1; }
echo "window icon: 64 x 64"
