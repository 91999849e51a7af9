#!/usr/bin/env bash
# Runs a sanitized program that aborts, with the environment the tests run
# in: AddressSanitizer must report the abort with the stack that led to it,
# which an abort of a test otherwise leaves no trace of.
# Usage: abort-leaves-a-stack.sh <aborting program>
set -uo pipefail
output=$("$1" 2>&1)
code=$?
echo "$output"
[ "$code" -ne 0 ] || { echo "the program did not fail"; exit 1; }
grep -q "ERROR: AddressSanitizer: ABRT" <<<"$output" || { echo "no report of the abort"; exit 1; }
grep -qE "^ *#[0-9]+ .* in main .*AbortingProgram.cpp" <<<"$output" || { echo "the report holds no stack"; exit 1; }
exit 0
