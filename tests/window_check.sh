#!/usr/bin/env bash
# Starts the real server and the real app on the current display, against each other: the app must open,
# sign in, follow its window and close cleanly.
set -euo pipefail
bin=$(realpath "$(dirname "$1")")
app=$(realpath "$1")
data=$(mktemp -d)
trap 'kill "${pid:-}" "${server:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

cd /
"$bin/quillharbor-server" --data "$data/server" --listen 127.0.0.1:0 >"$data/server.log" &
server=$!
for _ in $(seq 50); do grep -q '^Listening on ' "$data/server.log" 2>/dev/null && break; sleep 0.1; done
url=$(sed -n 's/^Listening on //p' "$data/server.log")
test -n "$url"

"$app" --data "$data/app" --server "$url" 2> >(tee "$data/app.log" >&2) &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quillharbor$' | head -n 1)
xdotool getwindowgeometry "$window" | grep -q 540x960
timeout 10 xdotool windowsize --sync "$window" 960 540
# The launch screen signs in anonymously with the server.
for _ in $(seq 100); do grep -q 'signed in successfully' "$data/app.log" && break; sleep 0.1; done
grep -q 'signed in successfully' "$data/app.log"
# A second copy on the same data folder says so in a window of its own and on standard error, and exits.
"$app" --data "$data/app" --server "$url" 2>"$data/second.log" &
second=$!
refusal=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quillharbor cannot start$' | head -n 1)
grep -q "another copy of Quillharbor (process $pid) is already using the data folder" "$data/second.log"
# Its OK button, at the foot of the window on the right.
eval "$(xdotool getwindowgeometry --shell "$refusal")"
xdotool mousemove --window "$refusal" $((WIDTH - 110)) $((HEIGHT - 54)) click 1
code=0
wait "$second" || code=$?
test "$code" = 1
kill -TERM "$pid"
wait "$pid"
test -s "$data/app/preferences.db"
kill -TERM "$server"
wait "$server"
echo "The app opened against the real server, followed its window, refused a second copy in a window and closed cleanly."
