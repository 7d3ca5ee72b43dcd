#!/usr/bin/env bash
# Runs the README's test command again and again while the machine is kept busy, and prints the
# result and the time of each run: a test that waits for a condition passes on a loaded machine too.
#
#   tools/test-under-load.sh [RUNS] [arguments for tools/test.sh ...]
#
# RUNS is 5 unless given. ORB_LOAD_WORKERS busy processes (8 unless set) run the whole time
# (stress-ng --cpu); ORB_E2E_ONLY picks end-to-end cases as it does for tools/test.sh, e.g.
#   ORB_E2E_ONLY="test_road_halt" tools/test-under-load.sh 20 -R '^e2e$'
# The output of each run is kept in a log file whose name is printed. Exits non-zero when a run failed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=5
if [ $# -gt 0 ] && [[ $1 =~ ^[0-9]+$ ]]; then
    runs=$1
    shift
fi
workers=${ORB_LOAD_WORKERS:-8}

"$root/tools/setup.sh" stress-ng || exit 1
# Built before the load starts: the runs measure the tests, not a first build.
"$root/tools/build.sh" >/dev/null || exit 1

logs=$(mktemp -d /tmp/orbkeys-load.XXXXXX)
stress-ng --cpu "$workers" --timeout 0 --quiet &
load_pid=$!
trap 'kill "$load_pid" 2>/dev/null; wait "$load_pid" 2>/dev/null' EXIT
echo "Load: stress-ng --cpu $workers (pid $load_pid); logs in $logs"

passed=0
for run in $(seq 1 "$runs"); do
    log="$logs/run-$run.log"
    started=$(date +%s)
    "$root/tools/test.sh" "$@" >"$log" 2>&1
    code=$?
    seconds=$(( $(date +%s) - started ))
    summary=$(grep -E "tests passed|tests failed" "$log" | tail -1)
    if [ $code -eq 0 ]; then
        passed=$((passed + 1))
        result=passed
    else
        result="FAILED (exit $code)"
    fi
    printf 'run %d of %d: %s in %dm%02ds  %s  (%s)\n' "$run" "$runs" "$result" $((seconds / 60)) $((seconds % 60)) \
        "$summary" "$log"
    [ $code -eq 0 ] || grep -E "^failed: |\(Failed\)|\(Timeout\)" "$log" | sed 's/^/    /'
done
echo "$passed of $runs runs passed under $workers busy processes"
[ "$passed" -eq "$runs" ]
