#!/bin/bash
# Pictures of the thirteen pages of the lookups panel, for a person to look at:
#   tests/lookups/forms/screenshots.sh <build folder> <output folder>
# Page 4 after a search for 南昌, page 7 with 天蝎 chosen and scrolled, page 8 with 午马.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
mkdir -p "${2:?output folder}"
out=$(cd "$2" && pwd)
"$build/tests/lookups/forms/lookups_shot_host" "$build/QmOrbel" "$out"
echo "saved the pages in $out"
