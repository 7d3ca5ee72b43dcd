#!/usr/bin/env bash
# Builds and runs the benchmarks under Wine in a throwaway prefix; arguments go to PlaybackBench.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORB_BUILD_DIR:-$root/build}
"$root/tools/build.sh"
. "$root/tools/wineenv.sh"
scratch=$(mktemp -d /tmp/orbkeys-bench.XXXXXX)
trap 'orb_wine_cleanup; rm -rf "$scratch"' EXIT
unset DISPLAY
orb_display
orb_wine_prefix "$scratch"
wineserver -p
"$ORB_WINE" cmd /c exit >/dev/null 2>&1 </dev/null || true
"$ORB_WINE" "$build/bin/PlaybackBench.exe" "$@" | cat
