#!/usr/bin/env bash
# The built program with a stored language that has no catalogue: it opens
# the main window in the default language on a virtual display, with one
# message that says so, and runs on after OK.
# Usage (on a virtual display, on-virtual-display.sh): unknown-language-start.sh <program>
set -uo pipefail
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config/MORVANE" "$home/home" "$home/cache" "$home/data"
# The analytics endpoint is a closed port on this machine.
printf '[LanguageSetting]\nlanguage=pl_pl\n[AppSettings]\nupdateURL=http://127.0.0.1:9/apps/quarix.php\n' \
  > "$home/config/MORVANE/QUARIX.conf"
export XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" HOME="$home/home"
unset QT_QPA_PLATFORM

"$program" > "$home/output.txt" 2>&1 &
pid=$!
fail() { echo "$1"; cat "$home/output.txt"; kill "$pid" 2>/dev/null; exit 1; }
# The message's window carries the title "Information": it tells, it is no
# error.
for _ in $(seq 300); do
  [ -n "$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null)" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
message=$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null | tail -1)
[ -n "$message" ] || fail "no message"
xdotool windowfocus --sync "$message" key Return
for _ in $(seq 50); do
  [ -z "$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null)" ] && break
  sleep 0.1
done
[ -z "$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null)" ] || fail "the message stays after OK"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended"
kill "$pid"
wait "$pid"
shown=$(grep -c '^qml: Error shown: ' "$home/output.txt")
[ "$shown" -eq 1 ] || fail "$shown messages shown, expected 1"
grep -q '^qml: Error shown: Für die gespeicherte Sprache pl_pl .* Standardsprache de_ch\.$' "$home/output.txt" \
  || fail "message text"
grep -q 'qml: App loaded in' "$home/output.txt" || fail "no main window"
exit 0
