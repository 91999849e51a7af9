#!/usr/bin/env bash
# Removes a test's folder once the test has gone, however it went, a kill -9
# of its process group included, which runs no trap and no destructor: the
# test starts this in a session of its own (setsid) with a pipe for its
# input whose writing end the test alone holds. The system closes that end
# when the test's process goes, and the reading here ends.
# Usage: removed-with-parent.sh <folder>   (input: the test's pipe)
cat >/dev/null
rm -rf "$1"
