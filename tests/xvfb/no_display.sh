#!/usr/bin/env bash
# The real program where Qt cannot open a display. Where no display answers (an
# ssh login, a cron job, an X or a Wayland display that does not answer, or
# both as Qt tries Wayland and then X, a WAYLAND_SOCKET that names no
# compositor's socket): one Polish line on the error stream and nothing else,
# also where the logging rules hide Qt's lines. Where the Qt
# platform fails (a plugin that is missing, or one that cannot use the display
# that answers or refuses the program): a Polish line naming the platform, then
# Qt's own lines saying why. Status 1 and no data folder in every case.
# Runs on an X display of its own (on_display.sh); $1 is the program.
set -euo pipefail
program=$1
answering=${DISPLAY:?an X display that answers is needed (on_display.sh gives one)}
home=$(mktemp -d)
refusing_server=""
trap '[ -z "$refusing_server" ] || kill "$refusing_server" 2>/dev/null || true; rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
no_display='Nie znaleziono ekranu: ustaw DISPLAY lub WAYLAND_DISPLAY (program potrzebuje pulpitu graficznego).'

# An X display number that nothing listens on.
n=7000
while [ -e "/tmp/.X11-unix/X$n" ] || grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; do
    n=$((n + 1))
done

# A Wayland display that answers: a connection is all that is asked of it,
# and the X server's socket accepts one.
wayland=/tmp/.X11-unix/X${answering#:}

# An X display that refuses the program: it lets in only those holding its key.
xauth -q -f "$home/keys" add :0 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2>/dev/null
Xvfb -displayfd 3 -auth "$home/keys" -nolisten tcp 3>"$home/refusing" 2>/dev/null &
refusing_server=$!
for _ in $(seq 1 100); do
    [ -s "$home/refusing" ] && break
    sleep 0.1
done
[ -s "$home/refusing" ] || { echo "Xvfb with a key named no display"; exit 1; }
refusing=:$(tr -d '\n' <"$home/refusing")

# The full-screen platform on a graphics device that does not exist.
echo '{"device": "/nonexistent/duvo-card"}' >"$home/kms.json"
kms="QT_QPA_EGLFS_INTEGRATION=eglfs_kms QT_QPA_EGLFS_KMS_CONFIG=$home/kms.json"

# run WHAT [-u VARIABLE ...] [VARIABLE=VALUE ...] [-- ARGUMENT ...]: starts the
# program, its input empty, without any display or platform but those given;
# it must end with status 1, having written nothing to the output stream and
# made no data folder. A command in `launcher` (an array) may start it.
launcher=()
run() {
    local what=$1
    shift
    local variables=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        variables+=("$1")
        shift
    done
    [ $# -eq 0 ] || shift
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" env "${variables[@]}" \
        "${launcher[@]}" "$program" "$@" </dev/null >"$home/out" 2>"$home/err" || status=$?
    [ "$status" -eq 1 ] || { echo "$what: status $status"; cat "$home/err"; exit 1; }
    ! grep -q 'Sanitizer\|runtime error' "$home/err" || { echo "$what: the program crashed:"; cat "$home/err"; exit 1; }
    [ ! -s "$home/out" ] || { echo "$what: the output stream holds:"; cat "$home/out"; exit 1; }
    [ ! -e "$home/data" ] || { echo "$what: a data folder was made"; exit 1; }
}

# what | environment
no_display_cases=(
    "no display|"
    "an X display that does not answer|DISPLAY=:$n"
    "a Wayland display that does not answer|WAYLAND_DISPLAY=wayland-duvo-none"
    "Wayland, then X, neither answering|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-duvo-none DISPLAY=:$n"
    "X asked for, no display answering|QT_QPA_PLATFORM=xcb DISPLAY=:$n"
    "no display, Qt's lines hidden|QT_LOGGING_RULES=qt.qpa.*=false"
    "no XDG_RUNTIME_DIR, an X display that does not answer|-u XDG_RUNTIME_DIR DISPLAY=:$n"
    "no XDG_RUNTIME_DIR, Wayland, then X, neither answering|-u XDG_RUNTIME_DIR XDG_SESSION_TYPE=wayland DISPLAY=:$n"
    "no XDG_RUNTIME_DIR, Wayland asked for|-u XDG_RUNTIME_DIR QT_QPA_PLATFORM=wayland"
    "WAYLAND_SOCKET naming the error stream|WAYLAND_SOCKET=2"
    "WAYLAND_SOCKET naming standard input|WAYLAND_SOCKET=0"
    "WAYLAND_SOCKET naming no descriptor|WAYLAND_SOCKET=77"
    "Wayland, then X, WAYLAND_SOCKET naming the error stream|XDG_SESSION_TYPE=wayland WAYLAND_SOCKET=2"
    "Wayland asked for, WAYLAND_SOCKET naming standard input|QT_QPA_PLATFORM=wayland WAYLAND_SOCKET=0"
    "X asked for, no display answering, Qt's lines hidden|QT_QPA_PLATFORM=xcb DISPLAY=:$n QT_LOGGING_RULES=*=false"
)
# no_display_rows ROW ...: each row (what | environment) ends with the one line.
no_display_rows() {
    local row what environment words
    for row in "$@"; do
        IFS='|' read -r what environment <<<"$row"
        read -ra words <<<"$environment"
        run "$what" "${words[@]}"
        [ "$(cat "$home/err")" = "$no_display" ] || { echo "$what: the error stream holds:"; cat "$home/err"; exit 1; }
    done
}
no_display_rows "${no_display_cases[@]}"

# what | the platforms named | a line of Qt's reason | environment [-- arguments]
platform_cases=(
    "a missing plugin|„nosuch”|Could not find the Qt platform plugin \"nosuch\"|QT_QPA_PLATFORM=nosuch"
    "a missing plugin, an X display answering|„nosuch”|Could not find the Qt platform plugin \"nosuch\"|QT_QPA_PLATFORM=nosuch DISPLAY=$answering"
    "a missing plugin, then X not answering|„nosuch” ani „xcb”|could not connect to display :$n|QT_QPA_PLATFORM=nosuch;xcb DISPLAY=:$n"
    "Wayland asked for, only X answering|„wayland”|Failed to create wl_display|QT_QPA_PLATFORM=wayland DISPLAY=$answering"
    "X asked for, only Wayland answering|„xcb”|could not connect to display|QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=$wayland"
    "a platform that fails on its own|„eglfs”|Could not open DRM device|QT_QPA_PLATFORM=eglfs $kms"
    "a platform that fails, asked for on the command line|„eglfs”|Could not open DRM device|QT_QPA_PLATFORM=xcb DISPLAY=$answering $kms -- -platform eglfs"
    "a missing plugin, Qt's lines hidden|„nosuch”|no Qt platform plugin could be initialized|QT_QPA_PLATFORM=nosuch QT_LOGGING_RULES=qt.qpa.*=false"
)
for row in "${platform_cases[@]}"; do
    IFS='|' read -r what platforms reason environment <<<"$row"
    read -ra words <<<"$environment"
    run "$what" "${words[@]}"
    expected="Nie można uruchomić platformy Qt${platforms:+ $platforms}; przyczyna według Qt:"
    [ "$(head -n 1 "$home/err")" = "$expected" ] || { echo "$what: the error stream holds:"; cat "$home/err"; exit 1; }
    grep -qF "$reason" "$home/err" || { echo "$what: Qt's reason is missing:"; cat "$home/err"; exit 1; }
done

# A Wayland socket handed over by its descriptor (one end of a pair, as a
# compositor gives it; its other end closed where PEER=closed).
hand_over=(perl -MSocket -e '$^F = 99; socketpair(my $ours, my $theirs, AF_UNIX, SOCK_STREAM, 0) or die "$!";
    close($theirs) if ($ENV{PEER} // "") eq "closed";
    $ENV{WAYLAND_SOCKET} = fileno($ours); exec @ARGV or die "$!"' --)

# It answers, so Qt's X platform asked for is what failed.
launcher=("${hand_over[@]}")
what="X asked for, only a Wayland socket handed over answering"
run "$what" QT_QPA_PLATFORM=xcb
launcher=()
[ "$(head -n 1 "$home/err")" = "Nie można uruchomić platformy Qt „xcb”; przyczyna według Qt:" ] &&
    grep -qF "could not connect to display" "$home/err" || { echo "$what: the error stream holds:"; cat "$home/err"; exit 1; }

# Its other end closed (the compositor that gave it has ended), it answers no
# more, whether Qt tries Wayland or not.
# what | environment
closed_socket_cases=(
    "a Wayland socket handed over, its other end closed|PEER=closed"
    "Wayland, then X, a Wayland socket handed over, its other end closed|PEER=closed XDG_SESSION_TYPE=wayland"
)
launcher=("${hand_over[@]}")
no_display_rows "${closed_socket_cases[@]}"
launcher=()

# Started without its input and error streams (a launcher that closed them):
# the line has nowhere to go, and the program ends all the same.
launcher=(perl -e 'close STDIN; close STDERR; exec @ARGV or exit 127' --)
run "started without its input and error streams" DISPLAY=:$n
launcher=()

# An X display that refuses the program answers: its own reason for refusing
# comes first, once, as Qt's attempt gave it.
# what | the platforms named | environment
refusing_cases=(
    "an X display refusing the program|„xcb”|"
    "an X display refusing the program, Qt's lines hidden||QT_LOGGING_RULES=qt.qpa.*=false"
)
for row in "${refusing_cases[@]}"; do
    IFS='|' read -r what platforms environment <<<"$row"
    read -ra words <<<"$environment"
    run "$what" DISPLAY="$refusing" XAUTHORITY="$home/no-keys" "${words[@]}"
    expected="Nie można uruchomić platformy Qt${platforms:+ $platforms}; przyczyna według Qt:"
    grep -qxF "$expected" "$home/err" && [ "$(grep -c "Authorization required" "$home/err")" -eq 1 ] || {
        echo "$what: the error stream holds:"
        cat "$home/err"
        exit 1
    }
done
echo "no display: one Polish line; a failing platform: named with Qt's reason; status 1 in every case"
