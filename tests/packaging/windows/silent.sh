#!/usr/bin/env bash
# The Windows installer, run silently (/S) under Wine as a deployment would
# run it, in a prefix of the architecture ORVALIE_WINEARCH (win64 or win32)
# made afresh: it puts the saver native to the system, byte for byte, into
# the native system folder (the 64-bit one in system32 of a 64-bit prefix,
# with no saver in syswow64; the 32-bit one in system32 of a 32-bit
# prefix), names it in SCRNSAVE.EXE, registers its uninstaller with the
# values the list of programs shows, and the saver starts from there as the
# desktop starts it. Over an earlier install that put the 32-bit saver into
# syswow64 it leaves one saver, the native one, current if the earlier one
# was, and keeps the earlier install's memory of the saver before it. Its
# uninstaller, run from the command the registry gives, takes all of it
# away again (from both folders) and gives back the screen saver that was
# current before, unless the user has chosen another one since. The user's
# settings in WIN.INI stay through all of it.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../../harness/wine.bash
source "$here/../../harness/wine.bash"
# shellcheck source=../../harness/wine_registry.bash
source "$here/../../harness/wine_registry.bash"

for variable in ORVALIE_INSTALLER ORVALIE_VERSION ORVALIE_SCR32 ORVALIE_SCR64 \
  ORVALIE_WINEARCH ORVALIE_WINEPREFIX ORVALIE_ARTIFACTS; do
  [ -n "${!variable:-}" ] || e2e_fail "$variable is not set"
done
[ -f "$ORVALIE_INSTALLER" ] ||
  e2e_fail "no installer at $ORVALIE_INSTALLER (the test installer.build makes it)"
case $ORVALIE_WINEARCH in
  win64) built_saver=$ORVALIE_SCR64 ;;
  win32) built_saver=$ORVALIE_SCR32 ;;
  *) e2e_fail "ORVALIE_WINEARCH is '$ORVALIE_WINEARCH', expected win64 or win32" ;;
esac
[ -f "$built_saver" ] || e2e_fail "no $ORVALIE_WINEARCH saver at $built_saver"

# The prefix, made afresh. Wine needs its 32-bit part (Debian's wine32) for
# a 32-bit prefix; without it that case cannot run here.
wine_prefix=$(cd "$here/../../../scripts" && pwd)/wine-prefix
mkdir -p "$ORVALIE_ARTIFACTS"
prefix_log=$ORVALIE_ARTIFACTS/prefix.log
status=0
WINEARCH=$ORVALIE_WINEARCH "$wine_prefix" create "$ORVALIE_WINEPREFIX" >"$prefix_log" 2>&1 || status=$?
prefix_arch=$(sed -n 's/^#arch=//p' "$ORVALIE_WINEPREFIX/system.reg" 2>/dev/null || true)
if [ "$status" != 0 ] || [ "$prefix_arch" != "$ORVALIE_WINEARCH" ]; then
  reason="Wine could not make a $ORVALIE_WINEARCH prefix (status $status, prefix arch '${prefix_arch:-none}'): $(tail -n 3 "$prefix_log" | tr '\n' ' ')"
  if [ "$ORVALIE_WINEARCH" = win32 ]; then
    echo "skipped: $reason"
    exit 77
  fi
  e2e_fail "$reason"
fi

ORVALIE_SCR=$built_saver
e2e_setup
trap 'e2e_cleanup; "$wine_prefix" stop "$WINEPREFIX"' EXIT
# Before Wine first starts here: its desktop process, started with the
# first program, keeps the display it found.
e2e_ensure_display

desktop_key='HKCU\Control Panel\Desktop'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvalie'
own_key='HKCU\Software\Orvalie'

windows=$WINEPREFIX/drive_c/windows
installed_saver=$windows/system32/Orvalie.scr
earlier_saver=$windows/syswow64/Orvalie.scr
e2e_note "prefix $prefix_arch: the $ORVALIE_WINEARCH saver belongs in system32"

# Prints the Unix path of a Windows path as the desktop, a native process,
# resolves it, or nothing. Debian's winepath is the 32-bit one, which Wine
# redirects from system32 to syswow64 as Windows does.
native_wine=wine
if [ "$prefix_arch" = win64 ]; then
  native_wine=/usr/lib/wine/wine64
  [ -x "$native_wine" ] || e2e_fail "no $native_wine to resolve paths as a 64-bit process"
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

# Prints every Orvalie.scr under the Windows folder (any case), one a line.
savers_in_windows() {
  find "$windows" -iname orvalie.scr -print | sort
}

