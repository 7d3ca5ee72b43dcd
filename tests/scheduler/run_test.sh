#!/usr/bin/env bash
# Runs the scheduler tests, then the idle-time test again with the process fourteen hours east of
# UTC: a time-zone offset between the hook library's last input and the clock shows only there.
#   run_test.sh <wine loader> <test executable>
set -euo pipefail
wine=$1 exe=$2
"$wine" "$exe"
TZ=Pacific/Kiritimati ORB_FAR_ZONE=1 "$wine" "$exe" --gtest_filter='*IdleTimeKeepsOneTimeBaseInAZoneFarFromUtc*'
