#!/usr/bin/env bash
# The Windows installer, run silently (/S) under Wine as a deployment would
# run it: it puts the saver, byte for byte, into the system folder that
# matches the prefix, names it in SCRNSAVE.EXE, registers its uninstaller
# with the values the list of programs shows, and the saver starts from
# there as the desktop starts it. Its uninstaller, run from the command the
# registry gives, takes all of it away again and gives back the screen saver
# that was current before, unless the user has chosen another one since.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../../harness/wine.bash
source "$here/../../harness/wine.bash"
# shellcheck source=../../harness/wine_registry.bash
source "$here/../../harness/wine_registry.bash"

[ -n "${ORVALIE_INSTALLER:-}" ] || e2e_fail "ORVALIE_INSTALLER is not set"
[ -f "$ORVALIE_INSTALLER" ] ||
  e2e_fail "no installer at $ORVALIE_INSTALLER (the test installer.build makes it)"
[ -n "${ORVALIE_VERSION:-}" ] || e2e_fail "ORVALIE_VERSION is not set"
e2e_setup
# Before Wine first starts here: its desktop process, started with the
# first program, keeps the display it found.
e2e_ensure_display
built_saver=$ORVALIE_SCR

desktop_key='HKCU\Control Panel\Desktop'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvalie'
own_key='HKCU\Software\Orvalie'

# A 32-bit program's system folder: SysWOW64 in a 64-bit prefix.
case $(sed -n 's/^#arch=//p' "$WINEPREFIX/system.reg") in
  win64) system_folder=syswow64 other_folder=system32 ;;
  win32) system_folder=system32 other_folder= ;;
  *) e2e_fail "cannot tell the architecture of the prefix $WINEPREFIX" ;;
esac
windows=$WINEPREFIX/drive_c/windows
installed_saver=$windows/$system_folder/Orvalie.scr
e2e_note "prefix $(sed -n 's/^#arch=//p' "$WINEPREFIX/system.reg"): the saver belongs in $system_folder"

# Prints the Unix path of a Windows path as the desktop, a native process,
# resolves it, or nothing. Debian's winepath is the 32-bit one, which Wine
# redirects from system32 to syswow64 as Windows does.
native_wine=wine
if [ "$system_folder" = syswow64 ] && [ -x /usr/lib/wine/wine64 ]; then
  native_wine=/usr/lib/wine/wine64
fi
unix_path() {
  "$native_wine" winepath.exe -u "$1" 2>/dev/null | tr -d '\r'
}

# Fails unless the Windows path WHAT (described by LABEL) names FILE.
expect_names_file() {
  local label=$1 what=$2 file=$3 path
  path=$(unix_path "$what")
  [ -n "$path" ] && [ "$path" -ef "$file" ] ||
    e2e_fail "$label is '$what', which is not $file"
}

run_installer() {
  local status=0
  "$E2E_WINE_RUN" "$WINEPREFIX" "$ORVALIE_INSTALLER" /S >>"$ORVALIE_ARTIFACTS/installer.log" 2>&1 || status=$?
  [ "$status" = 0 ] || e2e_fail "the silent installer ended with status $status"
}

