#!/usr/bin/env bash
# Start-up to the window and exit with nothing changed, for program folders of different data
# sizes (made by qmfill, see README.md). Each folder is started in turn, run for run, so all see
# the same load of a shared machine; the program runs in the folder itself (the folders are
# benchmark copies). Under a private Xvfb with a notification area when trayer is there.
# Per run and folder:
#  - start: from launching QmOrbel to the first paint of its main window, as the program reports
#    it (QM_REPORT_FIRST_PAINT), and to xdotool finding the visible window (polled every 10 ms);
#  - exit: the program is left alone for EXIT_AFTER seconds (default 3), its tray menu is opened
#    from the settings title button (right click), and the time runs from the key of its exit
#    item (xdotool, whose own start is included) until the process has ended.
# After every exit the two databases must pass PRAGMA integrity_check, no temporary copy may be
# left and the marker of a running program must be gone, or the script stops. With
# START_UNFINISHED=1 that marker is put in place before each start, as a crash leaves it: the
# start then reads both databases through before the window. One start and exit
# per folder before the measured ones warm the caches; it is not counted. Prints every run and
# the median and best of each figure per folder.
# Run by hand:
#   bench/start_exit.sh [runs, default 7] <program folder>...
set -euo pipefail
runs=7
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
    runs=$1
    shift
fi
(($# > 0)) || { echo "usage: bench/start_exit.sh [runs] <program folder>..." >&2; exit 2; }
folders=()
for f in "$@"; do folders+=("$(cd "$f" && pwd -P)"); done
exit_after=${EXIT_AFTER:-3}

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
    echo "start_exit: $*" >&2
    exit 1
}
now_us() { date +%s%6N; }
ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f\n", (b - a) / 1000 }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
best() { sort -n | head -1; }
visible() { xdotool search --onlyvisible --name '^Quillmoor$'; }

# run_once <folder> <results folder, or empty for a warm-up run>
run_once() {
    local folder=$1 results=$2 t0 t_seen t_paint t_exit t_end win db
    if [ -n "${START_UNFINISHED:-}" ]; then
        echo "left by a run that did not finish its exit" >"$folder/QmOrbel.run"
    else
        [ ! -e "$folder/QmOrbel.run" ] || fail "$folder: a marker of an unfinished exit lies there; remove it first"
    fi
    t0=$(now_us)
    QM_REPORT_FIRST_PAINT=1 "$folder/QmOrbel" 2>"$work/err.log" >/dev/null &
    pid=$!
    for ((i = 0; i < 6000; i++)); do
        visible >/dev/null 2>&1 && break
        sleep 0.01
    done
    t_seen=$(now_us)
    for ((i = 0; i < 500; i++)); do
        grep -q '^first-paint ' "$work/err.log" && break
        sleep 0.01
    done
    t_paint=$(sed -n 's/^first-paint \([0-9]*\)$/\1/p' "$work/err.log" | head -1)
    [ -n "$t_paint" ] || { cat "$work/err.log" >&2; fail "no first paint"; }

    sleep "$exit_after"
    win=$(visible | head -1)
    [ -n "$win" ] || fail "the window went away"
    eval "$(xdotool getwindowgeometry --shell "$win")"
    xdotool mousemove $((X + 878)) $((Y + 14)) click 3
    sleep 0.5
    t_exit=$(now_us)
    xdotool key x
    wait "$pid" || fail "the program ended with an error"
    t_end=$(now_us)
    pid=""

    for db in msdao64.dll msjt60.dll; do
        [ "$(sqlite3 "$folder/$db" 'PRAGMA integrity_check')" = ok ] || fail "$folder/$db fails its integrity check"
    done
    [ ! -e "$folder/qmst.qdk" ] && [ ! -e "$folder/qmdt.qdk" ] || fail "$folder: a temporary copy was left"
    [ ! -e "$folder/QmOrbel.run" ] || fail "$folder: the exit left its marker"
    [ -n "$results" ] || return 0
    ms "$t0" "$t_paint" >>"$results/paint"
    ms "$t0" "$t_seen" >>"$results/seen"
    ms "$t_exit" "$t_end" >>"$results/exit"
    echo "  first paint $(tail -1 "$results/paint") ms, window found $(tail -1 "$results/seen") ms," \
        "exit $(tail -1 "$results/exit") ms"
}

for ((f = 0; f < ${#folders[@]}; f++)); do
    mkdir -p "$work/results$f"
    run_once "${folders[f]}" ""
done
for ((r = 1; r <= runs; r++)); do
    for ((f = 0; f < ${#folders[@]}; f++)); do
        echo "run $r, ${folders[f]}"
        run_once "${folders[f]}" "$work/results$f"
    done
done

echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-50s %18s %18s %18s\n' "folder (median / best of $runs)" "first paint ms" "window found ms" "exit ms"
for ((f = 0; f < ${#folders[@]}; f++)); do
    results="$work/results$f"
    printf '%-50s %8s / %-7s %8s / %-7s %8s / %-7s\n' "${folders[f]}" \
        "$(median <"$results/paint")" "$(best <"$results/paint")" \
        "$(median <"$results/seen")" "$(best <"$results/seen")" \
        "$(median <"$results/exit")" "$(best <"$results/exit")"
done
