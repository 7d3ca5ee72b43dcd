#!/usr/bin/env bash
# Installs what is missing, builds the program, and starts ORB Keys 3 under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORB_BUILD_DIR:-$root/build}

"$root/tools/setup.sh"
# The program and its hook library, and its help file where the build has one (CMake makes it
# where chmcmd is found); tools/test.sh builds the tests.
"$root/tools/build.sh" ORBKeys HOOKDLL
if ninja -C "$build" -t targets all 2>/dev/null | grep -q '^help_file:'; then
    "$root/tools/build.sh" help_file
fi

. "$root/tools/wineenv.sh"

# A window manager announces itself on the root window, and its check window names itself too
# (a manager that ended may leave the root's property behind).
has_window_manager() {
    local id
    id=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-fA-F]*\).*/\1/p')
    [ -n "$id" ] && xprop -id "$id" -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "$id"
}

# Without a window manager (a bare X server, a kiosk) Wine's windows get no captions and a minimised
# window never comes back: the program then runs inside Wine's own desktop, as large as the display.
in_desktop=0
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo_ok; then
    unset DISPLAY
    orb_display
    trap 'kill "$ORB_XVFB_PID" 2>/dev/null || true' EXIT
    in_desktop=1
    echo "No display: ORB Keys 3 runs on the virtual display $DISPLAY."
    echo "To see it: x11vnc -display $DISPLAY (then a VNC viewer), or"
    echo "           DISPLAY=$DISPLAY import -window root shot.png"
elif ! has_window_manager; then
    in_desktop=1
    echo "No window manager on $DISPLAY: ORB Keys 3 runs inside Wine's own desktop window."
fi
launch=()
if [ $in_desktop -eq 1 ]; then
    read -r width height < <(xdotool getdisplaygeometry)
    launch=(explorer "/desktop=ORBKeys,${width}x${height}")
fi

# The program's own prefix keeps its settings between runs; Wine's desktop integration stays off.
state=${ORB_HOME:-$HOME/.local/share/orbkeys3}
mkdir -p "$state"
export WINEPREFIX=${WINEPREFIX:-$state/prefix}
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export WINEDEBUG=${WINEDEBUG:--all}
if [ ! -d "$WINEPREFIX" ]; then
    "$ORB_WINE" wineboot -i >/dev/null 2>&1 || true
    wineserver -w
fi
orb_wine_fonts
# A new prefix has no program for .txt files, so the text export would open nothing.
if ! grep -qi '^\[Software\\\\Classes\\\\\.txt\]' "$WINEPREFIX/system.reg" 2>/dev/null; then
    orb_reg 'HKCR\.txt' /ve /d txtfile
fi
exe=$("$ORB_WINE" winepath -w "$build/bin/ORBKeys.exe" 2>/dev/null)
"$ORB_WINE" "${launch[@]}" "$exe" "$@"