# The saver's section of WIN.INI, as the user left it before installing.
settings_section() {
  awk -v section="$E2E_PROFILE_SECTION" '
    /^[ \t]*\[/ {
      name = $0
      sub(/^[ \t]*\[/, "", name); sub(/\].*$/, "", name)
      inside = (tolower(name) == tolower(section))
    }
    inside' "$(e2e_win_ini)"
}
user_settings=(Vitesse=33 Nombre=7 "Rotations=3 2" NbSec0CPU=12)
expect_settings_kept() {
  [ "$(settings_section)" = "$settings_before" ] ||
    e2e_fail "$1 the settings in WIN.INI are '$(settings_section | tr -d '\r' | tr '\n' ' ')', expected '$(tr -d '\r' <<<"$settings_before" | tr '\n' ' ')'"
}

# What an install by an earlier installer left on 64-bit Windows: the
# 32-bit saver in SysWOW64, its uninstall entry naming it, and the saver
# it remembered (REMEMBERED, "-": none).
plant_earlier_install() {
  local remembered=$1
  mkdir -p "$windows/syswow64"
  cp "$ORVALIE_SCR32" "$earlier_saver"
  wine reg add "$uninstall_key" /v DisplayIcon /t REG_SZ /d 'C:\windows\SysWOW64\Orvalie.scr' /f /reg:32 >/dev/null
  wine reg add "$uninstall_key" /v DisplayVersion /t REG_SZ /d 1.1.0 /f /reg:32 >/dev/null
  if [ "$remembered" = - ]; then
    registry_delete_value "$own_key" PreviousScreenSaver
  else
    registry_set_string "$own_key" PreviousScreenSaver "$remembered"
  fi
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
  [ -f "$installed_saver" ] || e2e_fail "$case: no Orvalie.scr in windows/system32"
  cmp -s "$installed_saver" "$built_saver" ||
    e2e_fail "$case: the installed saver is not the $ORVALIE_WINEARCH one, $built_saver (is the installer up to date?)"
  local savers
  savers=$(savers_in_windows)
  [ "$savers" = "$installed_saver" ] ||
    e2e_fail "$case: expected one saver, in system32; the Windows folder has: $(tr '\n' ' ' <<<"$savers")"
  expect_settings_kept "$case: after installing"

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
  local savers
  savers=$(savers_in_windows)
  [ -z "$savers" ] || e2e_fail "$case: saver files left: $(tr '\n' ' ' <<<"$savers")"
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
  # They are the user's: they stay for a later install.
  expect_settings_kept "$case: after uninstalling"
}

# The saver starts as the desktop starts it, from the path in SCRNSAVE.EXE
# with /s, and a mouse movement ends it. The 64-bit one needs the 64-bit
# loader, which wine-run chooses from the file, so it gets the file that
# path names.
check_saver_runs() {
  local case=$1
  ORVALIE_SCR=$(unix_path "$current_saver")
  e2e_move_mouse 512 384
  e2e_start_saver /s
  e2e_wait_fullscreen_window 20
  e2e_screenshot "$case-saver"
  e2e_move_mouse
  e2e_expect_exit 0 5
  ORVALIE_SCR=$built_saver
}

ours='C:\windows\system32\Orvalie.scr'
earlier='C:\windows\SysWOW64\Orvalie.scr'
scrnsave='C:\windows\system32\scrnsave.scr'
text3d='C:\windows\system32\ssText3d.scr'
mystify='C:\windows\system32\Mystify.scr'
bubbles='C:\windows\system32\Bubbles.scr'
# case | earlier install in SysWOW64, remembering this saver ("-": no
# earlier install; "none": one that remembered none) | SCRNSAVE.EXE before
# ("-": none) | installs | SCRNSAVE.EXE the user sets after installing
# ("-": untouched) | SCRNSAVE.EXE after uninstalling
cases=(
  "earlier-saver-restored|-|$scrnsave|1|-|$scrnsave"
  "reinstall-keeps-earlier-saver|-|$text3d|2|-|$text3d"
  "no-earlier-saver|-|-|1|-|-"
  "reselected-in-capitals-restored|-|$mystify|1|${ours^^}|$mystify"
  "other-saver-chosen-since-kept|-|$mystify|1|$bubbles|$bubbles"
  "upgrade-from-syswow64-keeps-its-memory|$mystify|$earlier|1|-|$mystify"
  "upgrade-from-syswow64-in-capitals|none|${earlier^^}|1|-|-"
  "upgrade-from-syswow64-not-current|$scrnsave|$bubbles|1|-|$bubbles"
)

first=1
ran=0
for entry in "${cases[@]}"; do
  IFS='|' read -r case earlier_memory before installs chosen after <<<"$entry"
  if [ "$earlier_memory" != - ] && [ "$prefix_arch" = win32 ]; then
    e2e_note "case $case: not on 32-bit Windows, which has no SysWOW64"
    continue
  fi
  e2e_note "case $case"
  e2e_write_settings "${user_settings[@]}"
  settings_before=$(settings_section)
  if [ "$earlier_memory" != - ]; then
    [ "$earlier_memory" = none ] && earlier_memory=-
    plant_earlier_install "$earlier_memory"
  fi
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
  ran=$((ran + 1))
done
echo "installer ($prefix_arch): $ran cases passed"
