#!/usr/bin/env bash
# This version of the saver's drawing beside an earlier one (REV, a commit
# or tag), both built in the optimised `bench` preset, REV in a scratch
# worktree under build/compare/:
#   - the pictures: 20 frames rendered offline by each version's
#     render_frame (1024 x 768, 50 leaves, seeds 1-4, frames 40, 120, 300,
#     600 and 1000), and how many pixels differ in each (ImageMagick's
#     compare), beside how many pixels the leaves cover;
#   - the paint: leaf_bench's full-screen paint at 1920 x 1080, the two
#     versions run alternately over 3 rounds of 5 repetitions (means).
#   bench/earlier_version_compare.sh REV
# Not run by the tests. With ORVALIE_COMPARE_NATIVE=1 the earlier
# version's native saver is built too and its path printed, for
# ORVALIE_MEASURE_BIN=PATH bench/peers_measure.sh.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
[ $# -eq 1 ] || { echo "usage: $0 REV" >&2; exit 2; }
rev=$(git rev-parse --short "$1^{commit}")
scratch=$root/build/compare
earlier=$scratch/src-$rev
frames=$scratch/frames-$rev
mkdir -p "$scratch" "$frames"
[ -d "$earlier" ] || git worktree add -q --detach "$earlier" "$rev"

# Builds render_frame and leaf_bench of the tree at $1 in its bench preset.
build_bench() {
  (cd "$1" && cmake --preset bench >/dev/null && cmake --build --preset bench --target render_frame leaf_bench >/dev/null)
}
build_bench "$root"
build_bench "$earlier"
if [ "${ORVALIE_COMPARE_NATIVE:-0}" = 1 ]; then
  (cd "$earlier" && cmake --preset native >/dev/null && cmake --build --preset native --target orvalie_saver >/dev/null)
  echo "earlier saver: $earlier/build/native/app/orvalie"
fi

echo "pictures, $rev against this version (1024x768, Nombre=50):"
differing=()
for seed in 1 2 3 4; do
  for frame in 40 120 300 600 1000; do
    for tree in "$root" "$earlier"; do
      name=$([ "$tree" = "$root" ] && echo now || echo earlier)
      "$tree/build/bench/tools/render_frame" --seed "$seed" --frame "$frame" --size 1024x768 \
        --setting Nombre=50 --out "$frames/$name-$seed-$frame.png"
    done
    # compare prints the count on stderr and exits 1 when pictures differ.
    count=$(compare -metric AE "$frames/now-$seed-$frame.png" "$frames/earlier-$seed-$frame.png" null: 2>&1 || true)
    leaves=$(convert "$frames/now-$seed-$frame.png" -fill white +opaque black -fill black -opaque black \
      -format '%[fx:round(mean*w*h)]' info:)
    echo "  seed $seed, frame $frame: $count pixels differ, leaves cover $leaves"
    differing+=("$count")
  done
done
printf '%s\n' "${differing[@]}" | sort -n | awk '
  { v[++n] = $1; sum += $1 }
  END { printf "  differing pixels a frame: mean %.0f, least %d, most %d, over %d frames\n", sum / n, v[1], v[n], n }'

# The mean of BM_FullScreenPaint1920x1080 from one run of the leaf_bench at $1.
paint_mean() {
  "$1/build/bench/bench/leaf_bench" --benchmark_filter=FullScreenPaint --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null | awk '/_mean/ { print $2, $3 }'
}
echo "full-screen paint at 1920x1080, mean of 5 repetitions:"
for round in 1 2 3; do
  echo "  round $round: $rev $(paint_mean "$earlier"), this version $(paint_mean "$root")"
done
