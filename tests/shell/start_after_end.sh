#!/usr/bin/env bash
# The start after a run that ended without its exit: by SIGTERM (what a logout or a shutdown
# sends) and by kill -9. Its window comes first: nothing is read through before it, and a journal
# database with broken pages (its header and schema whole) is found by the check after the first
# paint, once the user leaves the program alone, and told then in a "错误" box. The standard error
# tells the order: the first paint ("first-paint", QM_REPORT_FIRST_PAINT=1) before the check.
# Usage: start_after_end.sh <program folder>
set -euo pipefail
program_dir=${1:?program folder}

work=$(mktemp -d)
pid=""
xvfb_pid=""
source "$(dirname "$0")/../support/private_x.sh"
trap 'end_private_x "$work" pid' EXIT
start_private_x "$work" 1280x800x24
use_private_home "$work"
export QT_QPA_PLATFORM=xcb QM_REPORT_FIRST_PAINT=1

fail() {
    echo "start_after_end: $*" >&2
    exit 1
}
window() { xdotool search --onlyvisible --name '^Quillmoor$'; }
error_box() { xdotool search --onlyvisible --name '^错误$'; }

for signal in TERM KILL; do
    folder="$work/$signal"
    log="$work/$signal.log"
    cp -r "$program_dir" "$folder"
    "$folder/QmOrbel" >"$work/before.log" 2>&1 &
    pid=$!
    wait_for 20 window || { cat "$work/before.log" >&2; fail "no window"; }
    kill "-$signal" "$pid"
    wait "$pid" 2>/dev/null || true
    # On a loaded machine the first run may have lived past its idle time and finished the day's
    # check of the still healthy databases; the start below is to find the broken pages, so the
    # day's date goes.
    rm -f "$folder/QmOrbel.checked"
    # Pages 2 and 3 of the journal database overwritten.
    head -c 8192 /dev/zero | tr '\0' x | dd of="$folder/msjt60.dll" bs=4096 seek=1 conv=notrunc status=none

    "$folder/QmOrbel" >"$log" 2>&1 &
    pid=$!
    wait_for 20 window || { cat "$log" >&2; fail "after SIG$signal: no window (a box before it?)"; }
    wait_for 60 error_box || { cat "$log" >&2; fail "after SIG$signal: the broken pages were never told"; }
    window >/dev/null || fail "after SIG$signal: the window went"
    ! grep -q 'through before the window' "$log" || { cat "$log" >&2; fail "after SIG$signal: read through before the window"; }
    painted=$(grep -n '^first-paint ' "$log" | head -1 | cut -d: -f1)
    checked=$(grep -n 'checking .*msjt60.dll.* after the first paint' "$log" | head -1 | cut -d: -f1)
    [ -n "$painted" ] && [ -n "$checked" ] && [ "$painted" -lt "$checked" ] ||
        { cat "$log" >&2; fail "after SIG$signal: the check did not follow the first paint"; }
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
done
