#!/usr/bin/env bash
# The built program with a stored language that has no catalogue: it opens
# the main window in the default language on a virtual display, with one
# message that says so, and runs on after OK.
# Usage (on a virtual display, on-virtual-display.sh): unknown-language-start.sh <program>
set -uo pipefail
program=$1
home=$(mktemp -d)
# The home goes with this script however it ends: a guard in a session of its
# own removes it once the pipe that this script and its children hold closes.
exec 9> >(exec setsid "$(dirname "$0")/../removed-with-parent.sh" "$home")
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
mkdir -p "$home/config/MORVANE" "$home/home" "$home/cache" "$home/data"
# The analytics endpoint: an address to which the system refuses every
# connection at once, whatever listens on the machine (tests/RefusedAddress.h).
printf '[LanguageSetting]\nlanguage=pl_pl\n[AppSettings]\nupdateURL=http://224.0.0.1:9/apps/quarix.php\n' \
  > "$home/config/MORVANE/QUARIX.conf"
export XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" HOME="$home/home"
unset QT_QPA_PLATFORM
output="$home/output.txt"

# The program ends with this script, however it ends.
setpriv --pdeathsig KILL "$program" >"$output" 2>&1 &
pid=$!
source "$(dirname "$0")/program-waits.sh"
# The message's window carries the title "Information": it tells, it is no
# error.
message() { xdotool search --onlyvisible --name '^Information$' 2>/dev/null | tail -1; }
messageShown() { shown=$(message); [ -n "$shown" ]; }
messageGone() { [ -z "$(message)" ]; }

waitFor 60 "message" messageShown
# The message shows before the main window under it is drawn, and the
# program takes OK only once it has drawn it: a sanitized start spends
# seconds of processor time on that first frame.
waitFor 30 "main window's tool bar on the screen" shows 800 45
waitFor 30 "keyboard focus in the message" focused "$shown"
xdotool key Return
waitFor 30 "OK taken" wrote 'Error: Für die gespeicherte Sprache'
waitFor 30 "end of the message after OK" messageGone
# A fixed wait that shows what does not happen: the program does not end in
# the second after OK.
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended after OK"
kill "$pid"
wait "$pid"
shown=$(grep -c '^qml: Error shown: ' "$output")
[ "$shown" -eq 1 ] || fail "$shown messages shown, expected 1"
grep -q '^qml: Error shown: Für die gespeicherte Sprache pl_pl .* Standardsprache de_ch\.$' "$output" \
  || fail "message text"
wrote 'App loaded in' || fail "no main window"
exit 0
