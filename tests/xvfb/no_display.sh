#!/usr/bin/env bash
# The real program started with no display (an ssh login, a cron job), with an
# X display that does not answer, and with a Wayland display that does not
# answer: one Polish line on the error stream and nothing else, status 1, and
# no data folder made. Needs no display; $1 is the program.
set -euo pipefail
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
expected='Nie znaleziono ekranu: ustaw DISPLAY lub WAYLAND_DISPLAY (program potrzebuje pulpitu graficznego).'

# An X display number that nothing listens on.
n=7000
while [ -e "/tmp/.X11-unix/X$n" ] || grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; do
    n=$((n + 1))
done

# try WHAT [VARIABLE=VALUE ...]: starts the program without any display but those given.
try() {
    local what=$1
    shift
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" "$@" "$program" >"$home/out" 2>"$home/err" || status=$?
    [ "$status" -eq 1 ] || { echo "$what: status $status"; cat "$home/err"; exit 1; }
    [ "$(cat "$home/err")" = "$expected" ] || { echo "$what: the error stream holds:"; cat "$home/err"; exit 1; }
    [ ! -s "$home/out" ] || { echo "$what: the output stream holds:"; cat "$home/out"; exit 1; }
    [ ! -e "$home/data" ] || { echo "$what: a data folder was made"; exit 1; }
}

try "no display"
try "an X display that does not answer" DISPLAY=":$n"
try "a Wayland display that does not answer" WAYLAND_DISPLAY=wayland-duvo-none
echo "no display: one Polish line and status 1 in every case"
