#!/usr/bin/env bash
# Start-up to the window and the end of the run, for program folders of different data sizes
# (made by qmfill, see README.md). Each folder is started in turn, run for run, so all see the
# same load of a shared machine; the program runs in the folder itself (the folders are benchmark
# copies). Under a private Xvfb with a notification area when trayer is there.
# Per run and folder:
#  - start: from launching QmOrbel to the first paint of its main window, as the program reports
#    it (QM_REPORT_FIRST_PAINT), and to xdotool finding the visible window (polled every 10 ms);
#  - end: the program is left alone for EXIT_AFTER seconds (default 3), then ended as END says:
#      menu  its tray menu is opened from the settings title button (right click) and its exit
#            item chosen by its key (the default);
#      term  SIGTERM, as at a logout or a shutdown;
#      kill  kill -9, as a crash;
#    the time runs from the key of the exit item (or the signal; xdotool's and kill's own start
#    included) until every window of the program (the main window, the menu, the tray icon and
#    any other) is off the screen, asked of the X server by windows_off (built with the project:
#    build/bench/windows_off, or WINDOWS_OFF), and until the process has ended.
# With COLD=1 the page cache is dropped before each start (sync; echo 3 >
# /proc/sys/vm/drop_caches), as after a reboot; this needs root, and the script stops when it is
# not run as root or when the program's files are still in the cache afterwards.
# With COMPACT=1 each start finds the journal database with free pages of about 13 % of its file
# (a table of random bytes, 15 % of the file, written and dropped with sqlite3 before the start,
# as deleted entries leave them), so a 退出 from the menu compacts it: the exit's figures are
# then those of an exit that compacts. The folder's data stay as they are.
# After every end the two databases must pass PRAGMA integrity_check and no temporary copy may be
# left, or the script stops; after a 退出 with COMPACT=1 the journal must have been compacted.
# One start and end per folder before the measured ones warms the caches (the sound back end's
# plugin registry in the private home, and without COLD the file cache); it is not counted.
# Prints every run and the median and best of each figure per folder, with the load average.
# Run by hand:
#   [END=menu|term|kill] [COLD=1] [COMPACT=1] bench/start_exit.sh [runs, default 7] <program folder>...
set -euo pipefail
runs=7
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
    runs=$1
    shift
fi
(($# > 0)) || {
    echo "usage: [END=menu|term|kill] [COLD=1] [COMPACT=1] bench/start_exit.sh [runs] <program folder>..." >&2
    exit 2
}
folders=()
for f in "$@"; do folders+=("$(cd "$f" && pwd -P)"); done
exit_after=${EXIT_AFTER:-3}
windows_off=$(realpath "${WINDOWS_OFF:-$(dirname "$0")/../build/bench/windows_off}")
[ -x "$windows_off" ] || { echo "start_exit: build windows_off first (cmake --build build --target windows_off)" >&2; exit 2; }
end=${END:-menu}
case $end in
menu | term | kill) ;;
*)
    echo "start_exit: END is menu, term or kill, not $end" >&2
    exit 2
    ;;
esac
cold=${COLD:-}
compact=${COMPACT:-}
if [ -n "$cold" ]; then
    if [ "$(id -u)" != 0 ] || ! [ -w /proc/sys/vm/drop_caches ]; then
        echo "start_exit: COLD=1 drops the page cache through /proc/sys/vm/drop_caches, which needs root;" \
            "run it as root or without COLD" >&2
        exit 2
    fi
    command -v fincore >/dev/null || { echo "start_exit: COLD=1 needs fincore (util-linux) to check the drop" >&2; exit 2; }
fi

work=$(mktemp -d)
pid=""
tray_pid=""
xvfb_pid=""
watch_pid=""
source "$(dirname "$0")/../tests/support/private_x.sh"
trap 'end_private_x "$work" pid tray_pid watch_pid' EXIT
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

# The page cache dropped, and checked: the program file of <folder> must have no page left in it.
drop_cache() {
    local folder=$1 resident
    sync
    echo 3 >/proc/sys/vm/drop_caches
    resident=$(fincore --noheadings --bytes --output RES "$folder/QmOrbel" | tr -d ' ')
    [ "$resident" = 0 ] || fail "the page cache was not dropped: $resident bytes of $folder/QmOrbel are still in it"
}

