#!/usr/bin/env bash
# Installs what is missing, builds, and starts ORB Keys 3 under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORB_BUILD_DIR:-$root/build}

"$root/tools/setup.sh"
"$root/tools/build.sh"

. "$root/tools/wineenv.sh"
launch=()
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo_ok; then
    unset DISPLAY
    orb_display
    trap 'kill "$ORB_XVFB_PID" 2>/dev/null || true' EXIT
    # No window manager runs there: Wine's own desktop window draws the captions.
    launch=(explorer /desktop=ORBKeys,1200x900)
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
if [ ! -d "$WINEPREFIX" ]; then
    /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1 || true
    wineserver -w
fi
orb_wine_fonts
exe=$(/usr/lib/wine/wine64 winepath -w "$build/bin/ORBKeys.exe" 2>/dev/null)
/usr/lib/wine/wine64 "${launch[@]}" "$exe" "$@"
