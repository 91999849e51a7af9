#!/usr/bin/env bash
# The built program under the GTK desktop's Qt theme, which offers file
# dialogs of its own: on the rectangular balcony page "Laden" opens a project
# file, and "Speichern" proposes that file, which Return then replaces.
# Usage (on a virtual display with a 1200 x 800 screen, on-virtual-display.sh):
#   proposed-file-start.sh <program> <project file>
set -uo pipefail
program=$1
project=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config/MORVANE" "$home/home" "$home/cache" "$home/data"
# The analytics endpoint is a closed port on this machine.
printf '[AppSettings]\nupdateURL=http://127.0.0.1:9/apps/quarix.php\n' > "$home/config/MORVANE/QUARIX.conf"
export XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" HOME="$home/home"
export QT_QPA_PLATFORMTHEME=gtk3
unset QT_QPA_PLATFORM QT_QUICK_BACKEND
file="$HOME/Haus.balcony.qxt"
cp "$project" "$file"

"$program" > "$home/output.txt" 2>&1 &
pid=$!
fail() { echo "$1"; ls -la "$HOME"; cat "$home/output.txt"; kill "$pid" 2>/dev/null; exit 1; }
# Waits up to a minute for a visible window titled as the file dialogs are,
# or, with "gone", for none.
dialog() {
  for _ in $(seq 600); do
    shown=$(xdotool search --onlyvisible --name '^Datei ausw.+hlen$' 2>/dev/null | tail -1)
    if [ "${1:-}" = gone ]; then [ -z "$shown" ] && return 0; else [ -n "$shown" ] && return 0; fi
    sleep 0.1
  done
  return 1
}
# Whether the screen shows the edition's colour at x, y.
editionColour() {
  [ "$(xwd -root -silent | xwdtopnm 2>/dev/null | pnmcut -left "$1" -top "$2" -width 1 -height 1 \
       | pnmtoplainpnm | tail -1 | xargs)" = "219 47 54" ]
}
# Waits up to ten seconds for the edition's colour at x, y, or with "not"
# for none there.
waitColour() {
  for _ in $(seq 50); do
    if [ "$1" = not ]; then editionColour "$2" "$3" || return 0; else editionColour "$1" "$2" && return 0; fi
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
    sleep 0.2
  done
  return 1
}
# The window opens at the screen's top left: its tool bar, then the menu
# button opens the drawer, whose first balcony page closes it again.
for _ in $(seq 12); do
  waitColour 800 45 && break
done
editionColour 800 45 || fail "no window"
for _ in $(seq 10); do
  xdotool mousemove 24 25 click 1
  waitColour 250 600 && break
done
xdotool mousemove 100 155 click 1
waitColour not 250 600 || fail "the drawer stays"
sleep 2
# The tool bar's "Laden" and "Speichern" at its right.
xdotool mousemove 1028 24 click 1
dialog || fail "no load dialog"
xdotool type --delay 20 "$file"
xdotool key Return
dialog gone || fail "the load dialog stays"
for _ in $(seq 600); do
  grep -q "qml: Success loading file://$file" "$home/output.txt" && break
  sleep 0.1
done
grep -q "qml: Success loading file://$file" "$home/output.txt" || fail "the file was not loaded"
sleep 2
xdotool mousemove 1102 24 click 1
dialog || fail "no save dialog"
sleep 1
# The proposed name as it stands; the file exists, and Qt's dialog asks
# whether to replace it: "Ja" by its key.
xdotool key Return
sleep 1
xdotool key j
dialog gone || fail "the save dialog stays: Return and \"Ja\" did not replace the file it proposed"
for _ in $(seq 100); do
  cmp -s "$project" "$file" || break
  sleep 0.1
done
cmp -s "$project" "$file" && fail "the loaded file was not saved again"
others=$(ls "$HOME" | grep -v '^Haus\.balcony\.qxt$')
[ -z "$others" ] || fail "saved into another file: $others"
kill "$pid"
wait "$pid"
exit 0
