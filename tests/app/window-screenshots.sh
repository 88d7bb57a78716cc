#!/bin/sh
# Runs the window_screenshots program (first argument) on a virtual X server
# with the twm window manager; the pictures go to the folder given second.
set -eu
program=$1
folder=$2
rc=$(mktemp)
trap 'rm -f "$rc"' EXIT
# Windows appear at once where they ask to be, without a click to place them;
# the server's built-in font, as Xvfb has no other.
printf 'RandomPlacement\nUsePPosition "on"\nNoGrabServer\n' >"$rc"
for font in TitleFont MenuFont IconFont ResizeFont IconManagerFont; do
  printf '%s "fixed"\n' "$font" >>"$rc"
done
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  LC_ALL=C twm -f "$1" >/dev/null 2>&1 &
  sleep 1
  QT_QPA_PLATFORM=xcb "$2" "$3"
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1.5 "$2" "$3/scale-1.5"
' sh "$rc" "$program" "$folder"
