#!/usr/bin/env bash
# Runs a command on an X display of its own. Xvfb chooses a free display
# number itself, so runs at the same time never take the same display, as
# xvfb-run -a can.
set -euo pipefail
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT
for _ in $(seq 1 100); do
    [ -s "$dir/display" ] && break
    kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start:"; cat "$dir/server.log"; exit 1; }
    sleep 0.1
done
[ -s "$dir/display" ] || { echo "Xvfb named no display"; exit 1; }
DISPLAY=:$(tr -d '\n' <"$dir/display")
export DISPLAY
"$@"
