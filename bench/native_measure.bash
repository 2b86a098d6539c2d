# What the native measuring scripts share: the build, what they read of
# processes and how they sum up a series of milliseconds. Sourced, from
# the worktree's top, by linux_displays_measure.sh and peers_measure.sh.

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
