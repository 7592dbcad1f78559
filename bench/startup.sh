#!/usr/bin/env bash
# Start-up time of the real program: from launching QmOrbel (from a temporary copy of a built
# program folder, under a private Xvfb with a notification area when trayer is there) to the
# first paint of its main window, as the program reports it with QM_REPORT_FIRST_PAINT set.
# Also gives the time until xdotool finds the visible window (polled every 10 ms, so it includes
# xdotool's own start). One start before the measured ones warms the caches (the sound back end's
# plugin registry in the private home, the file cache); it is not counted. Prints every run and
# the medians. Run by hand:
#   bench/startup.sh <program folder> [runs, default 9] [second program folder]
# With a second program folder the two are started in turn, run for run, so both see the same
# load of a shared machine; the medians are given for each.
# With STARTUP_MARKS=1 the program also reports its named start-up marks (QM_REPORT_FIRST_PAINT=2;
# waiting up to 3 s after the first paint for the mark "settled") and the medians of each mark
# are printed: milliseconds since launch and processor time of the process.
# With STARTUP_RSS=<seconds> each run is left running that long after launch and its resident
# memory (VmRSS) is read then.
set -euo pipefail
program_dirs=("${1:?program folder}")
runs=${2:-9}
[ -n "${3:-}" ] && program_dirs+=("$3")
report=1
[ -n "${STARTUP_MARKS:-}" ] && report=2
rss_after=${STARTUP_RSS:-}

work=$(mktemp -d)
pid=""
tray_pid=""
xvfb_pid=""
source "$(dirname "$0")/../tests/support/private_x.sh"
trap 'end_private_x "$work" pid tray_pid' EXIT
start_private_x "$work" 1280x800x24
for ((p = 0; p < ${#program_dirs[@]}; p++)); do
    cp -r "${program_dirs[p]}" "$work/QmOrbel$p"
    mkdir -p "$work/results$p/marks"
    : >"$work/results$p/mark_names"
done
use_private_home "$work"
if command -v trayer >/dev/null; then
    trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
    tray_pid=$!
    sleep 0.5
fi

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# start_once <program copy> <results folder or empty for a warm-up start> <run name>
start_once() {
    local program=$1 results=$2 run=$3 t0 t_seen t_paint rss="" name at cpu
    # Each run ends with SIGTERM, as at a logout; the next start takes the same path as after 退出.
    rm -f "$program/QmOrbel.lock" "$work/err.log"
    t0=$(date +%s%6N)
    QM_REPORT_FIRST_PAINT=$report "$program/QmOrbel" 2>"$work/err.log" >/dev/null &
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
    if [ "$report" = 2 ]; then
        for ((i = 0; i < 300; i++)); do
            grep -q '^start-mark settled ' "$work/err.log" && break
            sleep 0.01
        done
    fi
    t_paint=$(sed -n 's/^first-paint \([0-9]*\)$/\1/p' "$work/err.log" | head -1)
    [ -n "$t_paint" ] || { cat "$work/err.log" >&2; echo "startup: no first paint" >&2; exit 1; }
    if [ -n "$rss_after" ]; then
        while (($(date +%s%6N) - t0 < rss_after * 1000000)); do sleep 0.05; done
        rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
    [ -n "$results" ] || return 0
    awk -v a="$t0" -v b="$t_paint" 'BEGIN { printf "%.1f\n", (b - a) / 1000 }' >>"$results/paint"
    awk -v a="$t0" -v b="$t_seen" 'BEGIN { printf "%.1f\n", (b - a) / 1000 }' >>"$results/seen"
    [ -z "$rss" ] || echo "$rss" >>"$results/rss"
    echo "run $run: first paint $(tail -1 "$results/paint") ms," \
        "window found $(tail -1 "$results/seen") ms${rss:+, RSS $rss kB}"
    while read -r _ name at cpu; do
        grep -qx "$name" "$results/mark_names" || echo "$name" >>"$results/mark_names"
        awk -v a="$t0" -v b="$at" -v c="$cpu" 'BEGIN { printf "%.1f %.1f\n", (b - a) / 1000, c / 1000 }' \
            >>"$results/marks/$name"
    done < <(grep '^start-mark ' "$work/err.log" || true)
}

for ((p = 0; p < ${#program_dirs[@]}; p++)); do
    start_once "$work/QmOrbel$p" "" 0
done
for ((r = 1; r <= runs; r++)); do
    for ((p = 0; p < ${#program_dirs[@]}; p++)); do
        run=$r
        [ ${#program_dirs[@]} -eq 1 ] || run="$r of folder $p"
        start_once "$work/QmOrbel$p" "$work/results$p" "$run"
    done
done

for ((p = 0; p < ${#program_dirs[@]}; p++)); do
    results="$work/results$p"
    [ ${#program_dirs[@]} -eq 1 ] || echo "== folder $p: ${program_dirs[p]}"
    if [ -s "$results/mark_names" ]; then
        echo "medians of the marks: milliseconds since launch, processor milliseconds"
        while read -r name; do
            printf '  %-24s %8s %8s\n' "$name" "$(cut -d' ' -f1 "$results/marks/$name" | median)" \
                "$(cut -d' ' -f2 "$results/marks/$name" | median)"
        done <"$results/mark_names"
    fi
    [ -z "$rss_after" ] || echo "median RSS ${rss_after} s after launch: $(median <"$results/rss") kB"
    echo "median of $runs runs: first paint $(median <"$results/paint") ms," \
        "window found $(median <"$results/seen") ms"
done
