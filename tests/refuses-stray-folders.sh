#!/usr/bin/env bash
# Starts a test program by hand, as a developer might, from a shell that sets
# nothing but PATH, the offscreen platform and a HOME of its own outside the
# build tree: the program must run no test, fail, say why, and leave that
# HOME as it was, empty.
# Usage: refuses-stray-folders.sh <test program> [arguments]
set -uo pipefail
guarded=$(mktemp -d)
trap 'rm -rf "$guarded"' EXIT

output=$(env -i PATH="$PATH" HOME="$guarded" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:handle_abort=1 "$@" 2>&1)
code=$?
echo "$output"
[ "$code" -ne 0 ] || { echo "the program ran with a HOME outside the build tree"; exit 1; }
grep -q "names no folder of the build tree" <<<"$output" || { echo "the program did not say why it stopped"; exit 1; }
written=$(find "$guarded" -mindepth 1)
[ -z "$written" ] || { echo "written below HOME:"; echo "$written"; exit 1; }
exit 0
