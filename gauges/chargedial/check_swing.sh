#!/usr/bin/env bash
# Runs the host on the swing scenario with one frame per tick and checks the
# motion: from the left stop to the right one, 78.7 degrees at 6 per tick, the
# needle moves on each of the 14 ticks from tick 2 and stands still after.
# Usage: check_swing.sh WINE GAUGEHOST MODULE SCENARIO OUTDIR
set -euo pipefail
wine=$1 module=$3 out=$5
# Works in OUTDIR, whatever folder it was started in.
host=$(realpath "$2") scenario=$(realpath "$4")
mkdir -p "$out" && cd "$out"
rm -f chargedial_swing_*.png
"$wine" "$host" "$module" chargedial --scenario "Z:$scenario" --ticks 20 --frames chargedial_swing_
frame() { printf 'chargedial_swing_%03d.png' "$1"; }
cmp -s "$(frame 0)" "$(frame 1)" || { echo "needle moved before the swing" >&2; exit 1; }
for tick in $(seq 2 15); do
  cmp -s "$(frame $((tick - 1)))" "$(frame "$tick")" && { echo "needle stood still at tick $tick" >&2; exit 1; }
done
for tick in $(seq 16 19); do
  cmp "$(frame 15)" "$(frame "$tick")" || { echo "needle still moving at tick $tick" >&2; exit 1; }
done
echo "swing ok"
