#!/usr/bin/env bash
# The colour picker on a private Xvfb (1024 x 768, no window manager, then openbox):
# - the test host: the picker's window with real X11 reading beside known colours;
# - the real Tools/Pickhue of a built program folder, beside the host's colour window: 137 x 34,
#   centred, on top and off the taskbar by its window properties, its product data, a sampled
#   colour in its swatch (a pixel of a screenshot), moved when dragged by its body (by itself on
#   the bare server, by the window manager under openbox), a second window on a second start, and
#   the end on a click on 退出.
# Usage: picker_x11.sh <test host> <program folder> [screenshot.png]
set -euo pipefail
host=${1:?test host}
program_dir=${2:?program folder}
shot=${3:-}
picker="$program_dir/Tools/Pickhue"

work=$(mktemp -d)
pid=""
second_pid=""
colours_pid=""
wm_pid=""
xvfb_pid=""
source "$(dirname "$0")/../support/private_x.sh"
trap 'end_private_x "$work" pid second_pid colours_pid wm_pid' EXIT
start_private_x "$work" 1024x768x24
use_private_home "$work"
export QT_QPA_PLATFORM=xcb

fail() {
    echo "picker_x11: $*" >&2
    exit 1
}
pickers() { xdotool search --onlyvisible --name '^Chromelle\(Orbel\)$' 2>/dev/null || true; }
count_is() { [ "$(pickers | wc -l)" -eq "$1" ]; }
ended() { ! kill -0 "$1" 2>/dev/null; }
# The colour of one screen pixel, as rrggbb.
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | head -1 | tr A-F a-f; }

# 1. The window with real X11 reading.
"$host" || fail "the test host failed"

# 2. The real program, beside the colour window: blocks of 60 x 60 at (300, 290), red first.
"$host" colours >"$work/colours.log" 2>&1 &
colours_pid=$!
wait_for 10 xdotool search --onlyvisible --name '^colours$' || fail "no colour window"

# Its product data, in the executable's own section.
product=$(objcopy --dump-section pickhue_product=/dev/stdout "$picker" /dev/null | tr '\0' '\n')
for line in "ProductName=Chromelle 2.0" "FileDescription=屏幕取色器 2.0版" "CompanyName=Tamsel" \
    "FileVersion=2.00" "ProductVersion=2.00"; do
    grep -qxF "$line" <<<"$product" || fail "product data lack \"$line\""
done

"$picker" >"$work/picker.log" 2>&1 &
pid=$!
wait_for 10 count_is 1 || { cat "$work/picker.log" >&2; fail "no window titled Chromelle(Orbel)"; }
win=$(pickers | head -1)
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -eq 137 ] && [ "$HEIGHT" -eq 34 ] || fail "the window is ${WIDTH}x$HEIGHT"
[ "$X" -eq $(((1024 - 137) / 2)) ] && [ "$Y" -eq $(((768 - 34) / 2)) ] || fail "the window is not centred: $X,$Y"
state=$(xprop -id "$win" _NET_WM_STATE)
[[ $state == *_NET_WM_STATE_ABOVE* ]] || fail "the window is not kept on top: $state"
[[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "the window asks for a taskbar entry: $state"
[[ $(xprop -id "$win" _MOTIF_WM_HINTS) == *"0x2, 0x1, 0x0"* ]] || fail "the window asks for a frame"
[[ $(xprop -id "$win" _NET_WM_ICON) == *"Icon (32 x 32)"* ]] || fail "the window has no icon"

# The swatch shows the colour under the pointer (the red block), in the screenshot too.
xdotool mousemove 330 320
sleep 0.4
[ "$(pixel $((X + 8)) $((Y + 16)))" = ff0000 ] || fail "the swatch shows $(pixel $((X + 8)) $((Y + 16))), not red"
if [ -n "$shot" ]; then
    # The picker under the colours, showing the third block's (green) with the pointer on it.
    xdotool mousemove 450 320
    sleep 0.4
    import -window root -crop 340x150+280+270 +repage "${shot%.png}_colours.png"
    import -window root "$shot"
fi

# Dragged by its body (the white panel takes no mouse input), the window follows the mouse.
xdotool mousemove $((X + 60)) $((Y + 8)) mousedown 1
for step in 1 2 3 4 5; do
    xdotool mousemove $((X + 60 - 20 * step)) $((Y + 8 + 10 * step))
    sleep 0.05
done
xdotool mouseup 1
sleep 0.3
x0=$X y0=$Y
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$X" -eq $((x0 - 100)) ] && [ "$Y" -eq $((y0 + 50)) ] || fail "dragging moved the window to $X,$Y (from $x0,$y0)"
# A right press and move does nothing.
xdotool mousemove $((X + 60)) $((Y + 8)) mousedown 3 mousemove $((X + 90)) $((Y + 30)) mouseup 3
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$X" -eq $((x0 - 100)) ] && [ "$Y" -eq $((y0 + 50)) ] || fail "a right drag moved the window"

# A second start opens a second window, centred; its 退出 ends only that one.
"$picker" >"$work/second.log" 2>&1 &
second_pid=$!
wait_for 10 count_is 2 || fail "a second start opened no second window"
second=$(pickers | grep -vx "$win" | head -1)
eval "$(xdotool getwindowgeometry --shell "$second")"
[ "$X" -eq $(((1024 - 137) / 2)) ] || fail "the second window is not centred"
xdotool mousemove $((X + 116)) $((Y + 25)) click 1
wait_for 5 ended "$second_pid" || fail "退出 did not end the second copy"
wait "$second_pid" || fail "the second copy ended with an error"
second_pid=""
kill -0 "$pid" || fail "the first copy ended too"

# Under a window manager the window manager moves it.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_running() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]]; }
wait_for 10 wm_running || { cat "$work/openbox.log" >&2; fail "openbox did not start"; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$win")"
x0=$X y0=$Y
xdotool mousemove $((X + 60)) $((Y + 8)) mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove $((X + 60 + 10 * step)) $((Y + 8 + 10 * step))
    sleep 0.1
done
xdotool mouseup 1
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$X" -ne "$x0" ] || [ "$Y" -ne "$y0" ] || fail "under openbox dragging did not move the window"
[[ $(xprop -id "$win" _NET_WM_STATE) == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
    fail "under openbox the window has a taskbar entry"

# 退出 ends the program at once, without a question; the hover face shows first.
xdotool mousemove $((X + 116)) $((Y + 25))
sleep 0.3
xdotool click 1
wait_for 5 ended "$pid" || fail "退出 did not end the program"
wait "$pid" || fail "the program ended with an error"
pid=""
echo "picker_x11: passed"
