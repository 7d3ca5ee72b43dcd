#!/usr/bin/env bash
# Builds and runs a benchmark under Wine in a throwaway prefix on a display of its own.
#
#   bench/run.sh                       PlaybackBench
#   bench/run.sh <Name> [args...]      bench/<Name>.cpp, or bench/<Name>.py (a Python benchmark that
#                                      drives the programs; it gets ORB_BIN_DIR)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORB_BUILD_DIR:-$root/build}
name=PlaybackBench
if [ $# -gt 0 ] && [[ $1 != -* ]]; then
    name=$1
    shift
fi
"$root/tools/build.sh"
. "$root/tools/wineenv.sh"
scratch=$(mktemp -d /tmp/orbkeys-bench.XXXXXX)
trap 'orb_wine_cleanup; rm -rf "$scratch"' EXIT
unset DISPLAY
orb_display
orb_wine_prefix "$scratch"
wineserver -p
"$ORB_WINE" cmd /c exit >/dev/null 2>&1 </dev/null || true
# Figures of an unoptimised build are several times worse and say nothing about the program.
if ! build_line=$("$ORB_WINE" "$build/bin/BenchBuildLine.exe" 2>/dev/null); then
    echo "Refused: $build was not built with optimisation (${build_line:-no build line})." >&2
    echo "Rebuild it optimised: rm -rf '$build' && ORB_BUILD_DIR='$build' ORB_BUILD_TYPE=Release tools/build.sh" >&2
    exit 3
fi
if [ -f "$root/bench/$name.py" ]; then
    ORB_BIN_DIR="$build/bin" python3 "$root/bench/$name.py" "$@"
elif [ -f "$build/bin/$name.exe" ]; then
    "$ORB_WINE" "$build/bin/$name.exe" "$@" | cat
else
    echo "No benchmark named $name (see bench/)" >&2
    exit 2
fi
