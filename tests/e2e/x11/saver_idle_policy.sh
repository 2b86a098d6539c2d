#!/usr/bin/env bash
# The saver runs at idle priority: the scheduler's idle policy (SCHED_IDLE)
# and nice 19, both for the saver and for the settings dialog. Where the
# policy is refused (a sandbox: here a seccomp filter that makes the
# calls fail with EPERM), it still runs, at nice 19, and says so in one
# line on stderr.
set -euo pipefail
# shellcheck source=../../harness/native.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/native.bash"
e2e_setup
e2e_ensure_display
[ -x "${ORVALIE_DENY_SCHED:-}" ] || e2e_fail "ORVALIE_DENY_SCHED is not an executable"

# Prints "POLICY NICE" of a process: chrt's policy name and the nice value.
policy_of() {
  local policy nice
  policy=$(chrt -p "$1" | awk -F': ' '/policy/ { print $2; exit }')
  nice=$(sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $17 }')
  echo "$policy $nice"
}

# case: wrapper (none, or the filter) | arguments | policy expected | stderr lines expected
cases=(
  "none|/s|SCHED_IDLE|0"
  "deny|/s|SCHED_OTHER|1"
  "none|-c|SCHED_IDLE|0"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r wrapper argument expected lines <<<"$entry"
  e2e_note "case $wrapper $argument"
  e2e_move_mouse 512 384
  real_bin=$ORVALIE_BIN
  if [ "$wrapper" = deny ]; then
    ORVALIE_BIN=$ORVALIE_DENY_SCHED e2e_start_saver "$real_bin" "$argument"
  else
    e2e_start_saver "$argument"
  fi
  if [ "$argument" = -c ]; then e2e_wait_window 20; else e2e_wait_fullscreen_window 20; fi
  pid=$(x11_e2e_saver_process)
  seen=$(policy_of "$pid")
  e2e_note "$wrapper $argument: $seen"
  [ "$seen" = "$expected 19" ] || e2e_fail "$wrapper $argument: the process runs with policy and nice \"$seen\", expected \"$expected 19\""
  kill -TERM "$pid"
  e2e_expect_exit 0 5
  [ "$(wc -l <"$X11_E2E_STDERR")" = "$lines" ] ||
    e2e_fail "$wrapper $argument: expected $lines lines on stderr, got: $(cat "$X11_E2E_STDERR")"
  [ "$lines" = 0 ] || e2e_note "$wrapper: $(cat "$X11_E2E_STDERR")"
done
echo "saver idle policy: ${#cases[@]} cases passed"
