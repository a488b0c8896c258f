#!/usr/bin/env bash
# Runs a command under a window manager (openbox, or the one DUVO_WINDOW_MANAGER
# names: openbox or xfwm4) on the X display given by DISPLAY, as people run the
# program; the manager ends with the command.
set -euo pipefail
log=$(mktemp)
case "${DUVO_WINDOW_MANAGER:-openbox}" in
    openbox) openbox --sm-disable >"$log" 2>&1 & ;;
    xfwm4) xfwm4 --compositor=off --sm-client-disable >"$log" 2>&1 & ;;
    *) echo "no such window manager: $DUVO_WINDOW_MANAGER"; exit 1 ;;
esac
manager=$!
trap 'kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true; rm -f "$log"' EXIT
# The manager has taken the display once it names itself on the root window.
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$manager" 2>/dev/null || { echo "the window manager did not start:"; cat "$log"; exit 1; }
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || { echo "the window manager took no display"; exit 1; }
"$@"
