# Sourced by the tests on an X display.

# shown_window NAME: prints the id of the first shown window whose name
# matches NAME, waiting up to fifteen seconds for it; fails without one.
shown_window() {
    local id
    for _ in $(seq 1 60); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.25
    done
    return 1
}

# type_into_open_dialog FILE: types FILE into the open dialog ("Otwieranie")
# and presses Enter until the dialog goes; the first Enter may only close the
# list of names that the name box offers. The case opens and its run ends in
# the event in which the dialog goes, so a click sent after that finds the
# buttons enabled.
type_into_open_dialog() {
    xdotool type --delay 10 "$1"
    for _ in $(seq 1 20); do
        xdotool search --onlyvisible --name '^Otwieranie$' >/dev/null 2>&1 || return 0
        xdotool key Return
        sleep 0.5
    done
}

# start_and_log_in: starts $program with $home/bin first on PATH, its streams
# in $home/out.log and $home/err.log, logs in as Admin and waits for the main
# window; sets pid and main (the main window's id). The script defines fail.
start_and_log_in() {
    PATH="$home/bin:$PATH" "$program" >"$home/out.log" 2>"$home/err.log" &
    pid=$!
    shown_window '^DUVO 2010-Hasło$' >/dev/null || fail "no login window"
    xdotool type --delay 30 '@mivako'
    xdotool key Return
    main=$(shown_window '^DUVO 2010$') || fail "no main window after the login"
}
