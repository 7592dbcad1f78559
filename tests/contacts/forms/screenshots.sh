#!/usr/bin/env bash
# Pictures of the address book under a private X server: the panel's card, table view and editor
# from its host, then the real program from the same filled program folder with the address book
# docked (panel button 4 clicked).
#   tests/contacts/forms/screenshots.sh BUILD_DIR [OUT_DIR]
set -euo pipefail
build=$(cd "${1:?usage: screenshots.sh BUILD_DIR [OUT_DIR]}" && pwd)
out=$(mkdir -p "${2:-contacts-screenshots}" && cd "${2:-contacts-screenshots}" && pwd)
work=$(mktemp -d)
pid=""
xvfb_pid=""
source "$(dirname "$0")/../../support/private_x.sh"
trap 'end_private_x "$work" pid' EXIT
start_private_x "$work" 1280x800x24
use_private_home "$work"
export QT_QPA_PLATFORM=xcb

"$build/tests/contacts/forms/contacts_host" --program-dir "$build/QmOrbel" --work-dir "$work" --out-dir "$out"

"$work/QmOrbel/QmOrbel" >"$work/out.log" 2>&1 &
pid=$!
window=""
for ((i = 0; i < 200; i++)); do
    window=$(xdotool search --onlyvisible --name '^Quillmoor$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { cat "$work/out.log" >&2; echo "screenshots: no main window" >&2; exit 1; }
sleep 1
# Panel button 4 (通讯录): the button strip lies at (264, 82) of the window, button 4 at x 272.
xdotool mousemove --window "$window" 568 92
sleep 0.3
xdotool click 1
sleep 1
# The second name of the list (林小雨, with a photo and a leap-month birthday).
xdotool mousemove --window "$window" 90 193
xdotool click 1
sleep 0.5
import -window "$window" "$out/contacts_main_window.png"
echo "saved $out/contacts_card.png, contacts_table.png, contacts_editor.png, contacts_main_window.png"
