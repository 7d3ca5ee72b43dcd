#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under Wine inside Xvfb, in a throwaway
# Wine prefix. Extra arguments go to ctest (e.g. -R fw).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORB_BUILD_DIR:-$root/build}

"$root/tools/setup.sh"
"$root/tools/build.sh"

. "$root/tools/wineenv.sh"
scratch=$(mktemp -d /tmp/orbkeys-test.XXXXXX)
trap 'orb_wine_cleanup; rm -rf "$scratch"' EXIT
unset DISPLAY
orb_display
orb_wine_prefix "$scratch"
orb_wine_template "$scratch"
export ORB_SCRATCH="$scratch"
wineserver -p   # one server for the whole run: every Wine start costs time
# Start the prefix's long-lived processes (desktop, services) now, detached from ctest's output
# pipes: ctest waits for every holder of a test's stdout to close it.
"$ORB_WINE" cmd /c exit >/dev/null 2>&1 </dev/null || true

cd "$build"
ctest --output-on-failure --timeout 600 "$@"
