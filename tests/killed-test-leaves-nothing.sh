#!/usr/bin/env bash
# A test killed with SIGKILL, which runs no trap and no destructor, leaves no
# process of its own running and no temporary file or folder: neither the X
# server nor the command of on-virtual-display.sh, killed alone or with its
# process group, nor a scripted start's program and home, nor the program and
# home of a start of the program-start tests. Nor does the X server leave a
# socket or lock file of its display. Each case starts the test in a process
# group of its own with a temporary folder of its own (TMPDIR), waits for the
# sign that all its processes run, notes them, kills, and waits until each of
# them is gone and the temporary folder is empty.
# Usage: killed-test-leaves-nothing.sh <on-virtual-display.sh> <app_service_tests> <program>
set -uo pipefail
display=$1
services=$2
program=$(realpath "$3")
scripts=$(dirname "$display")
folder=$(mktemp -d)
killed=
trap '[ -z "$killed" ] || kill -KILL -- "-$killed" 2>/dev/null; rm -rf "$folder"' EXIT
fails=0

fail() {
  echo "FAIL: $1"
  fails=$((fails + 1))
}

# The processes below pid, children first, each as "<pid>:<start time>" so
# that a number the system hands out again is not taken for the one noted.
descendants() {
  local child
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
    descendants "$child"
    echo "$child:$(started "$child")"
  done
}

# The start time of the process in clock ticks since boot; empty once gone.
started() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  # shellcheck disable=SC2086
  set -- ${stat##*) }
  echo "${20}"
}

# Whether the process noted as "<pid>:<start time>" still runs; a zombie
# whose parent has not taken its end yet runs no more.
runs() {
  local pid=${1%%:*} stat
  stat=$(cat "/proc/$pid/stat" 2>/dev/null) || return 1
  # shellcheck disable=SC2086
  set -- "${1#*:}" ${stat##*) }
  [ "$(started "$pid")" = "$1" ] && [ "$2" != Z ]
}

# Waits until none of the noted processes runs. The death signals act at
# once; the backstop, far above any teardown, only keeps a fault from
# hanging the run.
allGone() {
  local noted=$1 what=$2 end=$((SECONDS + 600)) left
  while :; do
    left=
    for process in $noted; do
      runs "$process" && left+=" ${process%%:*} ($(tr '\0' ' ' <"/proc/${process%%:*}/cmdline"))"
    done
    [ -z "$left" ] && return 0
    [ "$SECONDS" -lt "$end" ] || { fail "$what: still running after 600 s:$left"; return 1; }
    sleep 0.1
  done
}

# Whether the temporary folder of the case holds nothing.
leftNothing() {
  local left
  left=$(find "$folder/tmp" -mindepth 1)
  [ -z "$left" ] || fail "$1: left in its temporary folder:"$'\n'"$left"
  rm -rf "$folder/tmp"
}

# on-virtual-display.sh with a command that tells, through a pipe, its
# display once it runs; killed alone (target "script") or with its process
# group ("group").
killedDisplay() {
  local target=$1 signs="$folder/signs-$1" pid number noted
  mkfifo "$signs"
  mkdir "$folder/tmp"
  TMPDIR="$folder/tmp" setsid "$display" 640x480x24 sh -c 'echo "${DISPLAY#:}" >"$0"; exec sleep 3600' "$signs" &
  pid=$!
  killed=$pid
  read -r number <"$signs"
  noted=$(descendants "$pid")
  [ "$(wc -w <<<"$noted")" -ge 2 ] || fail "$target: fewer processes than the server and the command: $noted"
  if [ "$target" = group ]; then
    kill -KILL -- "-$pid"
  else
    kill -KILL "$pid"
  fi
  wait "$pid" 2>/dev/null
  killed=
  allGone "$noted" "on-virtual-display.sh killed as $target"
  [ ! -e "/tmp/.X11-unix/X$number" ] || fail "$target: the socket of display :$number is left"
  [ ! -e "/tmp/.X$number-lock" ] || fail "$target: the lock file of display :$number is left"
  ! DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1 || fail "$target: display :$number still answers"
  leftNothing "on-virtual-display.sh killed as $target"
}

# Waits until the process pid has a descendant that runs the program, and
# notes all its descendants then; fails if pid ends first.
startedProgram() {
  local pid=$1
  noted=
  until grep -q "^$program\$" <<<"$(for p in $(descendants "$pid" | cut -d: -f1); do readlink "/proc/$p/exe"; done)"; do
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  noted=$(descendants "$pid")
}

# A scripted start on its virtual display, killed with its process group
# once its program runs.
killedScriptedStart() {
  local output="$folder/scripted.txt" pid
  mkdir "$folder/tmp"
  TMPDIR="$folder/tmp" setsid "$display" 1280x1024x24 "$scripts/unknown-language-start.sh" "$program" >"$output" 2>&1 &
  pid=$!
  killed=$pid
  startedProgram "$pid" || { fail "the scripted start ended before its program ran:"; cat "$output"; return; }
  kill -KILL -- "-$pid"
  wait "$pid" 2>/dev/null
  killed=
  allGone "$noted" "the scripted start killed with its group"
  leftNothing "the scripted start killed with its group"
}

# The program-start test, killed once the program it started has written
# its first line.
killedStart() {
  local output="$folder/start.txt" pid
  mkdir "$folder/tmp"
  TMPDIR="$folder/tmp" GTEST_FILTER=Program.FreshStartOpensTheMainWindow setsid "$services" >"$output" 2>&1 &
  pid=$!
  killed=$pid
  startedProgram "$pid" || { fail "the program-start test ended before its program ran:"; cat "$output"; return; }
  kill -KILL -- "-$pid"
  wait "$pid" 2>/dev/null
  killed=
  allGone "$noted" "the program-start test killed with its group"
  leftNothing "the program-start test killed with its group"
}

killedDisplay script
killedDisplay group
killedScriptedStart
killedStart
[ "$fails" -eq 0 ] || exit 1
echo "no killed test left anything running"
