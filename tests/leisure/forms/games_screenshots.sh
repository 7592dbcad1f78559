#!/usr/bin/env bash
# Shows the sliding puzzle and box pushing on a private Xvfb and keeps their pictures: a puzzle
# round in play (grid on, the blank marker on the board), a band-2 level in play (grey walls) and
# the certificate after the first clear of level 52. Checks their size, that none is blank, and the
# grey walls and light floor of the level in play.
# Usage: games_screenshots.sh <games_host> <out folder> <puzzle pictures folder>
set -euo pipefail
host=${1:?host binary}
out=${2:?out folder}
pictures=${3:?puzzle pictures folder}

work=$(mktemp -d)
xvfb_pid=""
source "$(dirname "$0")/../../support/private_x.sh"
source "$(dirname "$0")/../../support/shot_checks.sh"
trap 'end_private_x "$work"' EXIT
start_private_x "$work" 1024x768x24
use_private_home "$work"
QT_QPA_PLATFORM=xcb "$host" "$out" "$pictures"
for f in puzzle_play boxes_band2 boxes_certificate; do
    expect_size "$out/$f.png" 640x380
    [ ! -s "$out/$f.png" ] || expect_colours "$out/$f.png" "" 2000 "$f: no blank picture"
done
expect_share "$out/boxes_band2.png" 60x60+206+38 '#808080' 70 100 "the level's grey walls" 25
expect_share "$out/boxes_band2.png" 30x30+300+70 '#F5EBDD' 70 100 "the level's light floor" 8
shot_verdict
