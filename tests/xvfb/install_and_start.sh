#!/usr/bin/env bash
# Installs the built program into a fresh prefix, as a packager or a user
# would, checks the desktop entry and the icon, and starts the installed
# program, in a fresh data folder, up to the login window.
# Run on an X display (on_display.sh); $1 is the build folder.
set -euo pipefail
build=$1
source "$(dirname "$0")/shown_window.sh"
home=$(mktemp -d)
pid=""
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi; rm -rf "$home"' EXIT
prefix=$home/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/duvo2010.desktop
# Hints count too: an entry without a main category lands in a catch-all menu.
report=$(desktop-file-validate "$entry" 2>&1) || true
[ -z "$report" ] || { echo "$report"; exit 1; }
grep -qx 'Exec=duvo2010' "$entry" || { echo "the entry does not start duvo2010"; exit 1; }
grep -qx 'Icon=duvo2010' "$entry" || { echo "the entry does not name the icon"; exit 1; }
for size in 16 32 48 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/duvo2010.png
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || { echo "no ${size}px icon"; exit 1; }
done

export XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Started by name from the prefix, as the desktop entry does.
(cd "$home" && PATH=$prefix/bin:$PATH exec duvo2010) >"$home/out.log" 2>"$home/err.log" &
pid=$!

shown_window '^DUVO 2010-Hasło$' >/dev/null || { echo "no login window"; cat "$home/out.log" "$home/err.log"; exit 1; }
[ -f "$XDG_DATA_HOME/DUVO 2010/Include/Zawory.tab" ] || { echo "no catalogue installed"; exit 1; }
if [ -s "$home/err.log" ]; then
    echo "the installed program wrote to the error stream:"; cat "$home/err.log"; exit 1
fi
echo "installed, entry valid, icon present, login window shown"
