#!/usr/bin/env bash
# Pictures of the diary panel in the real main window on a private Xvfb: the viewer with an
# article and its photo, the search bar, the diary's entries and the editor with its format bar.
# Usage: diary_shots.sh <host> <program folder> <out dir>
set -euo pipefail
host=${1:?host binary}
program_dir=${2:?program folder}
out=${3:?out dir}

work=$(mktemp -d)
xvfb_pid=""
source "$(dirname "$0")/../../support/private_x.sh"
trap 'end_private_x "$work"' EXIT
start_private_x "$work" 1024x768x24
use_private_home "$work"
cp -r "$program_dir" "$work/QmOrbel"
"$host" "$work/QmOrbel" "$out"
