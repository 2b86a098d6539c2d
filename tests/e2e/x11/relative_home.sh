#!/usr/bin/env bash
# A relative HOME is ignored as a relative XDG_CONFIG_HOME is: the real
# orvalie's dialog, started in a scratch folder with HOME=relhome, reads
# the settings of the home the password database gives and touches
# nothing under the folder it was started in. Which files it opens is
# read from strace; the dialog ends with Escape, so the user's own
# settings are not written. (Xlib and GTK read their own files under HOME,
# relative or not: those are theirs.)
#
# ctest passes ORVALIE_BIN and ORVALIE_ARTIFACTS.
set -euo pipefail
# shellcheck source=../../harness/native.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/native.bash"
# shellcheck source=../../harness/dialog.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/dialog.bash"

dialog_setup
strace -f -o /dev/null true 2>/dev/null || { echo "strace cannot trace here: skipped"; exit 77; }
home=$(getent passwd "$(id -u)" | cut -d: -f6)
[ "${home:0:1}" = / ] || e2e_fail "the password database gives no home"
expected="$home/.config/orvalie/win.ini"

# HOME | XDG_CONFIG_HOME (empty: unset)
cases=(
  "relhome|"
  "relhome|relconfig"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r relative_home relative_config <<<"$entry"
  e2e_note "case HOME=$relative_home XDG_CONFIG_HOME=${relative_config:-(unset)}"
  folder=$ORVALIE_ARTIFACTS/started-in
  rm -rf "$folder"
  mkdir -p "$folder/$relative_home/.config/orvalie"
  printf '[%s]\nVitesse=relatif\n' "$SECTION" >"$folder/$relative_home/.config/orvalie/win.ini"
  trace=$ORVALIE_ARTIFACTS/trace-$relative_home-${relative_config:-unset}.log
  (
    cd "$folder"
    if [ -n "$relative_config" ]; then export XDG_CONFIG_HOME=$relative_config; else unset XDG_CONFIG_HOME; fi
    HOME=$relative_home exec strace -f -qq -e trace=open,openat,creat,mkdir,rename -o "$trace" "$ORVALIE_BIN" -c
  ) >>"$ORVALIE_ARTIFACTS/orvalie.log" 2>&1 &
  tracer=$!
  for _ in $(seq 100); do
    DIALOG_PID=$(pgrep -P "$tracer" | head -n 1 || true)
    [ -z "$DIALOG_PID" ] || break
    sleep 0.1
  done
  [ -n "$DIALOG_PID" ] || e2e_fail "orvalie did not start under strace"
  wait_dialog
  xdotool key Escape
  # strace ends with the status of the program it ran.
  DIALOG_PID=$tracer
  expect_exit_0 10
  grep -qF "\"$expected\"" "$trace" || e2e_fail "orvalie did not read $expected (see $trace)"
  # Other libraries may read files under a relative HOME; the settings
  # must come from nowhere but the password database's home.
  others=$(grep -oE '"[^"]*orvalie(/win\.ini)?"' "$trace" | grep -vF "\"$home/" || true)
  [ -z "$others" ] || e2e_fail "orvalie looked for its settings at $others (see $trace)"
done
echo "relative HOME: ${#cases[@]} cases passed"
