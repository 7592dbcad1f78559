#!/usr/bin/env bash
# Runs the notice end-to-end host on a private Xvfb. Usage: notice_e2e.sh <host> [screenshot.png]
set -euo pipefail
host=${1:?host binary}
shot=${2:-}

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    set +e
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
    return 0
}
trap cleanup EXIT

# A display number the server picks itself, safe beside other tests doing the same.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "notice_e2e: no X server" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
"$host" $shot
