#!/usr/bin/env bash
# Starts the real app on the current display, resizes its window and asks it to close.
set -euo pipefail
app=$(realpath "$1")
data=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

cd /
"$app" --data "$data" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quillharbor$' | head -n 1)
xdotool getwindowgeometry "$window" | grep -q 540x960
timeout 10 xdotool windowsize --sync "$window" 960 540
sleep 1
kill -TERM "$pid"
wait "$pid"
test -s "$data/preferences.db"
echo "The app opened, followed its window and closed cleanly."
