#!/usr/bin/env bash
# Plants every form that scripts/check-layers refuses, one at a time, into a
# copy of the tree: the copy as it is passes without a word, and each row,
# one line added to one file after the first line holding its anchor, fails
# with its own message on that file. The last rows are compiled, and the
# compiler's dependency files read.
# Usage: check-layers-plants.sh <source folder> <its debug build folder>
set -uo pipefail
source=$1
build=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy" "$copy.link"' EXIT
mkdir "$copy/scripts"
cp -r "$source/src" "$source/tests" "$copy/"
cp "$source/scripts/check-layers" "$copy/scripts/"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

output=$("$copy/scripts/check-layers" 2>&1) && [ -z "$output" ] \
  || fail "the tree as it is does not pass without a word:"$'\n'"$output"

# row <file> <anchor> <planted line> <message> [<second anchor> <second line>]
row() {
  local file=$1 anchor=$2 planted=$3 message=$4
  ANCHOR=$anchor PLANTED=$planted ANCHOR2=${5:-} PLANTED2=${6:-} awk '
    { print }
    !done && index($0, ENVIRON["ANCHOR"]) { print ENVIRON["PLANTED"]; done = 1; next }
    ENVIRON["ANCHOR2"] != "" && !done2 && index($0, ENVIRON["ANCHOR2"]) { print ENVIRON["PLANTED2"]; done2 = 1 }
    END { exit !done || (ENVIRON["ANCHOR2"] != "" && !done2) }' "$source/$file" >"$copy/$file" \
    || { fail "$file holds no line with \"$anchor\" to plant \"$planted\" after"; cp "$source/$file" "$copy/$file"; return; }
  local output
  if output=$("$copy/scripts/check-layers" 2>&1); then
    fail "$file: \"$planted\" passes"
  elif ! grep -F "$file:" <<<"$output" | grep -qF "$message"; then
    fail "$file: \"$planted\" is refused, but not as \"$message\":"$'\n'"$output"
  fi
  cp "$source/$file" "$copy/$file"
}

# A file includes a header of a library above its own, by any spelling.
for planted in '#include "design/Calculator.h"' '#include "../design/Calculator.h"' '#include <design/Calculator.h>' \
  '# include "design/Calculator.h"'; do
  row src/model/Project.cpp '#include' "$planted" 'Calculator.h of design, a library above it'
done

# A block holds another block, by its type (also qualified, in a list) or by
# a name.
for planted in 'property BalconyConnection planted' 'property Blocks.BalconyConnection planted' \
  'property list<BalconyConnection> planted' 'property var plantedBlock' 'property variant plantedBlock' \
  'property BalconyConnection  planted' 'readonly  property	var  plantedBlock'; do
  row src/qml/blocks/BalconySideView.qml 'id: root' "    $planted" 'a block holds another block'
done
# A block writes inside, calls, reads or signals what it was given, also
# through a local variable.
for planted in 'geometry.boundaryMap.length = 0' 'geometry.boundaryMap.length += 1' \
  'geometry.boundaryMap.length++' '--geometry.boundaryMap.length' 'var given = loads; given.liveChoice.checked = true' \
  'geometry .boundaryMap. length = 0'; do
  row src/qml/blocks/BalconySideView.qml 'id: root' "    function plant() { $planted }" \
    'a block writes inside what it was given'
done
row src/qml/blocks/BalconySideView.qml 'id: root' '    function plant() { loads.liveChoice.forceActiveFocus() }' \
  'a block calls a control of what it was given'
row src/qml/blocks/BalconySideView.qml 'id: root' '    readonly property bool planted: loads.liveChoice.checked' \
  'a block reads a control of what it was given'
row src/qml/blocks/BalconySideView.qml 'id: root' '    function plant() { geometry.dataChanged() }' \
  'a block emits a signal of what it was given'
# A block looks a control up by its name, in any quotes.
for planted in '"thickOutChoice"' "'thickOutChoice'" '`thickOutChoice`' '"thickOutText"' '"plantedButton"'; do
  row src/qml/blocks/BalconySideView.qml 'id: root' "    property string planted: $planted" \
    'a control is looked up by its name'
done
# A block reaches out: an id of the page that makes it, of a page that makes
# none itself, the id through a script it imports, parent.parent.
row src/qml/blocks/BalconySideView.qml 'id: root' '    function plant() { connectionBlock.thickOutChoice.checked = true }' \
  'a block uses connectionBlock, an id of src/qml/pages/BalconyPanes.qml'
