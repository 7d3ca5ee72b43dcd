# Sourced by the run and test scripts: a Wine prefix that never touches the host's files,
# and an X display (the current one, or an Xvfb of our own).
#
#   orb_wine_prefix DIR      create a fresh prefix under DIR and export the Wine variables
#   orb_display              make sure DISPLAY names a working display (starts Xvfb if needed)
#   orb_wine_template DIR    copy the prepared prefix to DIR/template, before any program runs in
#                            it, and export ORB_PREFIX_TEMPLATE (the e2e shards start from copies)
#   orb_wine_cleanup         end the wineserver and our Xvfb
#   orb_wine_session KIND    a throwaway prefix in /tmp/orbkeys-KIND.*, on a display of our own,
#                            with one wineserver for the whole script; both go when the script ends

ORB_WINE=/usr/lib/wine/wine64
ORB_XVFB_PID=

orb_wine_prefix() {
    local dir=$1 fresh=0
    mkdir -p "$dir/home" "$dir/xdg"
    export WINEPREFIX="$dir/prefix"
    export WINEDEBUG=-all
    # No menu entries or icons in the host's home; no Mono or Gecko install prompts.
    export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
    # Else the recycle bin of the prefix is the host's trash.
    export XDG_DATA_HOME="$dir/xdg"
    [ -d "$WINEPREFIX" ] || fresh=1
    # HOME points into the scratch folder, so the user folders of the prefix link there, not to
    # the host's Desktop or Documents.
    HOME="$dir/home" "$ORB_WINE" wineboot -i >/dev/null 2>&1 || true
    wineserver -w
    [ $fresh -eq 1 ] && orb_wine_configure
    return 0
}

# Caption buttons are drawn with Marlett, which the prefix does not get by itself.
orb_wine_fonts() {
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    [ -f /usr/share/wine/fonts/marlett.ttf ] && [ -d "$fonts" ] && [ ! -f "$fonts/marlett.ttf" ] &&
        cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
    return 0
}

orb_reg() { "$ORB_WINE" reg add "$@" /f >/dev/null 2>&1; }

orb_wine_configure() {
    local user_dir
    orb_wine_fonts
    for user_dir in "$WINEPREFIX/drive_c/users/"*/; do
        for f in Desktop Documents Downloads Music Pictures Videos; do
            if [ -L "$user_dir$f" ]; then rm -f "$user_dir$f"; mkdir -p "$user_dir$f"; fi
        done
    done
    # Without a window manager, closing a managed window waits ~2 s; Wine draws its own captions.
    orb_reg 'HKCU\Software\Wine\X11 Driver' /v Managed /d N
    orb_reg 'HKCU\Software\Wine\Drivers' /v Audio /d ""
    orb_reg 'HKCR\.txt' /ve /d txtfile
    if [ "${ORB_VIRTUAL_DESKTOP:-1}" = 1 ]; then
        # Keys typed by xdotool always reach the Win32 foreground window in a virtual desktop.
        orb_reg 'HKCU\Software\Wine\Explorer' /v Desktop /d Default
        orb_reg 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768
    fi
    wineserver -w
}

orb_wine_template() {
    wineserver -w
    cp -a "$WINEPREFIX" "$1/template"
    export ORB_PREFIX_TEMPLATE="$1/template"
}

orb_display() {
    if [ -n "${DISPLAY:-}" ] && xdpyinfo_ok; then return 0; fi
    local n
    for n in $(seq 91 120); do
        [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        ORB_XVFB_PID=$!
        export DISPLAY=":$n"
        local i
        for i in $(seq 1 50); do
            xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        kill "$ORB_XVFB_PID" 2>/dev/null || true
        ORB_XVFB_PID=
    done
    echo "Could not start Xvfb" >&2
    return 1
}

xdpyinfo_ok() { xdotool getdisplaygeometry >/dev/null 2>&1; }

orb_wine_cleanup() {
    [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1 || true
    [ -n "$ORB_XVFB_PID" ] && kill "$ORB_XVFB_PID" 2>/dev/null || true
}

orb_wine_session() {
    ORB_SCRATCH=$(mktemp -d "/tmp/orbkeys-$1.XXXXXX")
    trap 'orb_wine_cleanup; rm -rf "$ORB_SCRATCH"' EXIT
    unset DISPLAY
    orb_display
    orb_wine_prefix "$ORB_SCRATCH"
    wineserver -p
    # The prefix's long-lived processes start now, detached from the script's output pipes.
    "$ORB_WINE" cmd /c exit >/dev/null 2>&1 </dev/null || true
}
