#!/usr/bin/env bash
# A termination signal ends the real orvalie with status 0 also before any
# loop runs: here the saver and the dialog are still waiting for a display
# that never answers its connection (SIGTERM, SIGINT and SIGHUP, in the
# saver, the dialog and a host's window alike).
#
# ctest passes ORVALIE_BIN, ORVALIE_ARTIFACTS and ORVALIE_SILENT_DISPLAY
# (silent_display.cpp beside it).
set -euo pipefail
# shellcheck source=../../harness/native.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/native.bash"
e2e_setup
[ -x "${ORVALIE_SILENT_DISPLAY:-}" ] || e2e_fail "ORVALIE_SILENT_DISPLAY is not set"

number_file=$ORVALIE_ARTIFACTS/silent-display
"$ORVALIE_SILENT_DISPLAY" >"$number_file" &
SILENT_PID=$!
trap 'kill "$SILENT_PID" 2>/dev/null || true; e2e_cleanup' EXIT
for _ in $(seq 50); do
  [ ! -s "$number_file" ] || break
  sleep 0.1
done
[ -s "$number_file" ] || e2e_fail "the silent display did not start"
export DISPLAY=127.0.0.1:$(cat "$number_file")
e2e_note "a display that never answers: $DISPLAY"

# signal | arguments
cases=(
  "TERM|/s"
  "INT|/s"
  "HUP|/s"
  "TERM|-c"
  "INT|-c"
  "HUP|-c"
  "TERM|--root"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r signal arguments <<<"$entry"
  e2e_note "case SIG$signal, orvalie $arguments"
  # shellcheck disable=SC2086
  e2e_start_saver $arguments
  # Long enough to be waiting for the display's answer.
  sleep 0.5
  e2e_wait_exit 0 && e2e_fail "case SIG$signal $arguments: orvalie ended by itself with status $E2E_SAVER_STATUS"
  kill "-$signal" "$(x11_e2e_saver_process)"
  e2e_expect_exit 0 5
done
echo "early signals: ${#cases[@]} cases passed"
