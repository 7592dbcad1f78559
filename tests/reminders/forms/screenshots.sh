#!/bin/sh
# Shows the home panel and the four alarm-panel pages under a virtual X server and saves them.
#   tests/reminders/forms/screenshots.sh BUILD_DIR [OUT_DIR [YYYY-MM-DD]]
set -eu
build=${1:?usage: screenshots.sh BUILD_DIR [OUT_DIR [YYYY-MM-DD]]}
out=${2:-reminders-screenshots}
date=${3:-2026-12-17}
xvfb-run -a -s "-screen 0 800x600x24" \
    "$build/tests/reminders/forms/reminders_host" --program-dir "$build/QmOrbel" --out-dir "$out" --date "$date"
echo "saved $out/fhead.png and $out/pclock_0.png … pclock_3.png"
