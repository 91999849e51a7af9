#!/usr/bin/env bash
# Plants every form that scripts/check-layers refuses, one at a time, into a
# copy of the tree: the copy as it is passes without a word, and each row,
# one line added to one file after the first line holding its anchor, fails
# with its own message on that file.
# Usage: check-layers-plants.sh <source folder>
set -uo pipefail
source=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir "$copy/scripts"
cp -r "$source/src" "$source/tests" "$copy/"
cp "$source/scripts/check-layers" "$copy/scripts/"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

output=$("$copy/scripts/check-layers" 2>&1) && [ -z "$output" ] \
  || fail "the tree as it is does not pass without a word:"$'\n'"$output"

# row <file> <anchor> <planted line> <message>
row() {
  local file=$1 anchor=$2 planted=$3 message=$4
  ANCHOR=$anchor PLANTED=$planted awk '
    { print }
    !done && index($0, ENVIRON["ANCHOR"]) { print ENVIRON["PLANTED"]; done = 1 }
    END { exit !done }' "$source/$file" >"$copy/$file" \
    || { fail "$file holds no line with \"$anchor\" to plant \"$planted\" after"; cp "$source/$file" "$copy/$file"; return; }
  local output
  if output=$("$copy/scripts/check-layers" 2>&1); then
    fail "$file: \"$planted\" passes"
  elif ! grep -F "$file:" <<<"$output" | grep -qF "$message"; then
    fail "$file: \"$planted\" is refused, but not as \"$message\":"$'\n'"$output"
  fi
  cp "$source/$file" "$copy/$file"
}

# A file includes a header of a library above its own.
row src/model/Project.cpp '#include' '#include "design/Calculator.h"' \
  'model includes design/Calculator.h of design, a library above it'

# A block holds another block, by its type or by a name.
row src/qml/blocks/BalconySideView.qml 'id: root' '    property BalconyConnection planted' \
  'a block holds another block'
row src/qml/blocks/BalconySideView.qml 'id: root' '    property var plantedBlock' \
  'a block holds another block'
# A block writes inside, calls, reads or signals what it was given.
row src/qml/blocks/BalconySideView.qml 'id: root' '    function plant() { geometry.boundaryMap.length = 0 }' \
  'a block writes inside what it was given'
row src/qml/blocks/BalconySideView.qml 'id: root' '    function plant() { loads.liveChoice.forceActiveFocus() }' \
  'a block calls a control of what it was given'
row src/qml/blocks/BalconySideView.qml 'id: root' '    readonly property bool planted: loads.liveChoice.checked' \
  'a block reads a control of what it was given'
row src/qml/blocks/BalconySideView.qml 'id: root' '    function plant() { geometry.dataChanged() }' \
  'a block emits a signal of what it was given'
# A block looks a control up by its name.
row src/qml/blocks/BalconySideView.qml 'id: root' '    property string planted: "thickOutChoice"' \
  'a control is looked up by its name'
# A block reaches out: an id of the page that makes it, parent.parent.
row src/qml/blocks/BalconySideView.qml 'id: root' '    function plant() { connectionBlock.thickOutChoice.checked = true }' \
  'a block uses connectionBlock, an id of src/qml/pages/BalconyPanes.qml'
row src/qml/blocks/BalconySideView.qml 'id: root' '    function plant() { parent.parent.visible = false }' \
  'a block reaches out through parent.parent'

# A page hands a block or its control to another block: bound, as an
# argument, written into it.
row src/qml/pages/BalconyPanes.qml 'id: sideView' '                    neighbour: connectionBlock' \
  'block connectionBlock is handed to block sideView'
row src/qml/pages/BalconyPanes.qml 'id: root' '    function plant() { sideView.take(0, connectionBlock.thickOutChoice) }' \
  'block connectionBlock is handed to block sideView'
row src/qml/pages/BalconyPanes.qml 'id: root' '    function plant() { sideView.neighbour = connectionBlock }' \
  'block connectionBlock is handed to block sideView'
# A page writes inside a block's control.
row src/qml/pages/BalconyPanes.qml 'id: root' '    function plant() { connectionBlock.thickOutChoice.checked = true }' \
  'a page writes inside the controls of block connectionBlock'

# A file uses a name private to another: one it does not declare, one
# through a receiver that is none of its ids, through an id whose object
# does not define it (also as a subscript), as a function handed on.
row src/qml/pages/Loggia.qml 'BalconyPage {' '    Component.onCompleted: settleLoadedIntervals_()' \
  'settleLoadedIntervals_() reaches a name private to another file'
row src/qml/MainWindow.qml 'id: mainWindow' '    function plant_() { popupParent.plant_() }' \
  'popupParent.plant_() reaches a name private to another file'
row src/qml/MainWindow.qml 'id: mainWindow' '    function plant_() { Qt.callLater(popupParent.plant_) }' \
  'popupParent.plant_ reaches a name private to another file'
row src/qml/MainWindow.qml 'id: mainWindow' '    function openUrl_(url) { toolBar.openUrl_(url) }' \
  'toolBar.openUrl_() reaches a name private to another file'
row src/qml/MainWindow.qml 'id: mainWindow' '    function plant() { toolBar["openUrl_"]("about:blank") }' \
  'toolBar.openUrl_() reaches a name private to another file'

# A QML folder imports one above it, in a cycle or not.
row src/qml/blocks/BalconySideView.qml 'import QtQuick' 'import "../pages"' \
  'blocks imports pages, a folder not below it'
row src/qml/components/layout/InputNotice.qml 'import QtQuick' 'import "../design"' \
  'components/layout imports components/design, a folder not below it'

[ "$failures" -eq 0 ] || { echo "$failures of the planted forms are not refused as they should be"; exit 1; }
echo "every planted form is refused"
