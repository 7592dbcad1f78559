#!/usr/bin/env bash
# Runs a leisure host on a private Xvfb and checks the pictures it keeps. leisure_host shows the
# centre and the quizzes (the two introductions, the overview, the longest question, a wrong answer
# with the right letter, the statistics page) and, given a folder of card pictures, the wheel of
# chores (as it opens, after a stop with some cards turned, inside the centre); roulette_host
# plays a scripted roulette round.
# Each picture must be there at its size and hold more than a few colours; the quiz's wrong answer
# and the wheel after its stop are checked for what they show, and so are the roulette's flower
# strips while the ball runs (in their colours: a disabled strip is drawn grey).
# Usage: screenshots.sh <host> <out folder> [--cards <card folder>] [picture names the host must save]
# (without names: the centre's and the quizzes' pictures, and the wheel's when cards are given)
set -euo pipefail
host=${1:?host binary}
out=${2:?out folder}
shift 2
cards=""
if [ "${1:-}" = --cards ]; then
    cards=${2:?card folder}
    shift 2
fi
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    names=(leisure_overview quiz_intro quiz_intro_knowledge quiz_longest quiz_wrong quiz_statistics)
    [ -z "$cards" ] || names+=(wheel_load wheel_stopped wheel_centre)
fi

work=$(mktemp -d)
xvfb_pid=""
source "$(dirname "$0")/../../support/private_x.sh"
source "$(dirname "$0")/../../support/shot_checks.sh"
trap 'end_private_x "$work"' EXIT
start_private_x "$work" 1024x768x24
use_private_home "$work"
QT_QPA_PLATFORM=xcb "$host" --out-dir "$out" ${cards:+--cards "$cards"}
# A picture of the whole centre is 640 x 380, one of a game's window 438 x 380.
for f in "${names[@]}"; do
    if [ ! -s "$out/$f.png" ]; then
        shot_fail "$out/$f.png: no picture"
        continue
    fi
    size=$(identify -format '%wx%h' "$out/$f.png")
    [ "$size" = 640x380 ] || [ "$size" = 438x380 ] || shot_fail "$out/$f.png: $size, neither the centre's nor a game's"
    [ ! -s "$out/$f.png" ] || expect_colours "$out/$f.png" "" 500 "$f: no blank picture"
done
if [ -s "$out/quiz_wrong.png" ]; then
    expect_share "$out/quiz_wrong.png" 340x14+56+88 '#C000C0' 5 60 "the chosen wrong answer in purple" 35
    expect_share "$out/quiz_wrong.png" 340x14+56+123 '#C000C0' 0 0 "the other answers in black" 35
    expect_share "$out/quiz_wrong.png" 30x20+40+262 '#CC0000' 3 60 "the red seconds left" 30
fi
if [ -s "$out/wheel_stopped.png" ]; then
    expect_share "$out/wheel_stopped.png" 60x80+300+32 '#1F4E9E' 40 100 "a card face down (blue back)" 30
    expect_share "$out/wheel_stopped.png" 60x80+228+32 '#1F4E9E' 0 5 "the card turned up" 30
fi
if [ -s "$out/roulette_wheel_spinning.png" ]; then
    # The tab strip's two flower strips, at (118, 318) and (280, 318) of the window at x 202.
    for strip in 156x30+320+318 156x30+482+318; do
        expect_saturation "$out/roulette_wheel_spinning.png" $strip 15 "a flower strip in its colours while the ball runs"
    done
fi
[ ! -s "$out/roulette_wheel_stop.png" ] ||
    expect_colours "$out/roulette_wheel_stop.png" 200x200+210+40 1000 "the roulette wheel drawn in the centre"
shot_verdict