row src/qml/blocks/BalconySideView.qml 'id: root' '    function plant() { arrangementCheck.run() }' \
  'a block uses arrangementCheck, an id of src/qml/pages/BalconyPage.qml'
row src/qml/js/numeric.js '.pragma library' 'function plant() { return connectionBlock.thickOutChoice.checked }' \
  'a script that a block imports uses connectionBlock, an id of src/qml/pages/BalconyPanes.qml'
for planted in 'parent.parent.visible = false' 'var p = parent; p.parent.visible = false' '(parent).parent.visible = false' \
  'parent . parent.visible = false'; do
  row src/qml/blocks/BalconySideView.qml 'id: root' "    function plant() { $planted }" \
    'a block reaches out through parent.parent'
done
# A chain split by a line break.
row src/qml/blocks/BalconySideView.qml 'id: root' $'    function plant() {\n        parent\n            .parent.visible = false\n    }' \
  'a block reaches out through parent.parent'

# A page hands a block or its control to another block: bound, as an
# argument, written into it, through a local variable, to the block a
# Loader makes.
for planted in 'neighbour: connectionBlock' 'neighbour: (connectionBlock)' 'width: parent.width; neighbour: connectionBlock'; do
  row src/qml/pages/BalconyPanes.qml 'id: sideView' "                    $planted" \
    'block connectionBlock is handed to block sideView'
done
row src/qml/pages/BalconyPanes.qml 'id: sideView' '                    neighbour: plantedRef' \
  'block plantedRef is handed to block sideView' 'id: root' '    property var plantedRef: connectionBlock'
for planted in 'Binding { target: sideView; property: "neighbour"; value: connectionBlock }' \
  'PropertyChanges { target: sideView; neighbour: connectionBlock }'; do
  row src/qml/pages/BalconyPanes.qml 'id: root' "    $planted" 'block connectionBlock is handed to block sideView'
done
for planted in 'sideView.take(0, connectionBlock.thickOutChoice)' 'sideView.neighbour = connectionBlock' \
  'var choice = connectionBlock.thickOutChoice; sideView.take(choice)' 'sideView.take([connectionBlock])' \
  'sideView.take({ neighbour: connectionBlock })' 'connectionBlock. thickOutChoice.checked = sideView.take(connectionBlock)'; do
  row src/qml/pages/BalconyPanes.qml 'id: root' "    function plant() { $planted }" \
    'block connectionBlock is handed to block sideView'
done
row src/qml/pages/BalconyPanes.qml 'id: root' '    function plant() { topView.neighbour = connectionBlock }' \
  'block connectionBlock is handed to block topView'
# ... as the initial properties of the block a Loader loads, bound or not.
row src/qml/pages/BalconyPanes.qml 'connectorIntervalList: function ()' \
  '                        neighbour: function () { return connectionBlock },' \
  'block connectionBlock is handed on as what a function returns'
row src/qml/pages/BalconyPanes.qml 'id: root' '    function plant() { topViewLoader.setSource("", { neighbour: connectionBlock }) }' \
  'block connectionBlock is handed on as a value in an object'
# A page writes inside a block's control, also through a chain or a local
# variable.
for planted in 'connectionBlock.thickOutChoice.checked = true' 'connectionBlock.thickOutChoice.currentIndex += 1' \
  'connectionBlock .thickOutChoice .checked = true' $'connectionBlock.\n        thickOutChoice.checked = true' \
  '++connectionBlock.thickOutChoice.currentIndex' 'var choice = connectionBlock.thickOutChoice; choice.checked = true' \
  'var block = connectionBlock; block.thickOutChoice.checked = true'; do
  row src/qml/pages/BalconyPanes.qml 'id: root' "    function plant() { $planted }" \
    'a page writes inside the controls of block connectionBlock'
done
row src/qml/pages/BalconyPage.qml 'id: root' '    function plant() { panes.connectionBlock.thickOutChoice.checked = true }' \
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
for quote in '"' "'" '`'; do
  row src/qml/MainWindow.qml 'id: mainWindow' "    function openUrl_(url) { toolBar[${quote}openUrl_$quote](url) }" \
    'toolBar.openUrl_() reaches a name private to another file'
done
# ... by a name given as a string.
row src/qml/MainWindow.qml 'id: mainWindow' '    function openUrl_(url) { var n = "openUrl_"; toolBar[n](url) }' \
  '"openUrl_" names openUrl_, a name private to a file'

# A QML folder imports one above it, in a cycle or not, relative or from
# the resources.
for planted in 'import "../pages"' 'import "qrc:/pages"' 'import "qrc:///pages/"' "import '../pages'" \
  'import QtQuick.Layouts 1.12; import "../pages"'; do
  row src/qml/blocks/BalconySideView.qml 'import QtQuick' "$planted" 'blocks imports pages, a folder not below it'
