#!/usr/bin/env bash
# Measures the share of a core that the real app takes while a finger swipes the home screen's carousel to
# and fro in a 1080x1920 window, under Xvfb if need be.
# Usage: bench/swipe_window.sh [build/bin/quillharbor]
set -euo pipefail
app=$(realpath "${1:-build/bin/quillharbor}")
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1200x2000x24' "$0" "$app"
fi
data=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$data"' EXIT
# Signed up, so that the home screen shows its carousel with nothing over it.
printf 'set {"VuzidoredoraConsent":1,"isSignupDone":1,"QHLeaderBoardName":"Ada","QHistalking":1}\nquit\n' |
    "$(dirname "$app")/quillharbor-drive" --data "$data" >/dev/null 2>&1
"$app" --data "$data" --size 1080x1920 2>/dev/null &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quillharbor$' | head -n 1)
sleep 8
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }')
# The carousel's row, about two thirds of the way down.
y=$((height * 68 / 100))
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
start=$(date +%s.%N)
xdotool mousemove --window "$window" $((width * 85 / 100)) "$y" mousedown 1
for _ in 1 2 3 4 5 6; do
    for x in $(seq $((width * 85 / 100)) -12 $((width * 15 / 100))) $(seq $((width * 15 / 100)) 12 $((width * 85 / 100))); do
        xdotool mousemove --window "$window" "$x" "$y"
        sleep 0.012
    done
done
xdotool mouseup 1
after=$(ticks)
end=$(date +%s.%N)
share=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$start" -v e="$end" \
    'BEGIN { printf "%.1f", 100 * t / hz / (e - s) }')
echo "swiping the carousel in a ${width}x${height} window takes ${share}% of a core (target under 30%)"
awk -v s="$share" 'BEGIN { exit !(s < 30) }'
