#!/usr/bin/env bash
# The built program under the GTK desktop's Qt theme, which offers file
# dialogs of its own: on the rectangular balcony page "Laden" opens a project
# file, and "Speichern" proposes that file, which Return then replaces.
# Before each step the test waits for what the program shows: a line of its
# output, the edition's colour on the screen, a dialog's window with the
# keyboard's focus, the text of the dialog's name field. Each wait has a
# limit in the program's processor time (program-waits.sh), after which the
# test fails naming what it waited for; none repeats a step.
# Usage (on a virtual display with a 1200 x 800 screen, on-virtual-display.sh):
#   proposed-file-start.sh <program> <project file>
set -uo pipefail
program=$1
project=$2
home=$(mktemp -d)
# The home goes with this script however it ends: a guard in a session of its
# own removes it once the pipe that this script and its children hold closes.
exec 9> >(exec setsid "$(dirname "$0")/../removed-with-parent.sh" "$home")
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
mkdir -p "$home/config/MORVANE" "$home/home" "$home/cache" "$home/data"
# The analytics endpoint: an address to which the system refuses every
# connection at once, whatever listens on the machine (tests/RefusedAddress.h).
printf '[AppSettings]\nupdateURL=http://224.0.0.1:9/apps/quarix.php\n' > "$home/config/MORVANE/QUARIX.conf"
export XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" HOME="$home/home"
export QT_QPA_PLATFORMTHEME=gtk3
unset QT_QPA_PLATFORM QT_QUICK_BACKEND
file="$HOME/Haus.balcony.qxt"
output="$home/output.txt"
cp "$project" "$file"

# The program ends with this script, however it ends.
setpriv --pdeathsig KILL "$program" >"$output" 2>&1 &
pid=$!
# The program's windows on the screen and the files of HOME.
context() {
  local id
  echo "the program's windows on the screen:"
  for id in $(xdotool search --onlyvisible --classname '^quarix$' 2>/dev/null); do
    echo "$id \"$(xdotool getwindowname "$id" 2>/dev/null)\" $(xdotool getwindowgeometry "$id" 2>/dev/null | tr '\n' ' ')"
  done
  ls -la "$HOME"
}
source "$(dirname "$0")/program-waits.sh"
# Whether the program shows one window alone, its main window: the splash
# screen, which a click closes, has gone.
alone() { [ "$(xdotool search --onlyvisible --classname '^quarix$' 2>/dev/null | wc -l)" -eq 1 ]; }
# The visible window titled as the file dialogs and their questions are,
# empty while there is none.
dialog() { xdotool search --onlyvisible --name '^Datei ausw.+hlen$' 2>/dev/null | tail -1; }
dialogShown() { shown=$(dialog); [ -n "$shown" ]; }
dialogGone() { [ -z "$(dialog)" ]; }
# Whether the program shows a window beside its main window and the load
# dialog: the list of completions of the name typed into the dialog.
completions() { xdotool search --onlyvisible --classname '^quarix$' 2>/dev/null | grep -qvx -e "$main" -e "$load"; }
noCompletions() { ! completions; }
# Whether the question that replaces the file dialog is shown.
questionShown() { dialogShown && [ "$shown" != "$1" ]; }
# Whether the program offers the text as the primary selection, as it does
# the text selected in a dialog's name field.
selected() { [ "$(timeout 10 xclip -out -selection primary 2>/dev/null)" = "$1" ]; }
click() { xdotool mousemove "$1" "$2" click 1; }

# The window opens at the screen's top left: its tool bar, then the menu
# button opens the drawer, whose first balcony page closes it again.
waitFor 60 "main window" wrote "App loaded in"
waitFor 30 "tool bar on the screen" shows 800 45
waitFor 30 "main window alone on the screen, the splash screen gone," alone
click 24 25
# The drawer, 296 pixels wide, is open once its right edge shows.
waitFor 30 "drawer after a click on the menu button" shows 290 600
click 100 155
# The drawer's shade takes every click until the drawer has slid out.
waitFor 30 "end of the drawer after the page's entry" wrote "Drawer closed$"
# The main window, under the mouse.
eval "$(xdotool getmouselocation --shell)"
main=$WINDOW
# The tool bar's "Laden" and "Speichern" at its right.
click 1028 24
waitFor 30 "\"Laden\" after a click on it" wrote "Laden$"
waitFor 30 "load dialog set up" wrote "File dialog set up: fileDialogLoad$"
waitFor 30 "load dialog on the screen" dialogShown
load=$shown
waitFor 30 "keyboard focus in the load dialog" focused "$load"
xdotool type --delay 20 "$file"
# The dialog lists the files whose names start as typed once it has read
# the folder: Return before then leaves the list to show after the dialog
# has gone, and the list takes the next click.
waitFor 30 "list of completions of the typed path" completions
xdotool key ctrl+a
waitFor 30 "path typed into the load dialog's name field, \"$file\"" selected "$file"
xdotool key Return
waitFor 30 "load of the file" wrote "Success loading file://$file$"
waitFor 30 "end of the load dialog" dialogGone
waitFor 30 "end of the list of completions" noCompletions
click 1102 24
waitFor 30 "\"Speichern\" after a click on it" wrote "Speichern$"
waitFor 30 "save dialog set up" wrote "File dialog set up: fileDialogSave$"
waitFor 30 "save dialog on the screen" dialogShown
save=$shown
waitFor 30 "keyboard focus in the save dialog" focused "$save"
# The proposed name as it stands; the file exists, and Qt's dialog asks
# whether to replace it: "Ja" by its key.
xdotool key ctrl+a
waitFor 30 "loaded file's name proposed in the save dialog" selected "Haus.balcony.qxt"
xdotool key Return
waitFor 30 "question whether to replace the file" questionShown "$save"
question=$shown
waitFor 30 "keyboard focus in the question" focused "$question"
xdotool key j
waitFor 30 "end of the save dialog after Return and \"Ja\"" dialogGone
replaced() { ! cmp -s "$project" "$file"; }
waitFor 30 "loaded file saved again" replaced
others=$(ls "$HOME" | grep -v '^Haus\.balcony\.qxt$')
[ -z "$others" ] || fail "saved into another file: $others"
kill "$pid"
wait "$pid"
exit 0