done
row src/qml/components/layout/InputNotice.qml 'import QtQuick' 'import "../design"' \
  'components/layout imports components/design, a folder not below it'

# A header of a library above reached through a symbolic link in the
# including file's folder, to the header or to its folder.
ln -s ../design/Calculator.h "$copy/src/model/Planted.h"
row src/model/Project.cpp '#include' '#include "Planted.h"' 'Planted.h of design, a library above it'
rm "$copy/src/model/Planted.h"
ln -s ../design "$copy/src/model/planted"
row src/model/Project.cpp '#include' '#include "planted/Calculator.h"' 'planted/Calculator.h of design, a library above it'
rm "$copy/src/model/planted"

# The compiler's word on the includes of the debug build passes; a build
# folder holding no dependency file of the tree fails, as one built by a
# generator that writes none does.
output=$("$source/scripts/check-layers" --built "$build" 2>&1) && [ -z "$output" ] \
  || fail "the debug build's includes do not pass without a word:"$'\n'"$output"
mkdir "$copy/build"
if output=$("$copy/scripts/check-layers" --built "$copy/build" 2>&1); then
  fail "a build folder without dependency files passes"
elif ! grep -qF "holds no dependency file" <<<"$output"; then
  fail "a build folder without dependency files is refused, but not for them:"$'\n'"$output"
fi

# compiled <checkout> <include>: src/model/Project.cpp with the include
# planted, compiled alone with the command the debug build compiles it
# with, in a build folder of the checkout (the copy, or a path to it through
# a symbolic link) that stands for the debug build's; the checkout's
# check-layers --built must refuse its dependency file for
# src/design/Calculator.h.
planted=src/model/Project.cpp
compiled() {
  local checkout=$1 include=$2 compilation folder command object output
  cp "$source/$planted" "$copy/$planted"
  INCLUDE=$include perl -0pi -e 's/^#include/$ENV{INCLUDE}\n#include/m' "$copy/$planted"
  rm -rf "$copy/build"
  # The folder and command of the file's compilation, the checkout's files
  # in place of the tree's.
  if ! compilation=$(perl -MJSON::PP -e '
    my ($commands, $source, $checkout, $file) = @ARGV;
    open(my $in, "<", $commands) or die "$commands: $!\n";
    for my $entry (@{decode_json(do { local $/; <$in> })}) {
      next unless $entry->{file} eq "$source/$file";
      print $entry->{directory}, "\n", $entry->{command} =~ s{\Q$source\E/(src|tests)\b}{$checkout/$1}gr;
      exit 0;
    }
    die "$commands holds no command for $file\n";
  ' "$build/compile_commands.json" "$source" "$checkout" "$planted" 2>&1); then
    fail "no command compiles $planted: $compilation"
    return
  fi
  folder="$checkout/build/$(realpath --relative-to="$build" "${compilation%%$'\n'*}")"
  command=${compilation#*$'\n'}
  object=$(sed -E 's/.* -o ([^ ]+) .*/\1/' <<<"$command")
  mkdir -p "$folder/$(dirname "$object")"
  if ! output=$(cd "$folder" && sh -c "$command -MD -MF $object.d" 2>&1); then
    fail "$planted with $include does not compile in $checkout:"$'\n'"$output"
  elif output=$("$checkout/scripts/check-layers" --built "$checkout/build" 2>&1); then
    fail "the dependency file of $planted with $include passes in $checkout"
  elif ! grep -qF "$planted: model includes src/design/Calculator.h of design, a library above it" <<<"$output"; then
    fail "the dependency file of $planted with $include in $checkout is refused, but not for src/design/Calculator.h:"$'\n'"$output"
  fi
  cp "$source/$planted" "$copy/$planted"
}
# A relative include that runs up the stack; the same in a checkout reached
# through a symbolic link, whose paths the build keeps; a header reached
# through a symbolic link.
compiled "$copy" '#include "../design/Calculator.h"'
ln -s "$copy" "$copy.link"
compiled "$copy.link" '#include "../design/Calculator.h"'
rm "$copy.link"
ln -s ../design/Calculator.h "$copy/src/model/Planted.h"
compiled "$copy" '#include "Planted.h"'
rm "$copy/src/model/Planted.h"

[ "$failures" -eq 0 ] || { echo "$failures of the planted forms are not refused as they should be"; exit 1; }
echo "every planted form is refused"
