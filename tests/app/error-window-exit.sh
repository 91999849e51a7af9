#!/usr/bin/env bash
# The built program with a stored language that has no catalogue: it opens
# the error window on a virtual display, ends after OK and returns 1.
# Usage (under xvfb-run): error-window-exit.sh <program>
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
# The window and its dialog both carry the title "Error".
for _ in $(seq 300); do
  [ "$(xdotool search --name '^Error' 2>/dev/null | wc -l)" -ge 2 ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
dialog=$(xdotool search --name '^Error' | tail -1)
if [ -z "$dialog" ]; then
  echo "no error window"; cat "$home/output.txt"; kill "$pid"; exit 1
fi
xdotool windowfocus --sync "$dialog" key Return
wait "$pid"
code=$?
grep -q 'Loading translator failed' "$home/output.txt" || { echo "log line missing"; cat "$home/output.txt"; exit 1; }
[ "$code" -eq 1 ] || { echo "exit code $code, expected 1"; cat "$home/output.txt"; exit 1; }
