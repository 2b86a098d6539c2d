#!/usr/bin/env bash
# The application manifest as Orvalie.scr holds it: resource 24/1 read back
# from the file under Wine, byte for byte the committed res/orvalie.manifest,
# well-formed XML, and what Windows looks for in it, each in its namespace:
# Windows 7 to 11 as supported systems, common controls 6, per-monitor DPI
# awareness (v2 first) with the older dpiAware.
#
# ctest passes ORVALIE_SCR, ORVALIE_RESOURCE_DUMP (tests/res/resource_dump.cpp),
# ORVALIE_MANIFEST (the committed file), ORVALIE_WINEPREFIX, ORVALIE_ARTIFACTS.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for variable in ORVALIE_SCR ORVALIE_RESOURCE_DUMP ORVALIE_MANIFEST ORVALIE_WINEPREFIX ORVALIE_ARTIFACTS; do
  [ -n "${!variable:-}" ] || fail "$variable is not set"
done
command -v xmllint >/dev/null || { echo "SKIP: xmllint (libxml2-utils) is not installed"; exit 77; }
mkdir -p "$ORVALIE_ARTIFACTS"
read_back=$ORVALIE_ARTIFACTS/manifest.xml
rm -f "$read_back"

wine_run=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)/wine-run
# Under Wine the build machine's root folder is drive Z:.
"$wine_run" "$ORVALIE_WINEPREFIX" "$ORVALIE_RESOURCE_DUMP" "Z:$ORVALIE_SCR" 24 1 "Z:$read_back" ||
  fail "no manifest resource 24/1 in $ORVALIE_SCR"
cmp -s "$read_back" "$ORVALIE_MANIFEST" || fail "the manifest in the .scr is not res/orvalie.manifest"
xmllint --noout "$read_back" || fail "the manifest is not well-formed XML"

# The default namespaces are matched by namespace-uri(): xmllint's --xpath
# has no way to bind a prefix.
element() {
  local uri=$1 name=$2
  echo "*[local-name()='$name' and namespace-uri()='$uri']"
}
ASM1=urn:schemas-microsoft-com:asm.v1
ASM3=urn:schemas-microsoft-com:asm.v3
COMPAT=urn:schemas-microsoft-com:compatibility.v1
SETTINGS2005=http://schemas.microsoft.com/SMI/2005/WindowsSettings
SETTINGS2016=http://schemas.microsoft.com/SMI/2016/WindowsSettings
text() {
  xmllint --xpath "string($1)" "$read_back" 2>/dev/null || true
}
count() {
  xmllint --xpath "count($1)" "$read_back" 2>/dev/null || echo 0
}

root=/$(element $ASM1 assembly)
[ "$(text "$root/@manifestVersion")" = 1.0 ] || fail "the root is not an asm.v1 assembly of manifestVersion 1.0"

# The supported systems: exactly Windows 7, 8, 8.1 and 10 (which 11 shares).
os_list=$root/$(element $COMPAT compatibility)/$(element $COMPAT application)/$(element $COMPAT supportedOS)
declare -A WINDOWS=(
  ["{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"]="Windows 7"
  ["{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"]="Windows 8"
  ["{1f676c76-80e1-4239-95bb-83d0f6d0da78}"]="Windows 8.1"
  ["{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"]="Windows 10 and 11"
)
for guid in "${!WINDOWS[@]}"; do
  [ "$(count "${os_list}[@Id='$guid']")" = 1 ] || fail "${WINDOWS[$guid]} ($guid) is not listed once as a supported OS"
done
[ "$(count "$os_list")" = "${#WINDOWS[@]}" ] || fail "the supported OS list holds other entries"

# Common controls 6, the side-by-side assembly of the visual styles.
controls=$root/$(element $ASM1 dependency)/$(element $ASM1 dependentAssembly)/$(element $ASM1 assemblyIdentity)
controls="${controls}[@name='Microsoft.Windows.Common-Controls']"
[ "$(count "$controls")" = 1 ] || fail "no dependency on Microsoft.Windows.Common-Controls"
[ "$(text "$controls/@version")" = 6.0.0.0 ] || fail "common controls are not version 6.0.0.0"
[ "$(text "$controls/@publicKeyToken")" = 6595b64144ccf1df ] || fail "common controls' public key token is wrong"
[ "$(text "$controls/@type")" = win32 ] || fail "common controls' type is not win32"

# DPI awareness: in asm.v3's windowsSettings, each in its own namespace
# (an element in the wrong one is silently ignored by Windows).
settings=$root/$(element $ASM3 application)/$(element $ASM3 windowsSettings)
awareness=$(text "$settings/$(element $SETTINGS2016 dpiAwareness)")
[ "${awareness%%,*}" = PerMonitorV2 ] || fail "dpiAwareness is \"$awareness\", not PerMonitorV2 first"
aware=$(text "$settings/$(element $SETTINGS2005 dpiAware)")
[ "$aware" = true/pm ] || fail "the dpiAware fallback is \"$aware\", not true/pm"

echo "manifest: read back from $(basename "$ORVALIE_SCR"), well-formed, every setting in place"
