# The waits of the scripts that drive the built program on a virtual
# display, sourced by them. The script sets pid (the program's process) and
# output (the file its output goes to) and may define context, a function
# that prints more of what the program left behind when the test fails.
# Polling steps of a tenth of a second only look again; no step is repeated.

# Fails the test with the sentence, what context prints and the program's
# output.
fail() {
  echo "$1"
  ! declare -F context >/dev/null || context
  echo "the program's output:"
  cat "$output"
  exit 1
}

# The processor time, user and system, in clock ticks that the program has
# spent so far; 0 once it has ended. The fields after its name, which may
# hold blanks, from the third on: utime and stime are the 14th and 15th.
spent() {
  local stat
  stat=$(cat "/proc/$pid/stat" 2>/dev/null) || { echo 0; return; }
  # shellcheck disable=SC2086
  set -- ${stat##*) }
  echo $((${12} + ${13}))
}

# waitFor <seconds> <what> <command> [arguments]: waits until the command
# succeeds; fails naming what it waited for as soon as the program has ended,
# or once it has spent that many seconds of processor time while the test
# waited. Beside other work the program gets only a share of a core: what it
# has to do before it shows something costs the same processor time however
# busy the machine is, not the same time on the clock. A program that waits
# for something that never comes spends none: for it the clock ends the wait
# after ten times as many seconds.
waitFor() {
  local seconds=$1 what=$2 end=$((SECONDS + 10 * $1)) limit
  limit=$(($(spent) + $1 * $(getconf CLK_TCK)))
  shift 2
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended while the test waited for the $what"
    [ "$(spent)" -lt "$limit" ] || fail "no $what within $seconds s of the program's processor time"
    [ "$SECONDS" -lt "$end" ] || fail "no $what within $((10 * seconds)) s, the program idle"
    sleep 0.1
  done
}

# Whether the program wrote a line that starts with "qml: " and then matches
# the pattern (a basic regular expression).
wrote() { grep -q "^qml: $1" "$output"; }

# Whether the window has the keyboard's focus.
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# Whether the screen shows the edition's colour at x, y. xwd reports a
# window that closes while it reads the screen (BadWindow) and gives up;
# harmless, the next look reads the screen again. xwdtopnm writes the screen
# with 8 or 16 bits a channel as the program's windows come and go (16 on a
# 1280 x 1024 screen once the main window shows): the colour is read at 8
# bits.
shows() {
  local seen
  seen=$({ xwd -root -silent | xwdtopnm | pamdepth 255 | pnmcut -left "$1" -top "$2" -width 1 -height 1 \
    | pnmtoplainpnm | tail -1 | xargs; } 2>/dev/null)
  [ "$seen" = "219 47 54" ]
}
