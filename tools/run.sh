#!/usr/bin/env bash
# Installs what is missing, builds, and starts ORB Keys 3 under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORB_BUILD_DIR:-$root/build}

"$root/tools/setup.sh"
"$root/tools/build.sh"

. "$root/tools/wineenv.sh"
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo_ok; then
    unset DISPLAY
    orb_display
    echo "No display: ORB Keys 3 runs on the virtual display $DISPLAY."
    echo "To see it: x11vnc -display $DISPLAY (then a VNC viewer), or"
    echo "           DISPLAY=$DISPLAY import -window root shot.png"
fi
# The program's own prefix keeps its settings between runs; Wine's desktop integration stays off.
state=${ORB_HOME:-$HOME/.local/share/orbkeys3}
mkdir -p "$state"
export WINEPREFIX=${WINEPREFIX:-$state/prefix}
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export WINEDEBUG=${WINEDEBUG:--all}
exec /usr/lib/wine/wine64 "$build/bin/ORBKeys.exe" "$@"
