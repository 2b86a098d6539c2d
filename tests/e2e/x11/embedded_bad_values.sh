#!/usr/bin/env bash
# Window ids that are not wholly a number, are 0 or name no window, from
# the variable or the options, and options without their value: each is
# refused with status 2 and one line on stderr that names the variable or
# option and the value.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/embedded.bash"
embedded_setup

# A window id that surely names no window: one past the newest a fresh
# client gets (ids are handed out per client, in ranges).
host_open 10 10 0 0
missing=$(printf '0x%x' $((HOST_ID + 0x7ffff)))
host_close

# variable value | arguments | the text the message must hold
cases=(
  "abc|--root|XSCREENSAVER_WINDOW \"abc\""
  "0|--root|XSCREENSAVER_WINDOW \"0\""
  "0x0|-root|XSCREENSAVER_WINDOW \"0x0\""
  "12x|--root|XSCREENSAVER_WINDOW \"12x\""
  " 42|--root|XSCREENSAVER_WINDOW \" 42\""
  "$missing|--root|XSCREENSAVER_WINDOW \"$missing\""
  "|--window-id zz|--window-id \"zz\""
  "|-window-id 0|-window-id \"0\""
  "|--window-id -5|--window-id \"-5\""
  "|--window-id $missing|--window-id \"$missing\""
  "|--window-id|--window-id"
  "|-vitesse|-vitesse"
  "|/s --nombre|--nombre"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r value arguments expected <<<"$entry"
  log="$ORVALIE_ARTIFACTS/case.log"
  status=0
  # shellcheck disable=SC2086
  if [ -n "$value" ]; then
    XSCREENSAVER_WINDOW="$value" timeout 10 "$ORVALIE_BIN" $arguments 2>"$log" || status=$?
  else
    env -u XSCREENSAVER_WINDOW timeout 10 "$ORVALIE_BIN" $arguments 2>"$log" || status=$?
  fi
  [ "$status" = 2 ] || e2e_fail "[$value] $arguments: status $status, expected 2"
  [ "$(wc -l <"$log")" = 1 ] || e2e_fail "[$value] $arguments: stderr is not one line: $(cat "$log")"
  grep -qF -- "$expected" "$log" || e2e_fail "[$value] $arguments: the message does not name $expected: $(cat "$log")"
  e2e_note "[$value] $arguments: $(cat "$log")"
done
e2e_note "passed"
