#!/usr/bin/env bash
# The settings dialog of the real Orvalie.scr on scaled displays: with the
# screen at 144 and 192 DPI (Wine's LogPixels, in a prefix of this test's
# own so that no other test sees the scaling), "/c" shows the dialog laid
# out at that DPI (the manifest makes it per-monitor aware, so Windows does
# not stretch a 96-DPI bitmap of it), and dpi_layout_probe reads its
# controls back: each inside the client area, each label's text unclipped,
# nothing drawn over anything else. A screenshot of each stays in the
# artifact folder (dialog-<dpi>.png, the dialog alone in
# dialog-<dpi>-window.png), with the probe's report (layout-<dpi>.txt).
#
# Besides the e2e variables, ctest passes ORVALIE_DPI_PROBE and
# ORVALIE_DPI_WINEPREFIX (made afresh for each ctest run).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/wine.bash"
[ -f "${ORVALIE_DPI_PROBE:-}" ] || e2e_fail "ORVALIE_DPI_PROBE is not the probe"
[ -n "${ORVALIE_DPI_WINEPREFIX:-}" ] || e2e_fail "ORVALIE_DPI_WINEPREFIX is not set"
# e2e_setup runs everything in ORVALIE_WINEPREFIX.
export ORVALIE_WINEPREFIX=$ORVALIE_DPI_WINEPREFIX
e2e_setup

# Wine 8 reads the screen's DPI from LogPixels under HKCU\Control Panel\Desktop
# when a process starts; the prefix's processes are ended so that none
# keeps the old value.
set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
    e2e_fail "could not set LogPixels to $1"
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}

for dpi in 144 192; do
  e2e_note "case: the dialog at $dpi DPI"
  set_dpi "$dpi"
  e2e_start_saver /c
  e2e_wait_window 20
  report=$ORVALIE_ARTIFACTS/layout-$dpi.txt
  status=0
  # The probe's console output has CR LF line ends.
  "$E2E_WINE_RUN" "$WINEPREFIX" "$ORVALIE_DPI_PROBE" 20 2>&1 | tr -d '\r' >"$report" || status=${PIPESTATUS[0]}
  cat "$report"
  [ "$status" != 2 ] || e2e_fail "the probe did not find the dialog"
  e2e_screenshot "dialog-$dpi"
  read -r x y w h <<<"$(e2e_window_geometry "$E2E_WINDOW")"
  convert "$E2E_SCREENSHOT" -crop "${w}x${h}+${x}+${y}" +repage "$ORVALIE_ARTIFACTS/dialog-$dpi-window.png" ||
    e2e_fail "could not cut the dialog out of the screenshot"

  # The dialog was laid out at the screen's DPI, by a per-monitor aware
  # process (2), not at 96 DPI and scaled afterwards. (Wine 8 makes every
  # process per-monitor aware, manifest or not: the resource test's reading
  # of the manifest is what sees a lost setting here.)
  read -r _ system window awareness < <(grep '^dpi ' "$report") || e2e_fail "the probe printed no DPI"
  [ "$system" = "system=$dpi" ] || e2e_fail "Wine's screen is at $system, not $dpi: LogPixels was not read"
  [ "$window" = "window=$dpi" ] || e2e_fail "the dialog is at $window on a $dpi DPI screen"
  [ "$awareness" = awareness=2 ] || e2e_fail "the dialog's process is not per-monitor DPI aware ($awareness)"
  # Common controls 6 drew the dialog: the library the process loaded is
  # the side-by-side one the manifest names, not the system folder's 5.8.
  comctl=$(sed -n 's/^comctl32 //p' "$report")
  grep -qi 'winsxs.*common-controls_6595b64144ccf1df_6\.' <<<"$comctl" ||
    e2e_fail "the dialog's process did not load common controls 6, but: $comctl"
  [ "$status" = 0 ] ||
    e2e_fail "the dialog's layout does not fit at $dpi DPI: $(grep -c '^FAIL' "$report") faults above"

  # The dialog has the keyboard focus.
  xdotool key --clearmodifiers Escape
  e2e_expect_exit 0 10
done

echo "dialog layout: fits at 144 and 192 DPI"
