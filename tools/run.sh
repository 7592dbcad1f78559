#!/usr/bin/env bash
# Sets up, builds and starts QmOrbel from its program folder (build/QmOrbel).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
exec build/QmOrbel/QmOrbel "$@"
