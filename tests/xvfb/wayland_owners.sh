#!/usr/bin/env bash
# On Wayland (a weston compositor of its own, headless) the program runs
# natively, and its windows are given their parents: the sizing window the
# main window, the valve-type window shown modally from the sizing window the
# sizing window. The compositor keeps a window above its parent, so a click on
# the main window covers neither. The parents are read from the platform's
# own log of what it asked of the compositor.
# $1 is the tool that opens the windows from inside.
set -euo pipefail
open_windows=$1
home=$(mktemp -d)
compositor=""
trap '[ -n "$compositor" ] && kill "$compositor" 2>/dev/null; rm -rf "$home"' EXIT
export XDG_RUNTIME_DIR=$home/run XDG_DATA_HOME=$home/data
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=duvo-test
weston --backend=headless-backend.so --socket="$socket" --width=1280 --height=1024 --idle-time=0 \
    >"$home/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 1 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "$compositor" 2>/dev/null || { echo "weston did not start:"; cat "$home/weston.log"; exit 1; }
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { echo "weston opened no socket"; exit 1; }

status=0
env -u DISPLAY WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland \
    "$open_windows" >"$home/out.log" 2>"$home/client.log" || status=$?
[ "$status" = 0 ] || { echo "the program ended with status $status"; grep -v '^\[' "$home/client.log"; exit 1; }

# toplevel_of TITLE: the last toplevel given that title.
toplevel_of() {
    grep -F ".set_title(\"$1\")" "$home/client.log" | tail -1 | sed -E 's/.*-> (xdg_toplevel@[0-9]+)\.set_title.*/\1/'
}
# parent_title TOPLEVEL: the title of the toplevel it was last given as its
# parent (both windows stay up to the end, so their numbers are not reused).
parent_title() {
    local parent
    parent=$(grep -F -- "-> $1.set_parent(" "$home/client.log" | tail -1 | sed -E 's/.*set_parent\(([^)]*)\).*/\1/')
    [ -n "$parent" ] || { echo "(none)"; return; }
    grep -F -- "-> $parent.set_title(" "$home/client.log" | tail -1 | sed -E 's/.*set_title\("(.*)"\).*/\1/'
}

check() {
    local toplevel parent
    toplevel=$(toplevel_of "$1")
    [ -n "$toplevel" ] || { echo "no window titled '$1' on Wayland"; exit 1; }
    parent=$(parent_title "$toplevel")
    [ "$parent" = "$2" ] || { echo "'$1' has the parent '$parent', not '$2'"; exit 1; }
}
check "DUVO 2010-Dobór zaworu regulacyjnego" "DUVO 2010"
check "DUVO 2010-Parametry typu zaworu" "DUVO 2010-Dobór zaworu regulacyjnego"
echo "on Wayland the sizing window and the modal window from it have their parents"
