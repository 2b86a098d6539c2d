# What the native measuring scripts share: the build, what they read of
# processes (processor time, wake-ups) and how they sum up a series.
# Sourced, from the worktree's top, by linux_displays_measure.sh,
# peers_measure.sh, watch_measure.sh and watch_sway_measure.sh.

# Builds the native preset's saver and the given TARGETs, and points the
# native test harness at the saver and at build/native/bench/NAME for its
# logs; sets build to the build tree.
build_native() {
  local name=$1
  shift
  cmake --preset native >/dev/null
  cmake --build --preset native --target orvalie_saver "$@" >/dev/null
  build=$PWD/build/native
  # ORVALIE_MEASURE_BIN measures another build of the saver (an earlier
  # version, bench/earlier_version_compare.sh) with the same scripts.
  export ORVALIE_BIN=${ORVALIE_MEASURE_BIN:-$build/app/orvalie}
  export ORVALIE_ARTIFACTS=$build/bench/$name
}

# Nanoseconds of processor time a process's threads have used (the first
# field of each thread's schedstat): utime and stime count in ticks of
# 10 ms, a tenth of the figures measured.
cpu_ns() {
  cat "/proc/$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.0f\n", n }'
}

# Voluntary context switches of all of a process's threads: its wake-ups.
wakeups() {
  cat "/proc/$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}

# "NAME  W wake-ups/s  C ms processor over S s" for WAKEUPS and NANOSECONDS
# of processor time over SECONDS.
#   usage_line NAME WAKEUPS NANOSECONDS SECONDS
usage_line() {
  awk -v n="$1" -v w="$2" -v c="$3" -v s="$4" \
    'BEGIN { printf "%-28s %6.2f wake-ups/s  %6.1f ms processor over %d s\n", n, w / s, c / 1e6, s }'
}

# "MEDIAN (MIN-MAX)" of the numbers on standard input.
median_spread() {
  sort -g | awk '{ v[NR] = $1 } END {
    median = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.2f (%.2f-%.2f)\n", median, v[1], v[NR] }'
}

# Median, 99th percentile (nearest rank) and maximum of the numbers on
# standard input, or "-" when there are none.
summary() {
  sort -n | awk '
    $1 != "-" { v[++n] = $1 }
    END {
      if (n == 0) { print "-"; exit }
      median = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
      printf "median %.1f ms, p99 %.1f ms, max %.1f ms\n", median, v[int(0.99 * n + 0.999999)], v[n]
    }'
}
