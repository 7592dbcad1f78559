#!/usr/bin/env bash
# One copy of a program folder runs at a time, and a start is never lost. Under Xvfb, in a program
# folder filled by qmfill whose journal has free pages (so 退出 compacts it):
#  - beside a copy that runs on, a start ends at once with status 0 and no window, also from
#    another home and run-time folder (the lock lies in the program folder);
#  - 退出 from the tray menu takes the windows off the screen, and the copy is stopped there
#    (kill -STOP) while it compacts: a start then waits, with no window and no work, and a third
#    start ends at once; once the first copy has finished its exit and ended, the waiting copy
#    shows its window, and both databases pass their integrity check, the journal compacted.
# Usage: start_during_exit.sh <program folder> <qmfill>
set -euo pipefail
program_dir=${1:?program folder}
qmfill=${2:?qmfill}

work=$(mktemp -d)
pid=""
second=""
xvfb_pid=""
source "$(dirname "$0")/../support/private_x.sh"
# A stopped copy takes its SIGTERM only once it goes on.
trap '[ -z "$pid" ] || kill -CONT "$pid" 2>/dev/null; end_private_x "$work" pid second' EXIT
start_private_x "$work" 1280x800x24
use_private_home "$work"
export QT_QPA_PLATFORM=xcb

fail() {
    echo "start_during_exit: $*" >&2
    for log in "$work"/*.log; do
        echo "--- $log" >&2
        cat "$log" >&2
    done
    exit 1
}
visible() { xdotool search --onlyvisible --name '^Quillmoor$'; }
windows() { visible 2>/dev/null | wc -l; }
# Running (a child that has ended stays a zombie until it is waited for).
alive() { [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
free_share() { sqlite3 "$1" 'SELECT freelist_count * 100 / page_count FROM pragma_freelist_count, pragma_page_count'; }

folder="$work/QmOrbel"
"$qmfill" --rows 10000 "$program_dir" "$folder" >"$work/qmfill.log" 2>&1 || fail "qmfill failed"
# Free pages in the journal of about 15 % of it, as deleted entries leave them.
journal="$folder/msjt60.dll"
blobs=$(($(stat -c %s "$journal") * 15 / 100 / 65536 + 1))
sqlite3 "$journal" "CREATE TABLE freed(b BLOB);
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $blobs)
    INSERT INTO freed SELECT randomblob(65536) FROM n;
    DROP TABLE freed;"
(($(free_share "$journal") >= 10)) || fail "the journal has too few free pages to be compacted"

"$folder/QmOrbel" >"$work/first.log" 2>&1 &
pid=$!
wait_for 30 visible || fail "no window"

# Beside a copy that runs on: at once, status 0, no window; from this session and from another.
mkdir -p "$work/home2" "$work/run2"
chmod 700 "$work/run2"
for session in this other; do
    status=0
    if [ "$session" = this ]; then
        timeout 20 "$folder/QmOrbel" >"$work/beside.log" 2>&1 || status=$?
    else
        HOME="$work/home2" XDG_CONFIG_HOME="$work/home2/.config" XDG_RUNTIME_DIR="$work/run2" \
            timeout 20 "$folder/QmOrbel" >"$work/beside.log" 2>&1 || status=$?
    fi
    ((status == 0)) || fail "a copy started beside a running one ($session session) ended with status $status"
    (($(windows) == 1)) || fail "a copy started beside a running one ($session session) showed a window"
done

# 退出 from the tray menu (opened by a right click on the settings title button).
win=$(visible | head -1)
eval "$(xdotool getwindowgeometry --shell "$win")"
menu_shown() { (($(xdotool search --onlyvisible --class '^QmOrbel$' | wc -l) > 1)); }
xdotool mousemove $((X + 878)) $((Y + 14)) click 3
wait_for 5 menu_shown || fail "the right click on the settings title button showed no menu"
xdotool key x
# Its windows gone, the copy is held where it is: in its compaction.
for ((i = 0; i < 3000; i++)); do
    visible >/dev/null 2>&1 || break
done
visible >/dev/null 2>&1 && fail "the windows did not go"
kill -STOP "$pid" 2>/dev/null
stopped() { grep -q '^State:[[:space:]]*T' "/proc/$pid/status"; }
wait_for 5 stopped ||
    fail "the exit ended before it could be held (the compaction was too short): $(grep State "/proc/$pid/status")"

# A start now waits: it runs on, without a window and without work, while a third start ends.
"$folder/QmOrbel" >"$work/second.log" 2>&1 &
second=$!
waits_or_ended() { grep -q 'waiting until it has ended' "$work/second.log" || ! alive "$second"; }
wait_for 30 waits_or_ended || fail "the copy started during the exit neither waits nor ended"
alive "$second" || {
    wait "$second" && status=0 || status=$?
    second=""
    fail "a copy started during the exit ended (status $status)"
}
(($(windows) == 0)) || fail "a window showed during the exit"
ticks=$(cpu_ticks "$second")
sleep 1
(($(cpu_ticks "$second") - ticks <= 5)) || fail "the waiting copy works while it waits"
status=0
timeout 20 "$folder/QmOrbel" >"$work/third.log" 2>&1 || status=$?
((status == 0)) || fail "a third copy started during the exit ended with status $status"
(($(windows) == 0)) || fail "a third copy started during the exit showed a window"
alive "$second" || fail "the waiting copy ended"

# The first copy goes on and ends; only then the waiting copy's window comes.
kill -CONT "$pid"
for ((i = 0; i < 1200; i++)); do
    alive "$pid" || break
    if (($(windows) > 0)) && alive "$pid"; then
        fail "the waiting copy showed its window before the first copy had ended"
    fi
    sleep 0.05
done
alive "$pid" && fail "the exiting copy did not end"
status=0
wait "$pid" || status=$?
pid=""
((status == 0)) || fail "the exiting copy ended with status $status"
wait_for 30 visible || fail "the waiting copy showed no window after the first copy had ended"
alive "$second" || fail "the waiting copy ended"
kill "$second"
wait "$second" 2>/dev/null || true
second=""

for db in msdao64.dll msjt60.dll; do
    [ "$(sqlite3 "$folder/$db" 'PRAGMA integrity_check')" = ok ] || fail "$db fails its integrity check"
done
(($(free_share "$journal") < 10)) || fail "the exit did not compact the journal"
[ ! -e "$folder/qmst.qdk" ] && [ ! -e "$folder/qmdt.qdk" ] || fail "a temporary copy was left"
echo "start_during_exit: passed"
