#!/usr/bin/env bash
# Runs the command of a ctest test, which ends with this script's process
# however that ends (a kill -9 included, or a ctest ended alone): the system
# sends it a death signal when its parent goes. With QUARIX_TEST_TIMES set,
# as scripts/time-test sets it, appends "<test> <wall> <user> <system> <peak>"
# to that file: the test's processor time beside its wall time, in seconds,
# and the largest resident size of one of its processes, in kB. The command
# then runs below GNU time, and ends with it however GNU time ends.
# Usage: timed-test.sh <test> <command> [arguments]
test=$1
shift
[ -n "${QUARIX_TEST_TIMES:-}" ] || exec setpriv --pdeathsig KILL "$@"
exec /usr/bin/time --append --output="$QUARIX_TEST_TIMES" --format="$test %e %U %S %M" setpriv --pdeathsig KILL "$@"
