#!/usr/bin/env bash
# Plants every form that scripts/check-layers refuses, one at a time, into a
# copy of the tree: the copy as it is passes without a word, and each row,
# one line added to one file after the first line holding its anchor, fails
# with its own message on that file. The last rows are compiled, and the
# compiler's dependency files read and the headers preprocessed alone.
# Usage: check-layers-plants.sh <source folder> <its debug build folder>
set -uo pipefail
source=$1
build=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy" "$copy.link"' EXIT
mkdir "$copy/scripts"
cp -r "$source/src" "$source/tests" "$copy/"
cp "$source/scripts/check-layers" "$source/scripts/short-qml-waits" "$copy/scripts/"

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
  '# include "design/Calculator.h"' $'#include \\\n"design/Calculator.h"'; do
  row src/model/Project.cpp '#include' "$planted" 'Calculator.h of design, a library above it'
done
# A file of src/ includes one of tests/.
row src/model/Project.cpp '#include' '#include "../../tests/ErrorText.h"' \
  'a file of src/ includes ../../tests/ErrorText.h, a file of tests/'
# A header includes by a path that a macro spells, over a continued line or
# behind a comment.
for planted in '#include PLANTED_HEADER' $'#include \\\n"Project.h"' '#include /* planted */ "Project.h"' \
  '%:include "Project.h"'; do
  row src/model/Material.h '#include' "$planted" 'a header includes by a line that is not a plain quoted or angled path'
done

# A Qt Quick test waits less than 5 s, on one line or over several.
for planted in '            tryCompare(drawer, "position", 1, 4999)' \
  $'            tryVerify(function() { return drawer.position === 1 },\n                      1000, "the drawer open")'; do
  row tests/qml/MainWindowTest.qml 'function test_' "$planted" 'a time-out of'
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
for planted in 'geometry.dataChanged()' 'geometry["dataChanged"]()' "geometry['dataChanged']()"; do
  row src/qml/blocks/BalconySideView.qml 'id: root' "    function plant() { $planted }" \
    'a block emits a signal of what it was given'
done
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
# A block reaches an item by its place among children, writes into its
# window or its parent, also through a local variable.
for planted in 'property var planted: parent.children[0]' 'function plant() { root.children [1].visible = false }'; do
  row src/qml/blocks/BalconySideView.qml 'id: root' "    $planted" 'a block reaches an item by its place among children'
done
for planted in 'Window.window.title = ""' 'root.Window.window.visible = false' 'var w = Window.window; w.width += 10' \
  '++Window.window.x'; do
  row src/qml/blocks/BalconySideView.qml 'id: root' "    function plant() { $planted }" 'a block writes into its window'
done
for planted in 'parent.visible = false' 'root.parent.enabled = false' 'var p = parent; p.height = 0'; do
  row src/qml/blocks/BalconySideView.qml 'id: root' "    function plant() { $planted }" 'a block writes into its parent'
done
# A block makes a block: by the name of its file, in an object's text, by a
# Component, a Loader or a Repeater.
for planted in 'property var planted: Qt.createComponent("BalconyConnection.qml")' \
  "Loader { source: '../blocks/BalconyConnection.qml' }" \
  'function plant() { return Qt.createQmlObject("import \"../blocks\"; BalconyConnection {}", root) }'; do
  row src/qml/blocks/BalconySideView.qml 'id: root' "    $planted" 'a block makes block BalconyConnection, named in a string'
done
for maker in Component Loader Repeater; do
  row src/qml/blocks/BalconySideView.qml 'id: root' "    $maker { BalconyConnection {} }" \
    "a block makes block BalconyConnection by a $maker"
done
row src/qml/blocks/BalconySideView.qml 'id: root' '    Loader { sourceComponent: Component { BalconyConnection {} } }' \
  'a block makes block BalconyConnection by a Component'

# A page hands a block or its control to another block: bound, as an
# argument, written into it, through a local variable, to the block a
# Loader makes.
for planted in 'neighbour: connectionBlock' 'neighbour: (connectionBlock)' 'width: parent.width; neighbour: connectionBlock' \
  'neighbour: connectionBlock || null' 'neighbour: [connectionBlock]' 'neighbour: connectionBlock ? connectionBlock : null' \
  'neighbour: root.lShape && connectionBlock' 'neighbour: [null, (connectionBlock)]'; do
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
  'sideView.take({ neighbour: connectionBlock })' 'connectionBlock. thickOutChoice.checked = sideView.take(connectionBlock)' \
  'sideView.take(root.lShape ? connectionBlock : null)' 'sideView.neighbour = connectionBlock || null' \
  'sideView.neighbour = [connectionBlock.thickOutChoice]'; do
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
row src/qml/pages/BalconyPanes.qml 'id: root' '    function plant() { return root.lShape ? connectionBlock : null }' \
  'block connectionBlock is handed on as what a function returns'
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
# ... through a comment inside a chain split over lines, through the child
# of a Loader.
row src/qml/pages/BalconyPanes.qml 'id: root' \
  $'    function plant() {\n        connectionBlock // the block\n            .thickOutChoice.checked = true\n    }' \
  'a page writes inside the controls of block connectionBlock'
row src/qml/pages/BalconyPanes.qml 'id: root' '    function plant() { geometryLoader.children[0].lengthChoice.value = 1 }' \
  'a page writes inside the controls of block geometryLoader.item'
# A page property aliases a member of a block, or holds one of its controls.
for planted in 'property alias plantedChoice: connectionBlock.thickOutChoice' 'property alias planted: sideView.visible'; do
  row src/qml/pages/BalconyPanes.qml 'id: root' "    $planted" 'a page aliases a member of block'
