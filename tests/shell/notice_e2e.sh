#!/usr/bin/env bash
# Runs the notice end-to-end host on a private Xvfb. Usage: notice_e2e.sh <host> [screenshot.png]
set -euo pipefail
host=${1:?host binary}
shot=${2:-}

work=$(mktemp -d)
xvfb_pid=""
source "$(dirname "$0")/../support/private_x.sh"
trap 'end_private_x "$work"' EXIT
start_private_x "$work" 1024x768x24
use_private_home "$work"
"$host" $shot
