#!/usr/bin/env bash
# Starts the real program from a temporary copy of a built program folder under Xvfb, waits for
# its window, takes a screenshot, checks the single instance (also after a kill -9), the Alt+1 hot
# key (also with a second program holding it), the notification-area icon and dragging by the
# title bar, and ends the program through its tray menu (opened from the
# settings title button), which compacts the databases; then, under a window manager, hides and
# shows the window many times. With trayer installed, the notification area is started first and
# waited for with selection_owner (built beside the tests).
# Usage: smoke.sh <program folder> [screenshot.png [selection_owner]]
set -euo pipefail
program_dir=${1:?program folder}
shot=${2:-}
selection_owner=${3:-}

work=$(mktemp -d)
pid=""
tray_pid=""
wm_pid=""
xvfb_pid=""
source "$(dirname "$0")/../support/private_x.sh"
trap 'end_private_x "$work" pid tray_pid wm_pid' EXIT
start_private_x "$work" 1280x800x24
cp -r "$program_dir" "$work/QmOrbel"
# Older builds kept a marker of a running program here; the start removes it.
echo "left by an older build" >"$work/QmOrbel/QmOrbel.run"
use_private_home "$work"
# The program's lock lies in the program folder.
lock="$work/QmOrbel/QmOrbel.lock"
# A lock file left by another computer (a program folder copied from a stick) stops nothing.
printf '4242\nQmOrbel\nfar-away-host\n' >"$lock"
# The program runs on the X server above, whatever platform the caller chose (CTest gives the unit
# tests offscreen).
export QT_QPA_PLATFORM=xcb

fail() {
    echo "smoke: $*" >&2
    exit 1
}

if command -v trayer >/dev/null; then
    [ -x "$selection_owner" ] || fail "selection_owner is needed to wait for the notification area (third argument)"
    trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 >"$work/trayer.log" 2>&1 &
    tray_pid=$!
    # The program looks for a notification area when it starts: trayer must hold it by then.
    tray_held() { kill -0 "$tray_pid" && "$selection_owner" _NET_SYSTEM_TRAY_S0; }
    wait_for 30 tray_held ||
        { cat "$work/trayer.log" >&2; fail "trayer did not take the notification area (_NET_SYSTEM_TRAY_S0 has no owner)"; }
fi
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
dragged() {
    eval "$(xdotool getwindowgeometry --shell "$win")"
    [ "$X" -eq $((x0 - 50)) ] && [ "$Y" -eq $((y0 + 30)) ]
}
wait_for 5 dragged || fail "dragging the title moved the window to $X,$Y (from $x0,$y0)"

