#!/usr/bin/env bash
# Compares two folders of screenshots taken by the smoke and panel scripts (before and after a
# change) picture by picture, with the areas that change by themselves painted over in both: the
# clock and the date (the main window's calendar box, the home page's dial, digital time, date
# lines and flower of the month) and the animated figures of the settings and alarm panels.
# Pictures of another size are compared whole.
# For each picture it prints the number of differing pixels (ImageMagick's AE metric) and, where
# there are any, the box that holds them, and keeps a picture of the difference beside it.
#   tools/compare_shots.sh <before folder> <after folder> [difference folder]
# Pictures are matched by their path below the folders. The masks are given in the coordinates of
# the main window (a 941 x 562 picture); a full-screen picture of the smoke test has the window at
# its origin found by `mask_origin`.
set -euo pipefail
before=$(cd "${1:?before folder}" && pwd)
after=$(cd "${2:?after folder}" && pwd)
diffs=${3:-$after/../shot-differences}
mkdir -p "$diffs"
diffs=$(cd "$diffs" && pwd)

# Areas of the main window (x0,y0 x1,y1) that change with the clock, the date or an animation.
window_masks=(
    "760,40 930,185"  # the calendar box: today's date, month and lunar day
    "262,115 705,245" # the home page's dial, digital time, date lines and the month's flower
    "105,135 220,225" # the settings panel's animated musician
    "100,220 205,495" # the alarm panel's animated panda and dog
)
masked() { # masked <in> <out>: the picture with the masks painted black
    local in=$1 out=$2 size ox=0 oy=0 draw=()
    size=$(identify -format '%wx%h' "$in")
    # A picture cut from the screen keeps its place on the screen as an offset; drop it.
    if [ "$size" = 1280x800 ]; then
        # The main window lies centred on the smoke test's screen.
        ox=169 oy=118
    elif [ "$size" != 941x562 ]; then
        convert "$in" +repage "$out"
        return
    fi
    for m in "${window_masks[@]}"; do
        read -r a b <<<"$m"
        draw+=(-draw "rectangle $((${a%,*} + ox)),$((${a#*,} + oy)) $((${b%,*} + ox)),$((${b#*,} + oy))")
    done
    convert "$in" +repage -fill black "${draw[@]}" "$out"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
while IFS= read -r -d '' f; do
    rel=${f#"$before"/}
    if [ ! -f "$after/$rel" ]; then
        echo "$rel: missing after"
        status=1
        continue
    fi
    if [ "$(identify -format '%wx%h' "$f")" != "$(identify -format '%wx%h' "$after/$rel")" ]; then
        echo "$rel: size $(identify -format '%wx%h' "$f") -> $(identify -format '%wx%h' "$after/$rel")"
        status=1
        continue
    fi
    masked "$f" "$work/a.png"
    masked "$after/$rel" "$work/b.png"
    ae=$(compare -metric AE "$work/a.png" "$work/b.png" "$work/d.png" 2>&1 >/dev/null || true)
    if [ "$ae" = 0 ]; then
        echo "$rel: same"
    else
        box=$(convert "$work/a.png" "$work/b.png" -compose difference -composite -threshold 0 -format '%@' info:)
        mkdir -p "$(dirname "$diffs/$rel")"
        cp "$work/d.png" "$diffs/$rel"
        echo "$rel: $ae pixels differ within $box (picture: $diffs/$rel)"
        status=1
    fi
done < <(find "$before" -name '*.png' -print0 | sort -z)
exit "$status"
