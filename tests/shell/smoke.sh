#!/usr/bin/env bash
# Starts the real program from a temporary copy of a built program folder under Xvfb, waits for
# its window, takes a screenshot, checks the single instance (also after a kill -9), the Alt+1 hot
# key (also with a second program holding it), the notification-area icon and dragging by the
# title bar, and ends the program through its tray menu (opened from the
# settings title button), which compacts the databases. Usage: smoke.sh <program folder> [screenshot.png]
set -euo pipefail
program_dir=${1:?program folder}
shot=${2:-}

work=$(mktemp -d)
pid=""
tray_pid=""
xvfb_pid=""
cleanup() {
    set +e
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$tray_pid" ] && kill "$tray_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
    return 0
}
trap cleanup EXIT

source "$(dirname "$0")/../support/private_x.sh"
start_private_x "$work" 1280x800x24
cp -r "$program_dir" "$work/QmOrbel"
use_private_home "$work"
# The program's lock lies in the run-time folder, named after the program folder's real path.
lock="$XDG_RUNTIME_DIR/QmOrbel-$(printf %s "$(cd "$work/QmOrbel" && pwd -P)" | sha256sum | cut -c1-16).lock"
# A lock file left by another computer (a program folder copied from a stick) stops nothing.
printf '4242\nQmOrbel\nfar-away-host\n' >"$lock"
# The program runs on the X server above, whatever platform the caller chose (CTest gives the unit
# tests offscreen).
export QT_QPA_PLATFORM=xcb

if command -v trayer >/dev/null; then
    trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
    tray_pid=$!
fi

fail() {
    echo "smoke: $*" >&2
    exit 1
}
wait_for() { # wait_for <seconds> <command...>
    local limit=$(($1 * 10))
    shift
    for ((i = 0; i < limit; i++)); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}
visible() { xdotool search --onlyvisible --name '^Quillmoor$'; }
hidden() { ! xdotool search --onlyvisible --name '^Quillmoor$'; }
tray_icon() { # the program's visible windows other than its main window
    for w in $(xdotool search --onlyvisible --class '^QmOrbel$'); do
        [ "$(xdotool getwindowname "$w")" != Quillmoor ] && echo "$w"
    done
    return 0
}
has_tray_icon() { [ -n "$(tray_icon)" ]; }

"$work/QmOrbel/QmOrbel" >"$work/out.log" 2>&1 &
pid=$!
wait_for 20 visible || { cat "$work/out.log" >&2; fail "no window"; }
flock --nonblock --conflict-exit-code 3 "$lock" true && fail "the running copy does not hold its lock"
sleep 1
if [ -n "$shot" ]; then
    import -window root "$shot"
    # The alarm panel too: its button is the fourth of the strip.
    win=$(visible | head -1)
    eval "$(xdotool getwindowgeometry --shell "$win")"
    xdotool mousemove $((X + 500)) $((Y + 92)) click 1
    sleep 0.5
    import -window root "${shot%.png}_alarms.png"
    xdotool mousemove $((X + 296)) $((Y + 92)) click 1
fi

# With a notification area, the icon's double-click hides and shows the window too.
if [ -n "$tray_pid" ]; then
    wait_for 10 has_tray_icon || fail "no icon in the notification area"
    icon=$(tray_icon | head -1)
    eval "$(xdotool getwindowgeometry --shell "$icon")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click --repeat 2 --delay 80 1
    wait_for 5 hidden || fail "double-clicking the icon did not hide the window"
    xdotool click --repeat 2 --delay 80 1
    wait_for 5 visible || fail "double-clicking the icon did not show the window again"
fi

# A copy killed outright does not keep the next start from running.
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
"$work/QmOrbel/QmOrbel" >>"$work/out.log" 2>&1 &
pid=$!
wait_for 20 visible || { cat "$work/out.log" >&2; fail "no window after a kill -9"; }

# A second copy ends at once, without a window.
"$work/QmOrbel/QmOrbel" >/dev/null 2>&1 || fail "second instance failed"
[ "$(visible | wc -l)" -eq 1 ] || fail "second instance showed a window"

# Alt+1 hides the window and shows it again.
xdotool key alt+1
wait_for 5 hidden || fail "Alt+1 did not hide the window"
xdotool key alt+1
wait_for 5 visible || fail "Alt+1 did not show the window again"

# A copy from another program folder finds Alt+1 taken: it runs without the hot key, and the key
# still belongs to the first copy.
cp -r "$program_dir" "$work/Other"
"$work/Other/QmOrbel" >"$work/other.log" 2>&1 &
other_pid=$!
wait_for 20 bash -c "[ \$(xdotool search --onlyvisible --name '^Quillmoor\$' | wc -l) -eq 2 ]" ||
    fail "a copy without the hot key did not show its window"
xdotool key alt+1
wait_for 5 bash -c "[ \$(xdotool search --onlyvisible --name '^Quillmoor\$' | wc -l) -eq 1 ]" ||
    fail "Alt+1 did not hide only the first copy"
kill -0 "$pid" || fail "the first copy ended"
xdotool key alt+1
wait_for 5 bash -c "[ \$(xdotool search --onlyvisible --name '^Quillmoor\$' | wc -l) -eq 2 ]" ||
    fail "Alt+1 did not bring the first copy back"
kill "$other_pid"
wait "$other_pid" 2>/dev/null || true
wait_for 5 bash -c "[ \$(xdotool search --onlyvisible --name '^Quillmoor\$' | wc -l) -eq 1 ]" ||
    fail "the other copy did not end"

# Dragging the title bar moves the window.
win=$(visible | head -1)
eval "$(xdotool getwindowgeometry --shell "$win")"
x0=$X y0=$Y
xdotool mousemove $((X + 400)) $((Y + 14)) mousedown 1
for step in 1 2 3 4 5; do xdotool mousemove $((X + 400 - 10 * step)) $((Y + 14 + 6 * step)); sleep 0.05; done
xdotool mouseup 1
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$X" -eq $((x0 - 50)) ] && [ "$Y" -eq $((y0 + 30)) ] || fail "dragging the title moved the window to $X,$Y (from $x0,$y0)"

# The settings title button's right click opens the tray menu; its exit item ends the program.
xdotool mousemove $((X + 878)) $((Y + 14)) click 3
sleep 0.5
xdotool key x
wait_for 20 bash -c "! kill -0 $pid" || fail "the exit item did not end the program"
wait "$pid" || fail "the program ended with an error"
[ -z "$tray_pid" ] || ! has_tray_icon || fail "the icon outlived the program"
[ ! -e "$work/QmOrbel/qmst.qdk" ] && [ ! -e "$work/QmOrbel/qmdt.qdk" ] || fail "compaction left a temporary file"
echo "smoke: 1 passed, 0 failed"