# The settings title button's right click opens the tray menu; its exit item ends the program.
own_windows() { xdotool search --onlyvisible --class '^QmOrbel$' | wc -l; }
windows_before=$(own_windows)
menu_shown() { [ "$(own_windows)" -gt "$windows_before" ]; }
xdotool mousemove $((X + 878)) $((Y + 14)) click 3
wait_for 5 menu_shown || fail "the right click on the settings title button showed no menu"
xdotool key x
wait_for 20 bash -c "! kill -0 $pid" || fail "the exit item did not end the program"
wait "$pid" || fail "the program ended with an error"
[ -z "$tray_pid" ] || ! has_tray_icon || fail "the icon outlived the program"
[ ! -e "$work/QmOrbel/qmst.qdk" ] && [ ! -e "$work/QmOrbel/qmdt.qdk" ] || fail "compaction left a temporary file"
[ ! -e "$work/QmOrbel/QmOrbel.run" ] || fail "the marker of a running program that older builds kept is still there"
# Under a window manager (openbox), with the notification area, Alt+1 hides the window and shows
# it again: mapped, not minimised, on top and active, every time; also when it was minimised (by
# the window manager or by its own title button) before it was hidden.
with_window_manager() {
    command -v openbox >/dev/null || fail "openbox is not installed (tools/setup.sh installs it)"
    # The notification area stays: the window hides into it (hide_without_tray.sh covers a
    # desktop without one, where hiding minimises).
    [ -n "$tray_pid" ] || fail "trayer is not installed (tools/setup.sh installs it)"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wm_running() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]]; }
    wait_for 10 wm_running ||
        { cat "$work/openbox.log" >&2; fail "openbox did not start"; }

    rm -f "$work/QmOrbel/QmOrbel.lock"
    QT_QPA_PLATFORM=xcb "$work/QmOrbel/QmOrbel" >>"$work/out.log" 2>&1 &
    pid=$!
    wait_for 20 visible || { cat "$work/out.log" >&2; fail "no window under openbox"; }
    local win
    win=$(visible | head -1)

    # What the window manager says of the window, on one line.
    wm_state() {
        echo "$(xwininfo -id "$win" | grep 'Map State') |" \
            "$(xprop -id "$win" _NET_WM_STATE WM_STATE | tr -s '\t\n' ' ') |" \
            "$(xprop -root _NET_CLIENT_LIST_STACKING _NET_ACTIVE_WINDOW | tr -s '\t\n' ' ')"
    }
    # Not minimised, topmost of the managed windows and active.
    shown_normal() {
        local own root top active w
        own=$(xprop -id "$win" _NET_WM_STATE WM_STATE)
        [[ $own != *_NET_WM_STATE_HIDDEN* && $own == *"window state: Normal"* ]] || return 1
        root=$(xprop -root _NET_CLIENT_LIST_STACKING _NET_ACTIVE_WINDOW)
        # The topmost of the stacking list (bottom to top) but the notification area's dock.
        top=""
        for w in $(grep _NET_CLIENT_LIST_STACKING <<<"$root" | sed 's/.*# //; s/,//g'); do
            [[ $(xprop -id "$w" _NET_WM_WINDOW_TYPE) == *_NET_WM_WINDOW_TYPE_DOCK* ]] || top=$w
        done
        active=$(grep _NET_ACTIVE_WINDOW <<<"$root" | sed 's/.*# //')
        [ $((top)) -eq "$win" ] && [ $((active)) -eq "$win" ]
    }
    mapped() { [[ $(xwininfo -id "$win") == *"Map State: IsViewable"* ]]; }
    minimised() { [[ $(xprop -id "$win" WM_STATE) == *"window state: Iconic"* ]]; }
    withdrawn() { [[ $(xprop -id "$win" WM_STATE) != *"window state"* ]]; }
    # Alt+1 twice; then the window must be shown normally, and stay so.
    hide_and_show() { # hide_and_show <cycle name>
        xdotool key alt+1
        wait_for 5 withdrawn || fail "$1: Alt+1 did not hide the window ($(wm_state))"
        xdotool key alt+1
        wait_for 5 shown_normal || fail "$1: Alt+1 did not show the window normally ($(wm_state))"
        sleep 0.3
        shown_normal && mapped || fail "$1: the window did not stay shown normally ($(wm_state))"
    }

    wait_for 5 shown_normal || fail "the window was not shown normally under openbox ($(wm_state))"
    for ((cycle = 1; cycle <= 20; cycle++)); do
        hide_and_show "openbox, cycle $cycle"
    done
    for ((cycle = 1; cycle <= 4; cycle++)); do
        if ((cycle % 2)); then
            xdotool windowminimize "$win"
        else # the title bar's minimise button
            eval "$(xdotool getwindowgeometry --shell "$win")"
            xdotool mousemove $((X + 902)) $((Y + 14)) click 1
        fi
        wait_for 5 minimised || fail "openbox, minimise cycle $cycle: the window was not minimised ($(wm_state))"
        hide_and_show "openbox, minimise cycle $cycle"
    done

    kill "$pid"
    wait "$pid" 2>/dev/null || true
    kill "$wm_pid"
    wait "$wm_pid" 2>/dev/null || true
    wm_pid=""
}
with_window_manager

echo "smoke: 1 passed, 0 failed"
