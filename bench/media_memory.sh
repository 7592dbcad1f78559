#!/bin/bash
# What songs cost while they play: resident memory and threads of media_memory_probe (the
# program's own music player, lazy player and Qt player, offscreen, no sound card needed) for a
# WAV, a WMA and a MIDI song each alone, the MIDI song three times over and the three as one play
# list played round twice; then gst-launch-1.0 playing each file through the elements Qt
# Multimedia uses, which tells GStreamer's own cost from the program's.
#
#   bench/media_memory.sh [probe]        (default build/bench/media_memory_probe)
#
# SONG_SECONDS (default 20) sets the length of the made songs; MEDIA_PROBE_DEFAULT_ARENAS=1 runs
# the probe with the C library's default heaps instead of the program's one. The runs go side by
# side (memory does not depend on the load); the script prints each probe's own lines and, per
# run, the highest and the last resident memory and thread count.
set -u

probe=${1:-build/bench/media_memory_probe}
seconds=${SONG_SECONDS:-20}
[ -x "$probe" ] || { echo "no probe at $probe (cmake --build build --target media_memory_probe)" >&2; exit 2; }
probe=$(realpath "$probe")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$probe" make-wav "$work/song.wav" "$seconds" || exit 1
"$probe" make-midi "$work/song.mid" 16 "$seconds" || exit 1
files=("$work/song.wav")
tools=yes
command -v gst-launch-1.0 >/dev/null || { tools=; echo "no gst-launch-1.0 (gstreamer1.0-tools): WMA and GStreamer alone skipped" >&2; }
if [ -n "$tools" ] && gst-inspect-1.0 avenc_wmav2 >/dev/null 2>&1 && gst-inspect-1.0 asfmux >/dev/null 2>&1; then
    gst-launch-1.0 -q audiotestsrc num-buffers=$((seconds * 44100 / 1024)) freq=440 \
        ! audio/x-raw,rate=44100,channels=2 ! avenc_wmav2 bitrate=128000 ! asfmux \
        ! filesink location="$work/song.wma" || exit 1
    files+=("$work/song.wma")
else
    echo "no WMA encoder (gstreamer1.0-libav, gstreamer1.0-plugins-bad): WMA skipped" >&2
fi
files+=("$work/song.mid")

# run <name> <probe arguments>: the probe's lines, prefixed with the run's name.
run() {
    local name=$1
    shift
    "$probe" play --settle 3 "$@" 2>/dev/null | grep -E '^(start|song|settled|closed)' | sed "s/^/$name: /" >"$work/$name.out"
}

# gst <name> <file>: gst-launch-1.0 sampled every 0.1 s until it ends.
gst() {
    local name=$1 file=$2 pid max=0 maxThreads=0 rss threads names=""
    gst-launch-1.0 -q uridecodebin uri="file://$file" ! audioconvert ! audioresample ! volume \
        ! autoaudiosink >/dev/null 2>&1 &
    pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
        threads=$(ls "/proc/$pid/task" 2>/dev/null | wc -l)
        [ -n "$rss" ] && [ "$rss" -gt "$max" ] && max=$rss
        if [ "$threads" -gt "$maxThreads" ]; then
            maxThreads=$threads
            names=$(cat /proc/"$pid"/task/*/comm 2>/dev/null | sort | uniq -c | sort -rn \
                | awk '{printf "%s%s%s", sep, $2, ($1 > 1 ? "x" $1 : ""); sep = ","}')
        fi
        sleep 0.1
    done
    echo "$name: max_rss_kb=$max max_threads=$maxThreads names_at_max=$names" >"$work/$name.out"
}

names=()
for file in "${files[@]}"; do
    kind=${file##*.}
    run "$kind" "$file" &
    names+=("$kind")
    if [ -n "$tools" ]; then
        gst "gst-$kind" "$file" &
        names+=("gst-$kind")
    fi
done
run mid-x3 --rounds 3 "$work/song.mid" &
run list-x2 --rounds 2 "${files[@]}" &
names+=(mid-x3 list-x2)
wait

arenas="one heap"
[ -n "${MEDIA_PROBE_DEFAULT_ARENAS:-}" ] && arenas="the C library's default arenas"
echo "# $(date -u +%FT%TZ) load $(cut -d' ' -f1-3 /proc/loadavg), songs of ${seconds} s, $arenas"
for name in "${names[@]}"; do
    cat "$work/$name.out"
done
echo "# run: start_rss_kb highest_rss_kb settled_rss_kb closed_rss_kb highest_threads settled_threads closed_threads"
for name in "${names[@]}"; do
    [[ $name == gst-* ]] && continue
    awk -v name="$name" '
        { for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] } }
        $2 == "start" { start = v["rss_kb"] }
        $2 == "song" { if (v["max_rss_kb"] > hi) hi = v["max_rss_kb"]; if (v["max_threads"] > ht) ht = v["max_threads"] }
        $2 == "settled" { last = v["rss_kb"]; lt = v["threads"] }
        $2 == "closed" { closed = v["rss_kb"]; ct = v["threads"] }
        END { printf "%s: %d %d %d %d %d %d %d\n", name, start, hi, last, closed, ht, lt, ct }' "$work/$name.out"
done
