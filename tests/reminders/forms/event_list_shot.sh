#!/usr/bin/env bash
# Keeps a picture of the alarm panel's upcoming-events page built from a fixture database and
# checks what it shows: the dark title bar of the list, tomorrow's birthday in blue on the first
# row, no second-row colour of that kind, the day's schedule row in purple, the dark bottom line.
# Usage: event_list_shot.sh <host> <program folder> <picture.png>
set -euo pipefail
host=${1:?host binary}
program_dir=${2:?program folder}
shot=${3:?picture}
source "$(dirname "$0")/../../support/shot_checks.sh"
"$host" "$program_dir" "$shot"
expect_size "$shot" 640x380
expect_share "$shot" 200x10+430+23 '#000000' 90 100 "the list's dark title bar" 35
expect_share "$shot" 200x14+205+44 '#0000FF' 5 60 "tomorrow's birthday in blue" 45
expect_share "$shot" 200x14+205+60 '#0000FF' 0 0 "the birthday in three days, not blue" 45
expect_share "$shot" 200x14+205+124 '#CC44CC' 5 60 "today's schedule row in purple" 25
expect_share "$shot" 400x10+230+362 '#000000' 50 100 "the dark bottom line" 35
shot_verdict
