#!/usr/bin/env bash
# Runs a command on an X server of its own, on the first free display number,
# and ends the server after it. The server does not reset when its last
# client leaves: a reset drops any client still connecting, and the command's
# short-lived clients come and go while the program connects. A client has
# reached the display before the command starts; if none does, the server's
# output says why. The server and the command end with this script's process
# however it ends, a kill -9 included, which runs no trap: each gets a death
# signal from the system when its parent goes, the command one it can end
# itself on.
# Usage: on-virtual-display.sh <width>x<height>x<depth> <command> [arguments]
set -uo pipefail
screen=$1
shift
output=$(mktemp)
coproc server { exec setpriv --pdeathsig KILL Xvfb -displayfd 1 -noreset -screen 0 "$screen" -nolisten tcp 2>"$output"; }
pid=$server_PID
trap 'kill "$pid" 2>/dev/null; wait "$pid"; rm -f "$output"' EXIT
# The server writes its display number once it listens.
if ! read -r -t 30 number <&"${server[0]}"; then
  echo "the X server gave no display number within 30 s; it said:"
  cat "$output"
  exit 1
fi
export DISPLAY=":$number"
if ! xdotool getdisplaygeometry >/dev/null; then
  echo "no client reaches the display \"$DISPLAY\"; the X server said:"
  cat "$output"
  exit 1
fi
setpriv --pdeathsig TERM "$@"