done
row src/qml/pages/BalconyPanes.qml 'id: root' '    property var plantedChoice: connectionBlock.thickOutChoice' \
  'a page property holds a control of block connectionBlock'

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

# A test's wait without its time-out or its message, on one line or across
# lines, a comma inside its condition not counted.
for planted in '            tryVerify(function() { return true })' \
  '            tryVerify(function() { return Math.max(1, 2) === 2 }, 5000)' \
  $'            tryVerify(function() {\n                return [1, 2].length === 2\n            }, 5000)'; do
  row tests/qml/pages/tst_PendingInput.qml 'var p = prepared(data.page)' "$planted" \
    'a tryVerify of fewer than three arguments: its condition, a time-out and a message'
done

# A header or source of a suffix the checks of includes do not read.
for suffix in hpp inl hh cc; do
  printf '#include "design/Calculator.h"\n' >"$copy/src/model/Planted.$suffix"
  if output=$("$copy/scripts/check-layers" 2>&1); then
    fail "src/model/Planted.$suffix passes"
  elif ! grep -qF "src/model/Planted.$suffix: a C or C++ file named other than .h or .cpp" <<<"$output"; then
    fail "src/model/Planted.$suffix is refused, but not by its suffix:"$'\n'"$output"
  fi
  rm "$copy/src/model/Planted.$suffix"
done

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

# compiled <checkout> <file> <include> <refusal>: the file with the include
# planted, compiled alone with the command the debug build compiles it
# with, in a build folder of the checkout (the copy, or a path to it through
# a symbolic link) that stands for the debug build's, whose
# compile_commands.json holds that command and the one of
# src/model/Project.cpp; the checkout's check-layers --built must refuse
# the build with the refusal.
compiled() {
  local checkout=$1 planted=$2 include=$3 refusal=$4 compilation folder command object output
  cp "$source/$planted" "$copy/$planted"
  INCLUDE=$include perl -0pi -e 's/^#include/$ENV{INCLUDE}\n#include/m' "$copy/$planted"
  rm -rf "$copy/build"
  mkdir "$copy/build"
  # The commands with the checkout's files and build folder in place of the
  # tree's; the folder and command of the file's compilation.
  if ! compilation=$(perl -MJSON::PP -e '
    my ($commands, $source, $build, $checkout, @files) = @ARGV;
    open(my $in, "<", $commands) or die "$commands: $!\n";
    my %wanted = map { ("$source/$_" => 1) } @files;
    my @entries = grep { $wanted{$_->{file}} } @{decode_json(do { local $/; <$in> })};
    @entries == keys %wanted or die "$commands holds no command for one of @files\n";
    for my $entry (@entries) {
      $entry->{$_} =~ s{\Q$source\E/(src|tests)\b}{$checkout/$1}g for qw(command file);
      $entry->{directory} =~ s{^\Q$build\E}{$checkout/build};
      system("mkdir", "-p", $entry->{directory}) == 0 or die "$entry->{directory} cannot be made\n";
    }
    open(my $out, ">", "$checkout/build/compile_commands.json") or die "$checkout/build: $!\n";
    print $out encode_json(\@entries);
    my ($compiled) = grep { $_->{file} eq "$checkout/$files[0]" } @entries;
    print $compiled->{directory}, "\n", $compiled->{command};
  ' "$build/compile_commands.json" "$source" "$build" "$checkout" "$planted" src/model/Project.cpp 2>&1); then
    fail "no command compiles $planted: $compilation"
    return
  fi
  folder=${compilation%%$'\n'*}
  command=${compilation#*$'\n'}
  object=$(sed -E 's/.* -o ([^ ]+) .*/\1/' <<<"$command")
  mkdir -p "$folder/$(dirname "$object")"
  if ! output=$(cd "$folder" && sh -c "$command -MD -MF $object.d" 2>&1); then
    fail "$planted with $include does not compile in $checkout:"$'\n'"$output"
  elif output=$("$checkout/scripts/check-layers" --built "$checkout/build" 2>&1); then
    fail "the build of $planted with $include passes in $checkout"
  elif ! grep -qF "$refusal" <<<"$output"; then
    fail "the build of $planted with $include in $checkout is refused, but not as \"$refusal\":"$'\n'"$output"
  fi
  cp "$source/$planted" "$copy/$planted"
}
# A relative include that runs up the stack; the same in a checkout reached
# through a symbolic link, whose paths the build keeps; a header reached
# through a symbolic link.
upward='src/model/Project.cpp: model includes src/design/Calculator.h of design, a library above it'
compiled "$copy" src/model/Project.cpp '#include "../design/Calculator.h"' "$upward"
ln -s "$copy" "$copy.link"
compiled "$copy.link" src/model/Project.cpp '#include "../design/Calculator.h"' "$upward"
rm "$copy.link"
ln -s ../design/Calculator.h "$copy/src/model/Planted.h"
compiled "$copy" src/model/Project.cpp '#include "Planted.h"' "$upward"
rm "$copy/src/model/Planted.h"
# A header of model that only a source of design includes, whose include a
# macro spells: preprocessed alone, it is judged by its own library.
printf '#define PLANTED_HEADER "../design/Calculator.h"\n#include PLANTED_HEADER\n' >"$copy/src/model/Planted.h"
compiled "$copy" src/design/Calculator.cpp '#include "model/Planted.h"' \
  'src/model/Planted.h: model includes src/design/Calculator.h of design, a library above it'
rm "$copy/src/model/Planted.h"

[ "$failures" -eq 0 ] || { echo "$failures of the planted forms are not refused as they should be"; exit 1; }
echo "every planted form is refused"
