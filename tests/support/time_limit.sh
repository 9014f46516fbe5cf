#!/usr/bin/env bash
# Runs a test script after one line that gives the time limit CTest holds it
# to, so that a script stopped at that limit has said, in the lines it
# printed as it went, what it was doing and, here, how to give it longer.
# Arguments: the limit in seconds, the time scale, the script and its
# arguments.
limit="$1"
scale="$2"
shift 2
echo "time limit: $limit s, a guard against a hang; on a slow or busy machine, stretch every limit: cmake -DCOMPACT_STARS_TEST_TIME_SCALE=$((4 * scale)) (now $scale) on the build folder"
exec bash "$@"
