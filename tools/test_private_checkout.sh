#!/usr/bin/env bash
# Runs the whole suite the way CI does, from a fresh clone of this checkout's HEAD placed in a folder
# only its owner can enter (as a checkout in root's home folder is), with nothing in the
# environment but HOME, PATH, CI=true and LANG=C.UTF-8. Run as root, it shows that the tests which
# run again as the user "nobody" still get what they need from a build that user cannot reach.
# Uncommitted changes are not part of the clone.
#   tools/test_private_checkout.sh [--umask <mask>] [--keep] [parent folder]
# The parent folder (default: $HOME/qm-private-check) is made with mode 700 and, unless --keep is
# given, removed after the run. --umask sets the umask of the build and the run (e.g. 077, so that
# every built file is readable by its owner alone). To spare a shared machine, limit the CPUs, e.g.
#   taskset -c 0-2 tools/test_private_checkout.sh
# (the build and CTest use as many jobs as `nproc` reports).
set -euo pipefail
mask=""
keep=false
while [ $# -gt 0 ]; do
    case $1 in
    --umask) mask=${2:?umask}; shift 2 ;;
    --keep) keep=true; shift ;;
    -*) echo "usage: $0 [--umask <mask>] [--keep] [parent folder]" >&2; exit 2 ;;
    *) break ;;
    esac
done
repo=$(cd "$(dirname "$0")/.." && pwd)
parent=${1:-$HOME/qm-private-check}
commit=$(git -C "$repo" rev-parse HEAD)

[ ! -e "$parent" ] || { echo "$parent exists already; name a new folder" >&2; exit 2; }
mkdir -p "$parent"
chmod 700 "$parent"
$keep || trap 'rm -rf "$parent"' EXIT
git clone --quiet --no-hardlinks "$repo" "$parent/QmOrbel"
git -C "$parent/QmOrbel" checkout --quiet --detach "$commit"
echo "private checkout: $commit in $parent ($(stat -c %a "$parent")), run as $(id -un), umask ${mask:-$(umask)}"

[ -z "$mask" ] || umask "$mask"
status=0
env -i HOME="$HOME" PATH=/usr/sbin:/usr/bin:/sbin:/bin CI=true LANG=C.UTF-8 \
    bash "$parent/QmOrbel/.ci/run" || status=$?
echo "private checkout: .ci/run ended with $status"
exit "$status"
