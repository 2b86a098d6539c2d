#!/usr/bin/env bash
# Settings whose bytes are not UTF-8 (a hand-edited win.ini in Latin-1, a
# cut character): the real orvalie's dialog shows what GTK can of them,
# and OK stores a field the user did not edit as the bytes it was read
# as, while an edited one stores what was typed.
#
# ctest passes ORVALIE_BIN and ORVALIE_ARTIFACTS.
set -euo pipefail
# shellcheck source=../../harness/native.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/native.bash"
# shellcheck source=../../harness/dialog.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/dialog.bash"

dialog_setup
mkdir -p "$(dirname "$INI")"

# The stored line's bytes, in hexadecimal.
stored_bytes() { grep -a "^$1=" "$INI" | od -An -tx1 | tr -d ' \n'; }
expect_bytes() {
  local actual
  actual=$(stored_bytes "$1")
  [ "$actual" = "$2" ] || e2e_fail "win.ini's $1 line is $actual, expected $2"
}

printf '[%s]\nVitesse=caf\351\nNombre=\351t\351\nNbSec0CPU=\303\n' "$SECTION" >"$INI"
start_dialog -c
wait_dialog
# Vitesse, the first field, keeps its bytes; Nombre, the second, is typed
# over.
xdotool key Tab
type_text 8
xdotool key Return
expect_exit_0 10
# "Vitesse=caf\xe9", "NbSec0CPU=\xc3", each with its line break.
expect_bytes Vitesse "$(printf 'Vitesse=caf\351\n' | od -An -tx1 | tr -d ' \n')"
expect_bytes NbSec0CPU "$(printf 'NbSec0CPU=\303\n' | od -An -tx1 | tr -d ' \n')"
expect_setting Nombre 8
echo "dialog with bytes that are not UTF-8: passed"
