#!/bin/sh
# Shows the calendar control in the small host under a virtual X server and saves a picture.
#   tests/calendar_control/widget/screenshot.sh BUILD_DIR [OUT.png]
set -eu
build=${1:?usage: screenshot.sh BUILD_DIR [OUT.png]}
out=${2:-selvane.png}
xvfb-run -a -s "-screen 0 640x480x24" \
    "$build/tests/calendar_control/widget/selvane_host" --program-dir "$build/QmOrbel" --screenshot "$out"
echo "saved $out"
