#!/usr/bin/env bash
# Runs a command on an X server of its own, on the first free display number,
# and ends the server after it. The server does not reset when its last
# client leaves: a reset drops any client still connecting, and the command's
# short-lived clients come and go while the program connects. A client has
# reached the display before the command starts; if none does, the server's
# output says why.
# Usage: on-virtual-display.sh <width>x<height>x<depth> <command> [arguments]
set -uo pipefail
screen=$1
shift
output=$(mktemp)
coproc server { exec Xvfb -displayfd 1 -noreset -screen 0 "$screen" -nolisten tcp 2>"$output"; }
pid=$server_PID
trap 'kill "$pid" 2>/dev/null; wait "$pid"; rm -f "$output"' EXIT
read -r number <&"${server[0]}"
export DISPLAY=":$number"
if ! xdotool getdisplaygeometry >/dev/null; then
  echo "no client reaches the display \"$DISPLAY\"; the X server said:"
  cat "$output"
  exit 1
fi
"$@"
