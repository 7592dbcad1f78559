#!/usr/bin/env bash
# Idle CPU of the running program: QmOrbel is started from a temporary copy of a built program
# folder under a private Xvfb (with a notification area when trayer is there) and left alone.
# Once it has settled, its CPU time is read before and after <seconds> (default 20) in each of
# four states: the home panel shown, the alarm panel shown (chosen by clicking its panel button),
# the settings panel's tools page shown (its title button) and the window hidden (Alt+1, the
# global hot key). Two readings per state:
#  - ticks: user+system time from /proc/PID/stat, in scheduler ticks (sampled: a tick is charged
#    to whoever runs when it falls, so small counts are noisy);
#  - ms: the exact time on a CPU, summed over all threads from /proc/PID/task/*/schedstat
#    (nanoseconds), with its share of one core: the steady figure. A thread that ends within the
#    interval leaves out its time in it.
# With the path of build/bench/idle_floor as a third argument it first measures that bare Qt
# program with one 100 ms timer, hidden and shown: the floor that the program's 100 ms timers set
# on this machine.
# Run by hand:
#   bench/idle_cpu.sh <program folder> [seconds, default 20] [idle_floor program]
set -euo pipefail
program_dir=${1:?program folder}
seconds=${2:-20}

work=$(mktemp -d)
pid=""
tray_pid=""
xvfb_pid=""
source "$(dirname "$0")/../tests/support/private_x.sh"
trap 'end_private_x "$work" pid tray_pid' EXIT
start_private_x "$work" 1280x800x24
cp -r "$program_dir" "$work/QmOrbel"
use_private_home "$work"
if command -v trayer >/dev/null; then
    trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
    tray_pid=$!
    sleep 0.5
fi

hz=$(getconf CLK_TCK)
echo "clock ticks per second: $hz"
# utime + stime of the program, in scheduler ticks (fields 14 and 15; the name in field 2 may
# hold blanks, so count from the closing parenthesis).
cpu_ticks() { sed 's/^.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'; }
# Nanoseconds on a CPU of each thread of the program: "<thread id> <ns>" lines into file $1.
cpu_ns() {
    local t
    for t in /proc/"$pid"/task/*; do
        echo "${t##*/} $(cut -d' ' -f1 "$t/schedstat" 2>/dev/null)"
    done >"$1"
}
# The time spent between two snapshots: threads in both by their difference, new ones whole.
cpu_ns_between() {
    awk 'NF < 2 { next } NR == FNR { was[$1] = $2; next } { ns += $2 - was[$1] } END { printf "%d\n", ns }' "$1" "$2"
}
window_id() { xdotool search --onlyvisible --name '^Quillmoor$' 2>/dev/null | head -1; }
alive() { kill -0 "$pid" 2>/dev/null || { cat "$work/err.log" >&2; echo "idle_cpu: the program ended" >&2; exit 1; }; }
wait_shown() { # <yes|no>
    for ((i = 0; i < 500; i++)); do
        if [ "$1" = yes ]; then [ -n "$(window_id)" ] && return 0; else [ -z "$(window_id)" ] && return 0; fi
        sleep 0.02
    done
    echo "idle_cpu: the window did not become shown=$1" >&2
    exit 1
}
# Clicks the panel button <index> (0 home, 3 alarms): the buttons lie in a strip at (264, 82) of
# the window, 64 x 21 each, at x = 0, 68, 136, 204, 272, 341 in the strip.
click_panel() {
    local xs=(0 68 136 204 272 341) win x y
    win=$(window_id)
    eval "$(xdotool getwindowgeometry --shell "$win")"
    x=$((X + 264 + ${xs[$1]} + 32))
    y=$((Y + 82 + 10))
    xdotool mousemove "$x" "$y" click 1
    # Leave the pointer off the window, so no hover face changes during the measurement.
    xdotool mousemove 0 0
}
measure() { # <label>
    alive
    sleep 3 # let the switch and its repaints pass
    local before after
    before=$(cpu_ticks)
    cpu_ns "$work/ns.before"
    sleep "$seconds"
    alive
    after=$(cpu_ticks)
    cpu_ns "$work/ns.after"
    awk -v l="$1" -v t=$((after - before)) -v ns="$(cpu_ns_between "$work/ns.before" "$work/ns.after")" \
        -v s="$seconds" -v hz="$hz" \
        'BEGIN { printf "%-14s %4d ticks in %d s %5.2f %% | %7.1f ms %5.2f %% of a core\n",
                 l, t, s, 100 * t / (hz * s), ns / 1e6, ns / (1e7 * s) }'
}

if [ -n "${3:-}" ]; then
    for how in hidden shown; do
        args=()
        [ "$how" = shown ] && args=(--show)
        "$3" "${args[@]}" 2>/dev/null &
        pid=$!
        sleep 2
        measure "floor $how"
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    done
fi

rm -f "$work/QmOrbel/QmOrbel.lock"
"$work/QmOrbel/QmOrbel" 2>"$work/err.log" >/dev/null &
pid=$!
wait_shown yes
sleep 2 # start-up work (sound lists, first song, first paints) settles
measure home
click_panel 3
measure alarms
# The settings title button at (868, 4) of the window opens the settings panel on its tools page.
win=$(window_id)
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove $((X + 878)) $((Y + 14)) click 1
xdotool mousemove 0 0
measure settings
click_panel 0
xdotool key alt+1
wait_shown no
measure hidden
xdotool key alt+1
wait_shown yes
