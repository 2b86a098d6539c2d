#!/usr/bin/env bash
# Builds everything and runs every test: the native builds first
# (headless, the test build on the in-process platform; native, the Linux
# saver on X11 and Wayland, tested on Xvfb and on headless sway and weston;
# wayland, the same saver on the Wayland backend alone), then the 32- and 64-bit Windows builds, whose tests run under
# Wine, then the fuzz targets (each for ORVALIE_FUZZ_SECONDS, default 30,
# on its seed corpus).
#   scripts/test.sh [PRESET...]     (default: headless native wayland win32 win64 fuzz)
# One private X display with a window manager serves the whole run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(headless native wayland win32 win64 fuzz)

scripts/install-deps.sh

# The tests start the compositors they need: a Wayland session around the
# run must not draw the native saver away from the X display.
unset WAYLAND_DISPLAY

# shellcheck source=xsession.sh
source scripts/xsession.sh
xsession_start
trap xsession_stop EXIT
echo "test: X display $DISPLAY"

# Runs every fuzz target of the fuzz build on a scratch copy of its seed
# corpus (tests/fuzz/corpus/<name>); any crash or sanitizer report fails.
run_fuzz_targets() {
  local seconds=${ORVALIE_FUZZ_SECONDS:-30} status=0 target name work
  for target in build/fuzz/tests/fuzz/*_fuzz; do
    name=$(basename "$target" _fuzz)
    work="build/fuzz/corpus/$name"
    mkdir -p "$work"
    echo "== fuzz: $name for $seconds s"
    if "$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="build/fuzz/" "$work" "tests/fuzz/corpus/$name" \
      >"build/fuzz/$name.log" 2>&1; then
      summaries+=("fuzz $name: $(grep -E '^stat::number_of_executed_units' "build/fuzz/$name.log" | awk '{print $2}') runs, no crash")
      passed_total=$((passed_total + 1))
    else
      tail -n 30 "build/fuzz/$name.log"
      summaries+=("fuzz $name: FAILED (build/fuzz/$name.log)")
      failed_total=$((failed_total + 1))
      status=1
    fi
  done
  return $status
}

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
  if [ "$preset" = fuzz ]; then
    run_fuzz_targets || failed=1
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
