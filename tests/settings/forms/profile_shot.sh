#!/usr/bin/env bash
# Starts the real program from a temporary copy of a built program folder under Xvfb with an
# InitialPassword of its own in QmOrbel.ini, opens the settings panel's user-information page and
# takes pictures of the lock cover, of the profile filled in and saved, of a note written in bold
# and saved, and of the password page; checks that the cover shows the configured password and
# that the note reached the database.
# Usage: profile_shot.sh <program folder> <folder for the pictures>
set -euo pipefail
program_dir=${1:?program folder}
out=${2:?folder for the pictures}

work=$(mktemp -d)
pid=""
xvfb_pid=""
source "$(dirname "$0")/../../support/private_x.sh"
trap 'end_private_x "$work" pid' EXIT
start_private_x "$work" 1280x800x24
cp -r "$program_dir" "$work/QmOrbel"
use_private_home "$work"
export QT_QPA_PLATFORM=xcb
mkdir -p "$out"
printf '[General]\nInitialPassword=135790\n' >"$work/QmOrbel/QmOrbel.ini"

fail() {
    echo "profile_shot: $*" >&2
    exit 1
}
visible() { xdotool search --onlyvisible --name '^Quillmoor$'; }
shot() { import -window root -crop "941x562+$X+$Y" "$out/$1.png"; }
# Clicks and keys reach the program in the order they are sent; a key meant for a message box
# waits until the box has the keyboard. A click is given a moment for the work it leaves for later
# (a box it focuses selects its text on the next turn of the event loop), which shows nowhere.
# click <x> <y> on the settings pages (page coordinates)
click() {
    xdotool mousemove $((page_x + $1)) $((page_y + $2)) click 1
    sleep 0.3
}
tab() { # tab <i>: tab i of the panel's left column
    local i=$1 row=$((($1 + 1) / 2)) tx
    if [ "$i" -eq 0 ]; then tx=63; elif [ $((i % 2)) -eq 1 ]; then tx=24; else tx=103; fi
    xdotool mousemove $((panel_x + tx + 37)) $((panel_y + 128 + row * 30 + 12)) click 1
    sleep 0.4
}
type_text() {
    xdotool type --delay 30 "$1"
}
box_window() { xdotool search --onlyvisible --name "^$1\$" | head -1; }
box_has_keys() { # box_has_keys <title>: a message box of that title is shown and has the keyboard
    local box
    box=$(box_window "$1")
    [ -n "$box" ] && [ "$(xdotool getwindowfocus)" = "$box" ]
}
# box_ready <title>: waits until a message box of that title has the keyboard; sets box
box_ready() {
    wait_for 10 box_has_keys "$1" ||
        fail "no message box \"$1\" with the keyboard (shown: $(xdotool search --onlyvisible --name . getwindowname %@ | tr '\n' '|'))"
    box=$(box_window "$1")
}
answer() { # answer <title> <key>: the key to the message box of that title; waits until it is gone
    box_ready "$1"
    xdotool key "$2"
    wait_for 10 bash -c "! xdotool search --onlyvisible --name '^$1\$' | grep -qx '$box'" ||
        fail "the message box \"$1\" stayed after $2"
}
login() { # the cover's box, the password, Enter
    click 240 136
    type_text "$1"
    xdotool key Return
}

"$work/QmOrbel/QmOrbel" >"$work/out.log" 2>&1 &
pid=$!
wait_for 20 visible || { cat "$work/out.log" >&2; fail "no window"; }
sleep 1
win=$(visible | head -1)
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove $((X + 878)) $((Y + 14)) click 1 # the settings panel
sleep 0.5
panel_x=$((X + 62))
panel_y=$((Y + 120))
page_x=$((panel_x + 202))
page_y=$panel_y

tab 4
shot settings_cover
login 806179 # the built-in default no longer opens it
answer 错误 Return # "密码不正确！"
login 135790

# The profile: name, the second avatar, sex, telephone, messenger, birthday; then save.
click 175 53
type_text "张三丰"
click 175 83
xdotool key Down Return
sleep 0.3
click 175 113
xdotool key Down Return
sleep 0.3
click 175 143
type_text "010-62345678"
click 175 173
type_text "12345678"
click 175 203
type_text "1990ab0315"
click 400 350 # save
box_ready 提示
shot settings_profile_saved
answer 提示 Return # "保存成功！"
sleep 0.3
shot settings_profile

# The notes: "Importance", tab B, a bold red line and a plain one; save with Yes.
click 393 13
click 44 43
click 200 180
xdotool key ctrl+a
click 168 68 # bold
click 288 68 # the first colour swatch (red)
type_text "Bank: 6222 0000 1111"
xdotool key Return
click 168 68
type_text "Remember the safe."
click 400 350
answer 重要提示 Return # Yes
answer 提示 Return # "保存成功！"
sleep 0.3
shot settings_note
rows=$(sqlite3 "$work/QmOrbel/msdao64.dll" "SELECT id FROM XinXiang WHERE id BETWEEN 25 AND 30 AND xtext <> ''" 2>/dev/null || true)
[ -z "$(command -v sqlite3)" ] || [ "$rows" = "26" ] || fail "note B not stored alone (rows: $rows)"

tab 5
login 135790
sleep 0.5
shot settings_passwords
kill -0 "$pid" || fail "the program ended"
echo "profile_shot: pictures in $out"
