#!/usr/bin/env bash
# orvalie --watch on KWin headless (no Plasma), its idle source KWin's
# ext_idle_notifier_v1: the saver after the timeout, ended by a key (and
# so through org_kde_kwin_idle, which KWin offers too, taken by name); a
# window holding a zwp_idle_inhibitor_v1 holds it off until the inhibitor
# goes; org.freedesktop.ScreenSaver.Inhibit (the watcher owns the name,
# as nobody does without Plasma) holds it off; an inhibition of Plasma's
# power management (org_kde_powerdevil's policy agent, where Plasma's
# org.freedesktop.ScreenSaver puts video players' inhibitors, which KWin's
# notifier does not see) holds it off until released (skipped, with the
# reason, where powerdevil cannot run); KWin killed ends the watcher with 1.
#   ORVALIE_BIN, ORVALIE_KWIN_SHOT, ORVALIE_KDE_FAKE_INPUT,
#   ORVALIE_IDLE_INHIBIT_CLIENT, ORVALIE_INHIBIT_CLIENT
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../../harness/compositor.bash
source "$here/../../harness/compositor.bash"
# shellcheck source=../../harness/kde.bash
source "$here/../../harness/kde.bash"
# shellcheck source=../../harness/watch.bash
source "$here/../../harness/watch.bash"
kde_test_begin
for client in "${ORVALIE_IDLE_INHIBIT_CLIENT:-}" "${ORVALIE_INHIBIT_CLIENT:-}"; do
  [ -x "$client" ] || { echo "ORVALIE_IDLE_INHIBIT_CLIENT or ORVALIE_INHIBIT_CLIENT is not set"; exit 1; }
done
kwin_start --width 1024 --height 768
kwin_input_start
trap '[ -z "$HOLDER_PID" ] || kill "$HOLDER_PID" 2>/dev/null; [ -z "$POWERDEVIL_PID" ] || kill "$POWERDEVIL_PID" 2>/dev/null; [ -z "$probe_pid" ] || pkill -TERM -P "$probe_pid"; kwin_stop; test_cleanup' EXIT

POINTER_HOME="10 10 1024 768"
# KWin's desktop here is black as the saver is, and its screenshots time
# out while the watcher's saver shows: the saver is the watcher's child
# that runs.
covered() { true; }

row_idle_starts_and_restarts() { idle_row ext_idle_notifier_v1; }

row_kde_idle_by_name() {
  ORVALIE_IDLE_SOURCE=kde-idle watch_start --timeout 2
  expect_saver $((2 + SHOW_SLACK)) "idle" || return 0
  grep -q "org_kde_kwin_idle" "$work/watch.err" || fail "the watcher named another source: $(cat "$work/watch.err")"
  key_ends_saver "a key"
  expect_saver $((2 + SHOW_SLACK)) "idle again"
  watch_stop
}

POWERDEVIL=/usr/lib/x86_64-linux-gnu/libexec/org_kde_powerdevil
POWERDEVIL_PID=
policy_agent() {
  gdbus call --session -d org.kde.Solid.PowerManagement.PolicyAgent -o /org/kde/Solid/PowerManagement/PolicyAgent \
    -m "org.kde.Solid.PowerManagement.PolicyAgent.$1" "${@:2}" 2>/dev/null
}

row_plasma_inhibition() {
  [ -x "$POWERDEVIL" ] || { row_skip "no org_kde_powerdevil"; return 0; }
  QT_QPA_PLATFORM=wayland "$POWERDEVIL" >"$work/powerdevil.log" 2>&1 &
  POWERDEVIL_PID=$!
  local tries=0
  until policy_agent ListInhibitions >/dev/null; do
    if [ $tries -ge 50 ]; then
      row_skip "org_kde_powerdevil gives no policy agent here: $(tail -n 2 "$work/powerdevil.log" | tr '\n' ' ')"
      return 0
    fi
    sleep 0.2
    tries=$((tries + 1))
  done
  holder_start "$ORVALIE_INHIBIT_CLIENT" plasma || return 0
  # The policy agent makes an inhibition count only after 5 s.
  tries=0
  until [ "$(policy_agent HasInhibition 4)" = "(true,)" ]; do
    [ $tries -lt 50 ] || { fail "the policy agent never held the inhibition"; return 0; }
    sleep 0.2
    tries=$((tries + 1))
  done
  watch_start --timeout 2
  expect_no_saver_for 5 "an inhibition of Plasma's power management held"
  grep -q "Plasma's power management holds" "$work/watch.err" || fail "the watcher did not say why: $(cat "$work/watch.err")"
  holder_say release
  expect_saver $((2 + SHOW_SLACK)) "the inhibition released"
  watch_stop
  holder_end
  kill "$POWERDEVIL_PID" 2>/dev/null || true
  wait "$POWERDEVIL_PID" 2>/dev/null || true
  POWERDEVIL_PID=
}

row_compositor_killed() {
  watch_start --timeout 600
  sleep 1
  kill -KILL "$COMPOSITOR_PID"
  probe_wait 5
  [ "$probe_status" = 1 ] || fail "the watcher ended with $probe_status (not 1) when KWin was killed"
  grep -q "display is gone" "$work/watch.err" || fail "the watcher said: $(cat "$work/watch.err")"
}

run_rows idle_starts_and_restarts kde_idle_by_name idle_inhibitor screensaver_inhibit plasma_inhibition compositor_killed
test_end watch
