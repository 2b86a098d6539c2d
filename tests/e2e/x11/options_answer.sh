#!/usr/bin/env bash
# --help, -h and --version (one dash or two) print the usage or the
# project's version on stdout and end with 0, without a display and
# without a window; with other words beside them too. Nothing on stderr.
set -euo pipefail
# shellcheck source=../../harness/native.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/native.bash"
e2e_setup
[ -n "${ORVALIE_VERSION:-}" ] || e2e_fail "ORVALIE_VERSION is not set"

# case: arguments | what the first line of stdout is (a regular expression)
cases=(
  "--help|^Usage: orvalie "
  "-h|^Usage: orvalie "
  "-help|^Usage: orvalie "
  "--root --help|^Usage: orvalie "
  "-c -h|^Usage: orvalie "
  "--version|^orvalie ${ORVALIE_VERSION//./\\.}\$"
  "-version /s|^orvalie ${ORVALIE_VERSION//./\\.}\$"
)
run_case() {
  local arguments=$1 expected=$2 display=$3 status=0
  # shellcheck disable=SC2086 # the words of the case
  DISPLAY=$display timeout -s KILL 5 "$ORVALIE_BIN" $arguments >"$ORVALIE_ARTIFACTS/out" 2>"$ORVALIE_ARTIFACTS/err" ||
    status=$?
  [ "$status" = 0 ] || e2e_fail "$arguments (DISPLAY=$display): status $status (137: it did not end): $(cat "$ORVALIE_ARTIFACTS/err")"
  head -n 1 "$ORVALIE_ARTIFACTS/out" | grep -Eq "$expected" ||
    e2e_fail "$arguments (DISPLAY=$display): printed \"$(head -n 1 "$ORVALIE_ARTIFACTS/out")\""
  [ ! -s "$ORVALIE_ARTIFACTS/err" ] || e2e_fail "$arguments: wrote on stderr: $(cat "$ORVALIE_ARTIFACTS/err")"
}
for entry in "${cases[@]}"; do
  IFS='|' read -r arguments expected <<<"$entry"
  e2e_note "case $arguments"
  run_case "$arguments" "$expected" ""
done

# On a display: it still answers at once and shows nothing.
e2e_ensure_display
for arguments in --help --version; do
  e2e_note "case $arguments on $DISPLAY"
  run_case "$arguments" . "$DISPLAY"
  [ -z "$(e2e_saver_windows)" ] || e2e_fail "$arguments: a window of orvalie is shown"
  x11_e2e_others_can_grab || e2e_fail "$arguments: the pointer or keyboard is held"
done
echo "options answer: passed"
