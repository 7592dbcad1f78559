#!/bin/bash
# The diary's and the address book's lists and keyword searches on program folders filled by
# qmfill: each step in a fresh process, RUNS times per folder, run for run across the folders so
# all see the same load. Prints every run, then per folder and step the median and the best of
# each figure. See bench/README.md.
#
#   bench/lists.sh <lists_probe> <runs> <folder>...
#
# PIN_CPU=n runs every probe on CPU n (taskset): on a shared virtual machine some CPUs are slower
# than others at times, which otherwise shows as runs a third slower than the rest.
set -euo pipefail
probe=$1
runs=$2
shift 2
steps=(articles diary contacts "search-diary 公园" "search-articles 春节" "search-contacts 张")
out=$(mktemp)
trap 'rm -f "$out"' EXIT
echo "load: $(cat /proc/loadavg)"
for ((run = 1; run <= runs; run++)); do
    for folder in "$@"; do
        for step in "${steps[@]}"; do
            # shellcheck disable=SC2086
            line=$(${PIN_CPU:+taskset -c "$PIN_CPU"} "$probe" "$folder" $step 2>/dev/null | tail -1)
            echo "$(basename "$folder") $line" | tee -a "$out"
        done
    done
done
echo "load: $(cat /proc/loadavg)"
echo "median / best of $runs runs:"
awk '
{
    key = $1 " " $2
    keys[key] = 1
    for (i = 3; i <= NF; i++) {
        split($i, kv, "=")
        if (kv[1] == "listed") { listed[key] = kv[2]; continue }
        names[key, kv[1]] = 1
        n = ++count[key, kv[1]]
        values[key, kv[1], n] = kv[2] + 0
    }
}
END {
    for (key in keys) {
        line = key
        for (combo in names) {
            split(combo, part, SUBSEP)
            if (part[1] != key) continue
            name = part[2]
            n = count[key, name]
            for (i = 1; i <= n; i++) sorted[i] = values[key, name, i]
            for (i = 2; i <= n; i++) for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
                t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
            }
            line = line sprintf(" %s=%s/%s", name, sorted[int((n + 1) / 2)], sorted[1])
        }
        print line " listed=" listed[key]
    }
}' "$out" | sort
