# Checks of the leaf pictures, over the shared harness (common.bash): the
# runners source it after common.bash.

# A colour counts as a leaf's when it covers at least this many pixels.
LEAVES_LEAF_PIXELS=50
# At least this many leaf colours, and black at least this share of the screen.
LEAVES_LEAST_COLOURS=4
LEAVES_LEAST_BLACK_PERCENT=50

# Fails unless PICTURE is mostly black with several flat colours on it.
leaves_expect_leaves_on_black() {
  local picture=$1 summary
  # "total black colours": every pixel, the black ones, and the non-black
  # colours that cover at least LEAVES_LEAF_PIXELS pixels.
  summary=$(convert "$picture" -depth 8 -format %c histogram:info:- | awk -v least="$LEAVES_LEAF_PIXELS" '
    {
      count = $1; sub(/:$/, "", count); count += 0
      total += count
      if ($0 ~ /#000000/) black += count
      else if (count >= least) colours++
    }
    END { printf "%d %d %d\n", total, black, colours }')
  local total black colours
  read -r total black colours <<<"$summary"
  e2e_note "$(basename "$picture"): $colours leaf colours, $((100 * black / total))% black"
  [ "$((100 * black))" -ge "$((LEAVES_LEAST_BLACK_PERCENT * total))" ] ||
    e2e_fail "$(basename "$picture") is not mostly black ($black of $total pixels)"
  [ "$colours" -ge "$LEAVES_LEAST_COLOURS" ] ||
    e2e_fail "$(basename "$picture") shows $colours leaf colours, fewer than $LEAVES_LEAST_COLOURS"
}

# Prints how many pixels differ between two pictures.
leaves_changed_pixels() {
  local count
  count=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  # ImageMagick may print large counts in exponent form.
  awk -v n="$count" 'BEGIN { printf "%d\n", n + 0 }'
}

# Prints the processor time (in whole milliseconds) used so far by
# the saver's process: the Wine process that the harness started.
leaves_saver_cpu_ms() {
  [ -n "$E2E_SAVER_PID" ] || e2e_fail "no saver is running"
  local pid=$E2E_SAVER_PID
  [ -r "/proc/$pid/schedstat" ] || e2e_fail "the saver's process was not found"
  # The first field of each thread's schedstat is its time on a processor
  # in nanoseconds, counted exactly: a saver that sleeps between frames
  # uses less than a clock tick of utime + stime in a few seconds.
  cat "/proc/$pid"/task/*/schedstat | awk '{ ns += $1 } END { printf "%d\n", ns / 1000000 }'
}

# Fails unless two screenshots 0.1 s apart, NAME-1 and NAME-2, both show
# leaves on black and differ: the leaves move.
leaves_expect_moving() {
  local name=$1 first second changed
  e2e_screenshot "$name-1"
  first=$E2E_SCREENSHOT
  sleep 0.1
  e2e_screenshot "$name-2"
  second=$E2E_SCREENSHOT
  leaves_expect_leaves_on_black "$first"
  leaves_expect_leaves_on_black "$second"
  changed=$(leaves_changed_pixels "$first" "$second")
  [ "$changed" -gt 0 ] || e2e_fail "$name: two screenshots 0.1 s apart are the same: the leaves do not move"
  e2e_note "$name: $changed pixels changed between the two screenshots"
}

# Watches the running saver for SECONDS between two screenshots,
# NAME-before and NAME-after. HALTED 1: fails unless the picture stays the
# same, still shows leaves, and the saver uses at most SLACK milliseconds of
# processor time. HALTED 0: fails unless the picture changes and the saver
# uses more than SLACK milliseconds, so that the measures can tell the two apart.
leaves_expect_cutoff_state() {
  local name=$1 halted=$2 seconds=$3 slack=$4
  local before_shot after_shot before_ms after_ms used changed
  e2e_screenshot "$name-before"
  before_shot=$E2E_SCREENSHOT
  before_ms=$(leaves_saver_cpu_ms)
  sleep "$seconds"
  after_ms=$(leaves_saver_cpu_ms)
  e2e_screenshot "$name-after"
  after_shot=$E2E_SCREENSHOT

  used=$((after_ms - before_ms))
  changed=$(leaves_changed_pixels "$before_shot" "$after_shot")
  e2e_note "$name: $used ms of processor time in $seconds s, $changed pixels changed"
  if [ "$halted" = 1 ]; then
    [ "$changed" = 0 ] || e2e_fail "$name: the picture still changes after the cut-off ($changed pixels)"
    [ "$used" -le "$slack" ] || e2e_fail "$name: the saver used $used ms of processor time after the cut-off"
    leaves_expect_leaves_on_black "$after_shot"
  else
    [ "$changed" -gt 0 ] || e2e_fail "$name: without a cut-off the picture stopped changing"
    [ "$used" -gt "$slack" ] ||
      e2e_fail "$name: without a cut-off the saver used only $used ms: the measure cannot tell"
  fi
}
