#!/usr/bin/env bash
# Runs a command under a desktop on the X display given by DISPLAY, as people
# run the program: $1 names it, the rest is the command; the desktop ends with
# the command.
#   openbox, xfwm4 (Xfce), mutter (GNOME on X11), kwin (KDE on X11): the
#     window manager on the display.
#   gnome-wayland (mutter), weston: the compositor nested in a window of the
#     display, so that input sent to the display reaches it; the command gets
#     WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland.
# The command gets DUVO_DESKTOP (the name) and XDG_RUNTIME_DIR (the
# compositor's socket lies there).
set -euo pipefail
desktop=$1
shift
run=$(mktemp -d)
chmod 700 "$run"
export XDG_RUNTIME_DIR=$run DUVO_DESKTOP=$desktop
socket=wayland-duvo
manager=""
trap '[ -n "$manager" ] && { kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true; }; rm -rf "$run"' EXIT

# The compositor nested at the display's size, without a panel, never idle.
cat >"$run/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
panel-position=none
EOF
case "$desktop" in
    openbox) openbox --sm-disable >"$run/desktop.log" 2>&1 & ;;
    xfwm4) dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >"$run/desktop.log" 2>&1 & ;;
    mutter) dbus-run-session -- mutter --x11 --replace --sm-disable >"$run/desktop.log" 2>&1 & ;;
    kwin) dbus-run-session -- kwin_x11 --replace >"$run/desktop.log" 2>&1 & ;;
    gnome-wayland)
        MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x1024 dbus-run-session -- \
            mutter --wayland --nested --no-x11 --wayland-display="$socket" >"$run/desktop.log" 2>&1 &
        ;;
    weston)
        weston --config="$run/weston.ini" --backend=x11-backend.so --use-pixman --width=1280 --height=1024 \
            --socket="$socket" --debug >"$run/desktop.log" 2>&1 &
        ;;
    *)
        echo "no such desktop: $desktop"
        exit 1
        ;;
esac
manager=$!

# The desktop is up once a window manager names itself on the root window, or
# the compositor's socket is there and its window shown.
ready() {
    case "$desktop" in
        gnome-wayland | weston) [ -S "$run/$socket" ] && xwininfo -root -children | grep -q '^ *0x' ;;
        *) xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ;;
    esac
}
for _ in $(seq 1 150); do
    ready && break
    kill -0 "$manager" 2>/dev/null || { echo "$desktop did not start:"; cat "$run/desktop.log"; exit 1; }
    sleep 0.1
done
ready || { echo "$desktop did not come up:"; cat "$run/desktop.log"; exit 1; }
case "$desktop" in
    gnome-wayland | weston) export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland ;;
esac
"$@"
