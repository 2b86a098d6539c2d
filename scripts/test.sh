#!/usr/bin/env bash
# Builds everything and runs every test: the native builds first (linux,
# the headless test build; x11, the native Linux saver), then the 32- and
# 64-bit Windows builds, whose tests run under Wine.
#   scripts/test.sh [PRESET...]     (default: linux x11 win32 win64)
# One private X display with a window manager serves the whole run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(linux x11 win32 win64)

scripts/install-deps.sh

# shellcheck source=xsession.sh
source scripts/xsession.sh
xsession_start
trap xsession_stop EXIT
echo "test: X display $DISPLAY"

# Targets outside the default build that a preset's tests need.
declare -A extra_targets=([win32]=installer)

summaries=()
failed=0
passed_total=0
failed_total=0
skipped_total=0
for preset in "${presets[@]}"; do
  echo "== $preset: configure"
  if ! cmake --preset "$preset"; then
    summaries+=("$preset: configure failed")
    failed=1
    continue
  fi
  echo "== $preset: build"
  if ! cmake --build --preset "$preset"; then
    summaries+=("$preset: build failed")
    failed=1
    continue
  fi
  extra=${extra_targets[$preset]:-}
  if [ -n "$extra" ] && ! cmake --build --preset "$preset" --target "$extra"; then
    summaries+=("$preset: build of $extra failed")
    failed=1
    continue
  fi
  echo "== $preset: test"
  log="build/$preset/ctest-output.log"
  ctest_status=0
  ctest --preset "$preset" 2>&1 | tee "$log" || ctest_status=$?
  summary=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1 || true)
  if [ -z "$summary" ]; then
    summary=$(grep -E '^No tests were found' "$log" | tail -1 || true)
  fi
  summaries+=("$preset: ${summary:-ctest printed no summary}")
  if [[ $summary =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
    # ctest counts a skipped test as passed.
    skipped=$(sed -n '/^The following tests did not run:/,/^$/p' "$log" | grep -c '(Skipped)$' || true)
    failed_total=$((failed_total + BASH_REMATCH[1]))
    skipped_total=$((skipped_total + skipped))
    passed_total=$((passed_total + BASH_REMATCH[2] - BASH_REMATCH[1] - skipped))
  fi
  [ "$ctest_status" -eq 0 ] || failed=1
done

echo
echo "== summary"
printf '%s\n' "${summaries[@]}"
echo "total: $passed_total passed, $failed_total failed, $skipped_total skipped"
exit $failed
