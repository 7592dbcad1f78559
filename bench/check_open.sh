#!/usr/bin/env bash
# The diary's first open in the real program on a cold page cache, while the database check that
# follows the start is reading, against the same open with no check running. See README.md.
#
#   bench/check_open.sh <screen_change> <runs> <program folder>
#
# Each run has two starts of the program in the folder (under a private Xvfb with a notification
# area when trayer is there), one of each kind, in turn:
#  - during: the record of the last finished check (CHECKED, default QmOrbel.checked) is removed,
#    so the check is due; the page cache is dropped and the program started; once its first paint
#    is through, the script waits until the program reads the disk (the check has begun: 32 MB read
#    since the first paint, in /proc/<pid>/io), as it does when the user has left it alone;
#  - alone: the record of a finished check is put back (when the build writes one), the page cache
#    dropped and the program started; the script waits until the program has read nothing for 2 s
#    (a check the build runs anyway is over).
# Then, in both, the page cache is dropped once more (what the start and the check read so far is
# not left to help the open) and the user opens the diary: a click on its panel button (xdotool),
# timed by screen_change until the left column of the panel area (the diary's list) has painted
# and stayed unchanged for 0.5 s. The click is input to the program, as a user's is. Each run ends with 退出 from the
# tray menu. The page cache is dropped through /proc/sys/vm/drop_caches: run as root.
# Before the runs, one start lets a check finish (up to CHECK_WAIT seconds, default 60) so that
# the record of a finished check can be kept for the runs without one.
# Prints every run and the median and best of each kind, with the load average.
set -euo pipefail
(($# == 3)) || { echo "usage: bench/check_open.sh <screen_change> <runs> <program folder>" >&2; exit 2; }
screen_change=$(realpath "$1")
runs=$2
folder=$(cd "$3" && pwd -P)
checked=${CHECKED:-QmOrbel.checked}
check_wait=${CHECK_WAIT:-60}
if [ "$(id -u)" != 0 ] || ! [ -w /proc/sys/vm/drop_caches ]; then
    echo "check_open: the page cache is dropped through /proc/sys/vm/drop_caches, which needs root" >&2
    exit 2
fi

work=$(mktemp -d)
pid=""
tray_pid=""
xvfb_pid=""
source "$(dirname "$0")/../tests/support/private_x.sh"
trap 'end_private_x "$work" pid tray_pid' EXIT
start_private_x "$work" 1280x800x24
use_private_home "$work"
export QT_QPA_PLATFORM=xcb
if command -v trayer >/dev/null; then
    trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
    tray_pid=$!
    sleep 0.5
fi

fail() {
    echo "check_open: $*" >&2
    exit 1
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
best() { sort -n | head -1; }
visible() { xdotool search --onlyvisible --name '^Quillmoor$'; }
read_bytes() { awk '/^read_bytes:/ { print $2 }' "/proc/$pid/io"; }
mb() { awk -v b="$1" 'BEGIN { printf "%.0f", b / 1048576 }'; }

# The page cache dropped; checked when nothing reads the journal (no program running).
drop_cache() {
    local resident
    sync
    echo 3 >/proc/sys/vm/drop_caches
    [ -z "$pid" ] || return 0
    resident=$(fincore --noheadings --bytes --output RES "$folder/msjt60.dll" | tr -d ' ')
    [ "$resident" = 0 ] || fail "the page cache was not dropped: $resident bytes of the journal are still in it"
}

# Starts the program and waits for its first paint; sets pid and win.
start_program() {
    QM_REPORT_FIRST_PAINT=1 "$folder/QmOrbel" 2>"$work/err.log" >/dev/null &
    pid=$!
    for ((i = 0; i < 6000; i++)); do
        grep -q '^first-paint ' "$work/err.log" && break
        sleep 0.01
    done
    grep -q '^first-paint ' "$work/err.log" || { cat "$work/err.log" >&2; fail "no first paint"; }
    win=$(visible | head -1)
    [ -n "$win" ] || fail "no window"
}

# 退出 from the tray menu, opened from the settings title button.
exit_program() {
    eval "$(xdotool getwindowgeometry --shell "$win")"
    xdotool mousemove $((X + 878)) $((Y + 14)) click 3
    sleep 0.5
    xdotool key x
    wait "$pid" || fail "the program ended with an error"
    pid=""
}

# The program's reads since <bytes>, polled every 50 ms until they reach 32 MB (the check has
# begun); prints the seconds waited. Fails after CHECK_WAIT seconds.
wait_for_check() {
    local from=$1
    for ((i = 0; i < check_wait * 20; i++)); do
        if (($(read_bytes) - from >= 32 * 1048576)); then
            awk -v n="$i" 'BEGIN { printf "%.1f", n / 20 }'
            return 0
        fi
        sleep 0.05
    done
    fail "the program read no 32 MB within $check_wait s of its first paint: no check ran"
}

# Until the program has read nothing for 2 s (up to 5 minutes).
wait_for_quiet() {
    local last now quiet=0
    last=$(read_bytes)
    for ((i = 0; i < 3000; i++)); do
        sleep 0.1
        now=$(read_bytes)
        if ((now == last)); then
            ((++quiet < 20)) || return 0
        else
            quiet=0
            last=$now
        fi
    done
    fail "the program kept reading for 5 minutes"
}

# run_once <during|alone>
run_once() {
    local kind=$1 from waited="" line before
    if [ "$kind" = during ]; then
        rm -f "$folder/$checked"
    elif [ -e "$work/checked" ]; then
        cp "$work/checked" "$folder/$checked"
    fi
    drop_cache
    start_program
    from=$(read_bytes)
    if [ "$kind" = during ]; then
        waited=$(wait_for_check "$from")
    else
        wait_for_quiet
    fi
    drop_cache
    eval "$(xdotool getwindowgeometry --shell "$win")"
    before=$(read_bytes)
    # The left column of the panel area (the home panel's still pictures, the diary's list; the
    # home panel's clock, which ticks, lies outside it); the diary's button in the row of panel
    # buttons.
    line=$("$screen_change" "$win" 62 120 160 380 500 30000 -- \
        xdotool mousemove $((X + 364)) $((Y + 92)) click 1) || fail "the diary did not open"
    echo "$line" | sed -n 's/.*settled_ms=\([0-9.]*\).*/\1/p' >>"$work/$kind.settled"
    echo "$line" | sed -n 's/.*first_change_ms=\([0-9.]*\).*/\1/p' >>"$work/$kind.first"
    echo "  $kind: $line program_read_mb=$(mb $(($(read_bytes) - before)))${waited:+ check_began_s=$waited}"
    exit_program
}

echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
rm -f "$folder/$checked"
start_program
for ((i = 0; i < check_wait * 10; i++)); do
    [ -e "$folder/$checked" ] && break
    sleep 0.1
done
if [ -e "$folder/$checked" ]; then
    cp "$folder/$checked" "$work/checked"
else
    echo "no $checked after $check_wait s: the runs without a check wait until the program reads nothing"
fi
exit_program

for ((r = 1; r <= runs; r++)); do
    echo "run $r"
    run_once during
    run_once alone
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "the diary's first open on a cold cache, $folder, median / best of $runs, ms (until the panel settled):"
for kind in alone during; do
    printf '  %-8s %8s / %-8s (first change %s / %s)\n' "$kind" "$(median <"$work/$kind.settled")" \
        "$(best <"$work/$kind.settled")" "$(median <"$work/$kind.first")" "$(best <"$work/$kind.first")"
done
awk -v a="$(median <"$work/alone.settled")" -v d="$(median <"$work/during.settled")" \
    'BEGIN { printf "  during / alone by the medians: %.2f\n", d / a }'
