#!/usr/bin/env bash
# Runs the host on a scenario with one frame per tick and checks the motion:
# the sweep needle turns 240 degrees at 6 per tick, so frames change from tick 2
# to tick 41 and stay the same after.
# Usage: check_frames.sh WINE GAUGEHOST MODULE SCENARIO OUTDIR
set -euo pipefail
wine=$1 module=$3 out=$5
# Works in OUTDIR, whatever folder it was started in.
host=$(realpath "$2") scenario=$(realpath "$4")
rm -rf "$out" && mkdir -p "$out" && cd "$out"
"$wine" "$host" "$module" testdial --scenario "Z:$scenario" --ticks 45 --frames tick
for i in $(seq -f %03g 0 44); do [ -s "tick$i.png" ] || { echo "tick$i.png missing" >&2; exit 1; }; done
cmp -s tick001.png tick002.png && { echo "needle did not start moving at tick 2" >&2; exit 1; }
cmp -s tick002.png tick003.png && { echo "needle stopped after one tick" >&2; exit 1; }
cmp -s tick040.png tick041.png && { echo "needle still before tick 41" >&2; exit 1; }
cmp tick041.png tick044.png || { echo "needle still moving after tick 41" >&2; exit 1; }
echo "frames ok"
