#!/usr/bin/env bash
# "orvalie -c" (and "/c") when the dialog cannot be shown: without an X
# display, and with the dialog module missing (the executable alone in a
# folder). One line on stderr, status 1, no window, no settings written.
set -euo pipefail
# shellcheck source=../../harness/native.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/native.bash"
e2e_setup
e2e_ensure_display

lonely=$ORVALIE_ARTIFACTS/lonely
mkdir -p "$lonely"
cp "$ORVALIE_BIN" "$lonely/orvalie"

# case: name | DISPLAY to use ("-": the test's) | executable | argument
cases=(
  "no display||$ORVALIE_BIN|-c"
  "no display, /c||$ORVALIE_BIN|/c"
  "display gone|:999|$ORVALIE_BIN|-c"
  "no module|-|$lonely/orvalie|-c"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name display program argument <<<"$entry"
  [ "$display" = - ] && display=$DISPLAY
  e2e_note "case $name"
  status=0
  DISPLAY=$display timeout -s KILL 10 "$program" "$argument" >"$ORVALIE_ARTIFACTS/out" 2>"$ORVALIE_ARTIFACTS/err" ||
    status=$?
  [ "$status" = 1 ] || e2e_fail "$name: orvalie $argument ended with status $status"
  [ "$(wc -l <"$ORVALIE_ARTIFACTS/err")" = 1 ] || e2e_fail "$name: orvalie $argument said: $(cat "$ORVALIE_ARTIFACTS/err")"
  e2e_note "$name: $(cat "$ORVALIE_ARTIFACTS/err")"
  [ -z "$(e2e_saver_windows)" ] || e2e_fail "$name: a window of orvalie is shown"
  [ ! -e "$(e2e_win_ini)" ] || e2e_fail "$name: the settings file was written"
done
echo "dialog unavailable: ${#cases[@]} cases passed"
