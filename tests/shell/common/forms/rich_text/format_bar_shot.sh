#!/usr/bin/env bash
# Shows the diary's format bar over a formatted document with a picture on a private Xvfb and
# keeps a screenshot; checks that it shows the bar's red and black swatches, the purple title, the
# red word, the picture (many colours) and the white page below the text.
# Usage: format_bar_shot.sh <host> <screenshot.png>
set -euo pipefail
host=${1:?host binary}
shot=${2:?screenshot path}

work=$(mktemp -d)
xvfb_pid=""
source "$(dirname "$0")/../../../../support/private_x.sh"
source "$(dirname "$0")/../../../../support/shot_checks.sh"
trap 'end_private_x "$work"' EXIT
start_private_x "$work" 640x520x24
use_private_home "$work"
QT_QPA_PLATFORM=xcb "$host" "$shot"
expect_size "$shot" 480x480
expect_pixel "$shot" 303 14 '#FF0000' "the bar's first colour swatch"
expect_pixel "$shot" 423 14 '#000000' "the bar's last colour swatch"
expect_share "$shot" 110x30+185+35 '#C000C0' 20 80 "the purple centred title" 35
expect_share "$shot" 32x16+122+76 '#FF0000' 15 80 "the red bold word" 35
expect_colours "$shot" 400x230+10+97 1000 "the inserted picture"
expect_pixel "$shot" 240 420 '#FFFFFF' "the page below the text"
shot_verdict
