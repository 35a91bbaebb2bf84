#!/usr/bin/env bash
# Measures the share of a core that the real app takes on a still home screen, under Xvfb if need be.
# Usage: bench/idle_window.sh [build/bin/quillharbor]
set -euo pipefail
app=$(realpath "${1:-build/bin/quillharbor}")
if [[ -z ${DISPLAY:-} ]]; then exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1200x24' "$0" "$app"; fi
data=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$data"' EXIT
"$app" --data "$data" 2>/dev/null &
pid=$!
# Past the launch screen, the consent alert and the pop-ins.
sleep 9
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
hz=$(getconf CLK_TCK)
share=$(awk -v t=$((after - before)) -v hz="$hz" 'BEGIN { printf "%.2f", 100 * t / hz / 10 }')
echo "a still screen takes ${share}% of a core (target under 2%)"
awk -v s="$share" 'BEGIN { exit !(s < 2) }'