# Runs the registered quiet uninstall command and waits until it is done:
# an NSIS uninstaller copies itself to a temporary folder, starts the copy
# and returns at once, so the wait is for every process of the prefix to
# end.
run_uninstaller() {
  local command=$1
  [[ $command =~ ^\"([^\"]+)\"\ /S$ ]] ||
    e2e_fail "QuietUninstallString '$command' is not a quoted program followed by /S"
  local status=0
  "$E2E_WINE_RUN" "$WINEPREFIX" "${BASH_REMATCH[1]}" /S >>"$ORVALIE_ARTIFACTS/uninstaller.log" 2>&1 || status=$?
  [ "$status" = 0 ] || e2e_fail "the silent uninstaller ended with status $status"
  timeout 120 wineserver -w || e2e_fail "the uninstaller's processes did not end within 120 s"
}

# Checks what an install leaves; sets uninstall_command, uninstaller and
# install_folder for the uninstall that follows.
check_installed() {
  local case=$1
  [ -f "$installed_saver" ] || e2e_fail "$case: no Orvalie.scr in windows/$system_folder"
  cmp -s "$installed_saver" "$built_saver" ||
    e2e_fail "$case: the installed saver differs from $built_saver (is the installer up to date?)"
  if [ -n "$other_folder" ] && [ -e "$windows/$other_folder/Orvalie.scr" ]; then
    e2e_fail "$case: the 32-bit saver was also put into windows/$other_folder, the 64-bit system folder"
  fi

  local current
  current=$(registry_value "$desktop_key" SCRNSAVE.EXE) ||
    e2e_fail "$case: SCRNSAVE.EXE is not set after installing"
  expect_names_file "$case: SCRNSAVE.EXE" "$current" "$installed_saver"
  current_saver=$current

  local values
  values=$(registry_values "$uninstall_key" /reg:32) ||
    e2e_fail "$case: no uninstall key $uninstall_key"
  local name expected actual
  # value | expected data ("*" any non-empty text)
  for entry in "DisplayName|Orvalie" "DisplayVersion|$ORVALIE_VERSION" "Publisher|*" \
    "NoModify|0x1" "NoRepair|0x1"; do
    name=${entry%%|*} expected=${entry#*|}
    actual=$(registry_pick "$values" "$name") || e2e_fail "$case: the uninstall key has no $name"
    if [ "$expected" = "*" ]; then
      [ -n "$actual" ] || e2e_fail "$case: $name is empty"
    else
      [ "$actual" = "$expected" ] || e2e_fail "$case: $name is '$actual', expected '$expected'"
    fi
  done
  expect_names_file "$case: DisplayIcon" "$(registry_pick "$values" DisplayIcon || true)" "$installed_saver"

  local uninstall_string
  uninstall_string=$(registry_pick "$values" UninstallString) || e2e_fail "$case: no UninstallString"
  [[ $uninstall_string =~ ^\"([^\"]+)\"$ ]] ||
    e2e_fail "$case: UninstallString '$uninstall_string' is not one quoted path"
  uninstaller=$(unix_path "${BASH_REMATCH[1]}")
  [ -n "$uninstaller" ] && [ -f "$uninstaller" ] ||
    e2e_fail "$case: the uninstaller ${BASH_REMATCH[1]} does not exist"
  install_folder=$(dirname "$uninstaller")
  uninstall_command=$(registry_pick "$values" QuietUninstallString) ||
    e2e_fail "$case: no QuietUninstallString"
  [ "$uninstall_command" = "$uninstall_string /S" ] ||
    e2e_fail "$case: QuietUninstallString is '$uninstall_command', expected '$uninstall_string /S'"

  local size kilobytes
  size=$(registry_pick "$values" EstimatedSize) || e2e_fail "$case: no EstimatedSize"
  kilobytes=$((($(stat -c %s "$installed_saver") + $(stat -c %s "$uninstaller")) / 1024))
  ((size >= kilobytes && size <= kilobytes + 2)) ||
    e2e_fail "$case: EstimatedSize is $((size)) KB for $kilobytes KB of files"
}

# Checks that the uninstall left nothing of ours and the expected
# SCRNSAVE.EXE ("-": none).
check_uninstalled() {
  local case=$1 expected=$2
  [ ! -e "$installed_saver" ] || e2e_fail "$case: Orvalie.scr is still in windows/$system_folder"
  [ ! -e "$uninstaller" ] || e2e_fail "$case: the uninstaller $uninstaller is still there"
  [ ! -e "$install_folder" ] || e2e_fail "$case: the folder $install_folder is still there"
  ! registry_key_exists "$uninstall_key" /reg:32 || e2e_fail "$case: the uninstall key is still there"
  ! registry_key_exists "$own_key" || e2e_fail "$case: $own_key is still there"
  local actual
  if actual=$(registry_value "$desktop_key" SCRNSAVE.EXE); then
    [ "$expected" != - ] || e2e_fail "$case: SCRNSAVE.EXE is '$actual', expected no value"
    [ "$actual" = "$expected" ] || e2e_fail "$case: SCRNSAVE.EXE is '$actual', expected '$expected'"
  else
    [ "$expected" = - ] || e2e_fail "$case: SCRNSAVE.EXE is gone, expected '$expected'"
  fi
}

# The saver starts as the desktop starts it, from the path in SCRNSAVE.EXE
# with /s, and a mouse movement ends it.
check_saver_runs() {
  local case=$1
  ORVALIE_SCR=$current_saver
  e2e_move_mouse 512 384
  e2e_start_saver /s
  e2e_wait_fullscreen_window 20
  e2e_screenshot "$case-saver"
  e2e_move_mouse
  e2e_expect_exit 0 5
  ORVALIE_SCR=$built_saver
}

ours="C:\\windows\\$system_folder\\Orvalie.scr"
# case | SCRNSAVE.EXE before ("-": none) | installs | SCRNSAVE.EXE the user
# sets after installing ("-": untouched) | SCRNSAVE.EXE after uninstalling
cases=(
  "earlier-saver-restored|C:\\windows\\system32\\scrnsave.scr|1|-|C:\\windows\\system32\\scrnsave.scr"
  "reinstall-keeps-earlier-saver|C:\\windows\\system32\\ssText3d.scr|2|-|C:\\windows\\system32\\ssText3d.scr"
  "no-earlier-saver|-|1|-|-"
  "reselected-in-capitals-restored|C:\\windows\\system32\\Mystify.scr|1|${ours^^}|C:\\windows\\system32\\Mystify.scr"
  "other-saver-chosen-since-kept|C:\\windows\\system32\\Mystify.scr|1|C:\\windows\\system32\\Bubbles.scr|C:\\windows\\system32\\Bubbles.scr"
)

first=1
for entry in "${cases[@]}"; do
  IFS='|' read -r case before installs chosen after <<<"$entry"
  e2e_note "case $case"
  if [ "$before" = - ]; then
    registry_delete_value "$desktop_key" SCRNSAVE.EXE
  else
    registry_set_string "$desktop_key" SCRNSAVE.EXE "$before"
  fi
  for ((i = 0; i < installs; i++)); do
    run_installer
    check_installed "$case"
  done
  if [ "$first" = 1 ]; then
    check_saver_runs "$case"
    first=0
  fi
  [ "$chosen" = - ] || registry_set_string "$desktop_key" SCRNSAVE.EXE "$chosen"
  run_uninstaller "$uninstall_command"
  check_uninstalled "$case" "$after"
done
echo "installer: ${#cases[@]} cases passed"
