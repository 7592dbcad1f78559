#!/bin/bash
# Pictures of the thirteen pages of the lookups panel under a private X server, for a person to
# look at:   tests/lookups/forms/screenshots.sh <build folder> <output folder>
# Page 4 after a search for 南昌, page 7 with 天蝎 chosen and scrolled, page 8 with 午马.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
mkdir -p "${2:?output folder}"
out=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../support/private_x.sh"
work=$(mktemp -d)
trap 'end_private_x "$work"' EXIT
start_private_x "$work" 1024x768x24
QM_LOOKUPS_SHOTS=$out QT_QPA_PLATFORM=xcb \
    "$build/tests/lookups/forms/test_lookups_forms" --gtest_filter='PChaXunTest.Screenshots'
