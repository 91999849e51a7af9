#!/usr/bin/env bash
# Runs a command on an X server of its own, on the first free display number,
# and ends the server after it. The server does not reset when its last
# client leaves: a reset drops any client still connecting, and the command's
# short-lived clients come and go while the program connects. A client has
# reached the display before the command starts; if none does, the server's
# output says why. The server and the command end with this script's process
# however it ends, a kill -9 included, which runs no trap: each gets a death
# signal from the system when its parent goes, the command one it can end
# itself on. Nothing of the server outlives it: it listens on the abstract
# socket alone, with no socket file and no lock file to leave behind (the
# abstract socket's name already keeps two servers off one display number),
# and its output goes through a pipe, not a file.
# Usage: on-virtual-display.sh <width>x<height>x<depth> <command> [arguments]
set -uo pipefail
screen=$1
shift
coproc server {
  exec setpriv --pdeathsig KILL Xvfb -displayfd 1 -noreset -nolock -screen 0 "$screen" -nolisten tcp -nolisten unix 2>&1
}
pid=$server_PID
# The coprocess's own descriptor is closed in the subshells that read it.
exec {said_by_server}<&"${server[0]}"
trap 'kill "$pid" 2>/dev/null; wait "$pid"' EXIT
# The server writes its display number once it listens, after what it says
# about the numbers in use; the script reads on until the number comes or
# the server has ended.
said=
number=
while IFS= read -r line <&"$said_by_server"; do
  if [[ $line =~ ^[0-9]+$ ]]; then
    number=$line
    break
  fi
  said+="$line"$'\n'
done
if [ -z "$number" ]; then
  echo "the X server ended without a display number; it said:"
  printf '%s' "$said"
  exit 1
fi
# What the server says from now on goes to this script's errors: a pipe
# that nobody read would stop the server once full.
cat <&"$said_by_server" >&2 &
export DISPLAY=":$number"
if ! xdotool getdisplaygeometry >/dev/null; then
  echo "no client reaches the display \"$DISPLAY\"; the X server said:"
  printf '%s' "$said"
  exit 1
fi
setpriv --pdeathsig TERM "$@"
