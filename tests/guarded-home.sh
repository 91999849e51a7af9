#!/usr/bin/env bash
# Runs one GoogleTest test through ctest alone, from a shell that sets
# nothing but PATH and a HOME of its own: the test must pass with the test
# environment ctest gives it and leave that HOME as it was, empty.
# Usage: guarded-home.sh <build folder> <test name>
set -uo pipefail
build=$1
test=$2
guarded=$(mktemp -d)
trap 'rm -rf "$guarded"' EXIT

output=$(env -i PATH="$PATH" HOME="$guarded" ctest --test-dir "$build" -R "^${test}\$" --output-on-failure 2>&1)
code=$?
echo "$output"
[ "$code" -eq 0 ] || { echo "ctest failed with $code"; exit 1; }
grep -q "tests passed, 0 tests failed out of 1$" <<<"$output" || { echo "not exactly one test ran"; exit 1; }
written=$(find "$guarded" -mindepth 1)
[ -z "$written" ] || { echo "written below HOME:"; echo "$written"; exit 1; }
