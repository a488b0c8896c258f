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
