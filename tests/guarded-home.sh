#!/usr/bin/env bash
# Runs one case of a GoogleTest program through ctest alone, from a shell
# that sets nothing but PATH, the case and a HOME of its own: the case must
# pass with the test environment ctest gives it and leave that HOME as it
# was, empty.
# Usage: guarded-home.sh <build folder> <GoogleTest program> <case>
set -uo pipefail
build=$1
program=$2
case=$3
guarded=$(mktemp -d)
# The ctest run below keeps its logs (Testing/) in a folder of its own, which
# reads the tests of the build folder: in the build folder they would replace
# those of the ctest run that runs this test.
logs=$(mktemp -d)
trap 'rm -rf "$guarded" "$logs"' EXIT
printf 'subdirs("%s")\n' "$build" >"$logs/CTestTestfile.cmake"

# The program's ctest tests: the program itself or its shards.
output=$(env -i PATH="$PATH" HOME="$guarded" GTEST_FILTER="$case" \
  ctest --test-dir "$logs" -R "^${program}(_[0-9]+)?\$" -V 2>&1)
code=$?
echo "$output"
[ "$code" -eq 0 ] || { echo "ctest failed with $code"; exit 1; }
passed=$(grep '\[       OK \]' <<<"$output")
[ "$(wc -l <<<"$passed")" -eq 1 ] && grep -qF "] ${case} (" <<<"$passed" || { echo "not exactly this one case ran"; exit 1; }
written=$(find "$guarded" -mindepth 1)
[ -z "$written" ] || { echo "written below HOME:"; echo "$written"; exit 1; }
