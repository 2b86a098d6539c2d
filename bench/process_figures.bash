# What the native measuring scripts read of processes and how they sum up
# a series of milliseconds; sourced by linux_displays_measure.sh and
# peers_measure.sh.

# Processor clock ticks a process has used (utime + stime; the fields
# after the command name, which is in parentheses: the 12th and 13th).
cpu_ticks() {
  sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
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
