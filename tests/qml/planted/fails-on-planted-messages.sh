#!/usr/bin/env bash
# Runs the Qt Quick Test runner on a file that prints messages no test
# expects: the run must fail and name each with the function that printed it,
# or the file where no function ran, count each such function failed in the
# totals, and name none of those it expects.
# Usage: fails-on-planted-messages.sh <runner> <PlantedMessages.qml>
set -uo pipefail
output=$("$1" -input "$2" 2>&1)
code=$?
echo "$output"
[ "$code" -ne 0 ] || { echo "the run passed the planted messages"; exit 1; }
expected=(
  "FAIL!  : quarix::PlantedMessages::test_aWarning() printed a warning that no test expects: planted warning"
  "FAIL!  : quarix::PlantedMessages::test_aCriticalMessage() printed a critical message that no test expects: planted critical message"
  "FAIL!  : quarix::PlantedMessages::test_aPrefixedWarningOfQtsList() printed a warning that no test expects: planted This plugin does not support propagateSizeHints()"
  "FAIL!  : PlantedMessages.qml, while no test function ran, printed a warning that no test expects: planted outside any function"
)
for line in "${expected[@]}"; do
  grep -qxF "$line" <<<"$output" || { echo "not named: $line"; exit 1; }
done
for failed in test_aWarning test_aCriticalMessage test_aPrefixedWarningOfQtsList; do
  ! grep -q "^PASS   : quarix::PlantedMessages::$failed()" <<<"$output" || { echo "reported PASS: $failed"; exit 1; }
done
grep -q "^Totals: 4 passed, 3 failed," <<<"$output" || { echo "the totals count the planted functions passed"; exit 1; }
for passed in test_expectedMessages test_aWarningOfQtsList; do
  ! grep -q "^FAIL!  : quarix::PlantedMessages::$passed()" <<<"$output" || { echo "failed, though expected: $passed"; exit 1; }
done
exit 0
