#!/usr/bin/env bash
# Shows the diary's format bar over a formatted document with a picture on a private Xvfb and
# keeps a screenshot. Usage: format_bar_shot.sh <host> <screenshot.png>
set -euo pipefail
host=${1:?host binary}
shot=${2:?screenshot path}

work=$(mktemp -d)
xvfb_pid=""
source "$(dirname "$0")/../../../../support/private_x.sh"
trap 'end_private_x "$work"' EXIT
start_private_x "$work" 640x520x24
use_private_home "$work"
QT_QPA_PLATFORM=xcb "$host" "$shot"
