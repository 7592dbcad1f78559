#!/usr/bin/env bash
# Keeps a picture of the alarm panel's upcoming-events page built from a fixture database.
# Usage: event_list_shot.sh <host> <program folder> <picture.png>
set -euo pipefail
host=${1:?host binary}
program_dir=${2:?program folder}
shot=${3:?picture}
"$host" "$program_dir" "$shot"
test -s "$shot"
