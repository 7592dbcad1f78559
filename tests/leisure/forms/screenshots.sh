#!/usr/bin/env bash
# Shows the leisure centre and the quizzes on a private Xvfb and keeps their pictures: the two
# introductions, the overview, the longest question, a wrong answer with the right letter, and the
# statistics page.
# Usage: screenshots.sh <leisure_host> <out folder>
set -euo pipefail
host=${1:?host binary}
out=${2:?out folder}

work=$(mktemp -d)
xvfb_pid=""
source "$(dirname "$0")/../../support/private_x.sh"
trap 'end_private_x "$work"' EXIT
start_private_x "$work" 1024x768x24
use_private_home "$work"
QT_QPA_PLATFORM=xcb "$host" --out-dir "$out"
for f in leisure_overview quiz_intro quiz_intro_knowledge quiz_longest quiz_wrong quiz_statistics; do
    test -s "$out/$f.png"
done
