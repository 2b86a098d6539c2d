# Checks of the leaf pictures for the leaves_*.sh end-to-end tests, over
# the harness lib.sh (not a test itself: sourced).
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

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

# Prints the processor time (user + system, in clock ticks) used so far by
# the saver's process: the Wine process that the harness started.
leaves_saver_cpu_ticks() {
  [ -n "$E2E_SAVER_PID" ] || e2e_fail "no saver is running"
  local pid
  pid=$(pgrep -P "$E2E_SAVER_PID" | head -n 1)
  [ -n "$pid" ] && [ -r "/proc/$pid/stat" ] || e2e_fail "the saver's process was not found"
  # Fields after the command name, which is in parentheses: utime is the
  # 12th, stime the 13th.
  sed 's/^.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'
}
