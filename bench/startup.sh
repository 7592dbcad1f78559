#!/usr/bin/env bash
# Start-up time of the real program: from launching QmOrbel (from a temporary copy of a built
# program folder, under a private Xvfb with a notification area when trayer is there) to the
# first paint of its main window, as the program reports it with QM_REPORT_FIRST_PAINT set.
# Also gives the time until xdotool finds the visible window (polled every 10 ms, so it includes
# xdotool's own start). Prints every run and the medians. Run by hand:
#   bench/startup.sh <program folder> [runs, default 9]
set -euo pipefail
program_dir=${1:?program folder}
runs=${2:-9}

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

source "$(dirname "$0")/../tests/support/private_x.sh"
start_private_x "$work" 1280x800x24
cp -r "$program_dir" "$work/QmOrbel"
use_private_home "$work"
if command -v trayer >/dev/null; then
    trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
    tray_pid=$!
    sleep 0.5
fi

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
paint_ms=()
seen_ms=()
for ((r = 1; r <= runs; r++)); do
    rm -f "$work/QmOrbel/QmOrbel.lock" "$work/err.log"
    t0=$(date +%s%6N)
    QM_REPORT_FIRST_PAINT=1 "$work/QmOrbel/QmOrbel" 2>"$work/err.log" >/dev/null &
    pid=$!
    for ((i = 0; i < 2000; i++)); do
        xdotool search --onlyvisible --name '^Quillmoor$' >/dev/null 2>&1 && break
        sleep 0.01
    done
    t_seen=$(date +%s%6N)
    for ((i = 0; i < 500; i++)); do
        grep -q '^first-paint ' "$work/err.log" && break
        sleep 0.01
    done
    t_paint=$(sed -n 's/^first-paint \([0-9]*\)$/\1/p' "$work/err.log" | head -1)
    [ -n "$t_paint" ] || { cat "$work/err.log" >&2; echo "startup: no first paint" >&2; exit 1; }
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
    paint_ms+=("$(awk -v a="$t0" -v b="$t_paint" 'BEGIN { printf "%.1f", (b - a) / 1000 }')")
    seen_ms+=("$(awk -v a="$t0" -v b="$t_seen" 'BEGIN { printf "%.1f", (b - a) / 1000 }')")
    echo "run $r: first paint ${paint_ms[-1]} ms, window found ${seen_ms[-1]} ms"
done
echo "median of $runs runs: first paint $(printf '%s\n' "${paint_ms[@]}" | median) ms," \
    "window found $(printf '%s\n' "${seen_ms[@]}" | median) ms"
