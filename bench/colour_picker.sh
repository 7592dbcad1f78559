#!/usr/bin/env bash
# The colour picker's figures on a private Xvfb (1024 x 768, no window manager):
# - bench_colour_picker: one sample after a move (pointer, one-pixel read, label and swatch
#   updates) and a tick with the pointer still, medians of 9 repetitions;
# - idle CPU of the real Tools/Pickhue from a built program folder, the pointer resting on the
#   screen: its user+system CPU time from /proc/PID/stat over <seconds> (default 20), as a share
#   of one core.
# Run by hand:
#   bench/colour_picker.sh <bench_colour_picker> <program folder> [seconds, default 20]
set -euo pipefail
bench=${1:?bench_colour_picker}
program_dir=${2:?program folder}
seconds=${3:-20}

work=$(mktemp -d)
pid=""
xvfb_pid=""
source "$(dirname "$0")/../tests/support/private_x.sh"
trap 'end_private_x "$work" pid' EXIT
start_private_x "$work" 1024x768x24
use_private_home "$work"
export QT_QPA_PLATFORM=xcb

xdotool mousemove 200 200
"$bench"

hz=$(getconf CLK_TCK)
cpu_ticks() { sed 's/^.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'; }
"$program_dir/Tools/Pickhue" >"$work/picker.log" 2>&1 &
pid=$!
sleep 2 # start-up settles
kill -0 "$pid" || { cat "$work/picker.log" >&2; echo "colour_picker: the picker ended" >&2; exit 1; }
before=$(cpu_ticks)
sleep "$seconds"
after=$(cpu_ticks)
awk -v t=$((after - before)) -v s="$seconds" -v hz="$hz" \
    'BEGIN { printf "idle Pickhue: %d ticks in %d s  %5.2f %% of a core\n", t, s, 100 * t / (hz * s) }'
