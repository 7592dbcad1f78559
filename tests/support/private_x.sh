# Sourced by the scripts that run the program or a test host on an X server of their own.
#   start_private_x <work folder> <WxHxD>
# starts Xvfb on a display number it picks itself (safe beside other scripts doing the same),
# sets DISPLAY and xvfb_pid, and fails with the server's log when none comes up; end_private_x
# below ends it.
start_private_x() {
    local work=$1 screen=$2
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for ((i = 0; i < 100; i++)); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        cat "$work/xvfb.log" >&2
        echo "no X server" >&2
        return 1
    fi
    export DISPLAY=":$(head -1 "$work/display")"
}

# Gives the program a home, configuration and run-time folder inside <work folder>, so nothing it
# does reaches the real ones.
use_private_home() {
    local work=$1
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

# The clean-up of such a script, for its EXIT trap: ends the processes whose ids the named
# variables hold (empty ones are passed over) and the X server, and removes <work folder>.
#   trap 'end_private_x "$work" pid tray_pid' EXIT
end_private_x() {
    set +e
    local work=$1 name
    shift
    for name in "$@" xvfb_pid; do
        [ -n "${!name:-}" ] && kill "${!name}" 2>/dev/null
    done
    rm -rf "$work"
    return 0
}

# wait_for <seconds> <command...>: runs the command every 0.1 s until it succeeds (returns 0) or
# the time is up (returns 1).
wait_for() {
    local limit=$(($1 * 10))
    shift
    for ((i = 0; i < limit; i++)); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}
