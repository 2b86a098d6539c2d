#!/usr/bin/env bash
# The ends of a saver in a host's window: the host destroying the window
# ends it with status 0, and after the cut-off it uses no processor time
# and still ends at SIGTERM with 0.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/embedded.bash"
embedded_setup

host_open 320 240 50 50
saver_start_in_host variable
sleep 1
saver_expect_running "before the host destroyed its window"
host_do destroy
e2e_expect_exit 0 3
host_close

host_open 320 240 50 50
saver_start_in_host variable -nbsec0cpu 1
sleep 2.5
first=$(leaves_saver_cpu_ms)
sleep 2
second=$(leaves_saver_cpu_ms)
[ "$first" = "$second" ] || e2e_fail "after the cut-off the saver used $((second - first)) ms of processor time in 2 s"
saver_terminate
e2e_expect_exit 0 2
host_close
e2e_note "passed"
