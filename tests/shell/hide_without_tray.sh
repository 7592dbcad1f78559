#!/usr/bin/env bash
# The real program under openbox on a private Xvfb, first without a notification area: the title
# bar's hide button and the window manager's close (Alt+F4) minimise the window into the taskbar
# (iconified, not withdrawn) and the program runs on; Alt+1 and the window manager bring it back.
# Then a notification area starts (trayer): the next hide takes the window off the screen into it
# as always (withdrawn), the icon is there, and the icon's double-click brings the window back.
# When the area ends while the window is hidden in it, the window comes back minimised.
# Usage: hide_without_tray.sh <program folder>
set -euo pipefail
program_dir=${1:?program folder}

work=$(mktemp -d)
pid=""
tray_pid=""
wm_pid=""
xvfb_pid=""
source "$(dirname "$0")/../support/private_x.sh"
trap 'end_private_x "$work" pid tray_pid wm_pid' EXIT
start_private_x "$work" 1280x800x24
cp -r "$program_dir" "$work/QmOrbel"
use_private_home "$work"
export QT_QPA_PLATFORM=xcb

fail() {
    echo "hide_without_tray: $*" >&2
    [ -f "$work/out.log" ] && cat "$work/out.log" >&2
    exit 1
}
command -v openbox >/dev/null || fail "openbox is not installed (tools/setup.sh installs it)"
command -v trayer >/dev/null || fail "trayer is not installed (tools/setup.sh installs it)"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_running() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]]; }
wait_for 10 wm_running || fail "openbox did not start"

"$work/QmOrbel/QmOrbel" >"$work/out.log" 2>&1 &
pid=$!
visible() { xdotool search --onlyvisible --name '^Quillmoor$'; }
wait_for 20 visible || fail "no window"
win=$(visible | head -1)

state() { xprop -id "$win" WM_STATE _NET_WM_STATE | tr -s '\t\n' ' '; }
iconic() { [[ $(xprop -id "$win" WM_STATE) == *"window state: Iconic"* ]]; }
normal() { [[ $(xprop -id "$win" WM_STATE) == *"window state: Normal"* ]] && [[ $(xwininfo -id "$win") == *"IsViewable"* ]]; }
withdrawn() { [[ $(xprop -id "$win" WM_STATE) != *"window state"* ]]; }
alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended"; }
# The program's visible windows other than its main window: its icon in the notification area.
tray_icon() {
    for w in $(xdotool search --onlyvisible --class '^QmOrbel$'); do
        [ "$(xdotool getwindowname "$w")" != Quillmoor ] && echo "$w"
    done
    return 0
}
has_tray_icon() { [ -n "$(tray_icon)" ]; }
click_hide() { # the title bar's rightmost button
    eval "$(xdotool getwindowgeometry --shell "$win")"
    xdotool mousemove $((X + 926)) $((Y + 14)) click 1
}

wait_for 10 normal || fail "the window is not shown normally ($(state))"
sleep 1 # the start finishes after the first picture: the icon is offered, no area takes it

# No notification area: hiding minimises.
click_hide
wait_for 5 iconic || fail "the hide button did not minimise the window ($(state))"
sleep 0.5
iconic || fail "the window did not stay minimised ($(state))"
alive
xdotool key alt+1
wait_for 5 normal || fail "Alt+1 did not bring the minimised window back ($(state))"

xdotool windowactivate --sync "$win" key alt+F4
wait_for 5 iconic || fail "the window manager's close did not minimise the window ($(state))"
alive
xdotool windowactivate "$win" # as a click on its taskbar entry
wait_for 5 normal || fail "the window did not come back from the taskbar ($(state))"
has_tray_icon && fail "an icon without a notification area"

# A notification area starts: from the next hide on, the window goes into it.
trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
tray_pid=$!
tray_owned() { [[ $(xwininfo -root -tree) == *"trayer"* ]]; }
wait_for 10 tray_owned || fail "trayer did not start"
sleep 1
click_hide
wait_for 5 withdrawn || fail "with a notification area the hide button did not hide the window ($(state))"
alive
wait_for 10 has_tray_icon || fail "no icon in the notification area that started"
icon=$(tray_icon | head -1)
eval "$(xdotool getwindowgeometry --shell "$icon")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click --repeat 2 --delay 80 1
wait_for 5 normal || fail "double-clicking the icon did not bring the window back ($(state))"

# The notification area ends while the window is hidden in it: the window comes back minimised,
# into the taskbar. An area that starts again takes the icon, and the next hide goes into it.
click_hide
wait_for 5 withdrawn || fail "the hide button did not hide the window into the notification area ($(state))"
kill "$tray_pid"
wait "$tray_pid" 2>/dev/null || true
tray_pid=""
wait_for 10 iconic || fail "the notification area ended and the window hidden in it stayed out of reach ($(state))"
alive
xdotool windowactivate "$win"
wait_for 5 normal || fail "the window did not come back from the taskbar after the area ended ($(state))"
trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
tray_pid=$!
wait_for 10 tray_owned || fail "trayer did not start again"
wait_for 10 has_tray_icon || fail "the icon did not come back into the area that started again"
click_hide
wait_for 5 withdrawn || fail "the hide button did not hide the window into the area that started again ($(state))"
alive

kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
echo "hide_without_tray: passed"