# Free pages in the journal database, as deleted rows leave them: a table of random bytes of
# about 15 % of the file (at least 64 KB) written and dropped again.
free_journal_pages() {
    local db=$1/msjt60.dll blobs
    blobs=$(($(stat -c %s "$db") * 15 / 100 / 65536 + 1))
    sqlite3 "$db" "CREATE TABLE bench_free_pages(b BLOB);
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $blobs)
        INSERT INTO bench_free_pages SELECT randomblob(65536) FROM n;
        DROP TABLE bench_free_pages;" || fail "$db: cannot free pages in it"
}

free_share() { sqlite3 "$1" 'SELECT freelist_count * 100.0 / page_count FROM pragma_freelist_count, pragma_page_count'; }

# run_once <folder> <results folder, or empty for a warm-up run>
run_once() {
    local folder=$1 results=$2 t0 t_seen t_paint t_exit t_off t_end win db status
    [ -z "$compact" ] || free_journal_pages "$folder"
    [ -z "$cold" ] || drop_cache "$folder"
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
    if [ "$end" = menu ]; then
        eval "$(xdotool getwindowgeometry --shell "$win")"
        xdotool mousemove $((X + 878)) $((Y + 14)) click 3
        sleep 0.5
    fi
    "$windows_off" "$pid" 120000 >"$work/off" &
    watch_pid=$!
    sleep 0.2
    t_exit=$(now_us)
    if [ "$end" = menu ]; then
        xdotool key x
    else
        kill -"${end^^}" "$pid"
    fi
    status=0
    wait "$pid" || status=$?
    t_end=$(now_us)
    pid=""
    wait "$watch_pid" || fail "a window of the program stayed on the screen after its end"
    watch_pid=""
    t_off=$(cat "$work/off")
    case $end in
    menu) ((status == 0)) || fail "the program ended with an error ($status)" ;;
    term) ((status == 143)) || fail "SIGTERM did not end the program as the signal does ($status)" ;;
    kill) ((status == 137)) || fail "kill -9 did not end the program ($status)" ;;
    esac

    for db in msdao64.dll msjt60.dll; do
        [ "$(sqlite3 "$folder/$db" 'PRAGMA integrity_check')" = ok ] || fail "$folder/$db fails its integrity check"
    done
    [ ! -e "$folder/qmst.qdk" ] && [ ! -e "$folder/qmdt.qdk" ] || fail "$folder: a temporary copy was left"
    if [ -n "$compact" ] && [ "$end" = menu ]; then
        awk -v s="$(free_share "$folder/msjt60.dll")" 'BEGIN { exit !(s < 10) }' ||
            fail "$folder/msjt60.dll: the exit did not compact it"
    fi
    [ -n "$results" ] || return 0
    ms "$t0" "$t_paint" >>"$results/paint"
    ms "$t0" "$t_seen" >>"$results/seen"
    ms "$t_exit" "$t_off" >>"$results/off"
    ms "$t_exit" "$t_end" >>"$results/end"
    echo "  first paint $(tail -1 "$results/paint") ms, window found $(tail -1 "$results/seen") ms," \
        "windows off $(tail -1 "$results/off") ms, process ended $(tail -1 "$results/end") ms"
}

echo "END=$end${cold:+ COLD=1}${compact:+ COMPACT=1}, $runs runs; load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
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
echo "END=$end${cold:+ COLD=1}${compact:+ COMPACT=1}: from the exit key (or the signal) to the windows off and to the process ended"
printf '%-40s %18s %18s %18s %18s\n' "folder (median / best of $runs)" "first paint ms" "window found ms" \
    "windows off ms" "process ended ms"
for ((f = 0; f < ${#folders[@]}; f++)); do
    results="$work/results$f"
    printf '%-40s %8s / %-7s %8s / %-7s %8s / %-7s %8s / %-7s\n' "${folders[f]}" \
        "$(median <"$results/paint")" "$(best <"$results/paint")" \
        "$(median <"$results/seen")" "$(best <"$results/seen")" \
        "$(median <"$results/off")" "$(best <"$results/off")" \
        "$(median <"$results/end")" "$(best <"$results/end")"
done
