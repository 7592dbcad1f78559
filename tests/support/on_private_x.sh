#!/usr/bin/env bash
# Runs a test program on a private Xvfb (1024 x 768, 24 bits, no window manager) with a private
# home, on Qt's X11 platform. Usage: on_private_x.sh <program> [arguments...]
set -euo pipefail
program=${1:?program}
shift

work=$(mktemp -d)
xvfb_pid=""
source "$(dirname "$0")/private_x.sh"
trap 'end_private_x "$work"' EXIT
start_private_x "$work" 1024x768x24
use_private_home "$work"
export QT_QPA_PLATFORM=xcb
"$program" "$@"
