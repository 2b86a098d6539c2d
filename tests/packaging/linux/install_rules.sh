#!/usr/bin/env bash
# The package holds exactly what the install rules install, with Debian's
# owners and modes, and its theme entry names the program where the
# package puts it; an install by hand into another prefix names that one.
set -euo pipefail
# shellcheck source=../../harness/package.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/package.bash"
package_require ORVALIE_DEB ORVALIE_BUILD_DIR
package_setup
[ -f "$ORVALIE_DEB" ] || e2e_fail "no package at $ORVALIE_DEB"

prefix=$PACKAGE_SCRATCH/by-hand
cmake --install "$ORVALIE_BUILD_DIR" --prefix "$prefix" >"$ORVALIE_ARTIFACTS/install.log" ||
  e2e_fail "cmake --install failed (see install.log)"

# "mode path" of every folder and file, below the prefix.
(cd "$prefix" && find . -printf '%M ./usr/%P\n' | sed 's|/$||' | sort -k2) \
  >"$ORVALIE_ARTIFACTS/installed.txt"
dpkg-deb --contents "$ORVALIE_DEB" >"$ORVALIE_ARTIFACTS/package-contents.txt"
awk '{ print $1, $NF }' "$ORVALIE_ARTIFACTS/package-contents.txt" | sed 's|/$||' |
  grep -v ' \.$' | sort -k2 >"$ORVALIE_ARTIFACTS/packaged.txt"
diff -u "$ORVALIE_ARTIFACTS/installed.txt" "$ORVALIE_ARTIFACTS/packaged.txt" ||
  e2e_fail "the package's files differ from the install rules' (- installed, + packaged)"

while read -r mode path; do
  case $mode in
    d*) expected=drwxr-xr-x ;;
    *) [ "$path" = ./usr/libexec/xscreensaver/orvalie ] && expected=-rwxr-xr-x || expected=-rw-r--r-- ;;
  esac
  [ "$mode" = "$expected" ] || e2e_fail "$path has mode $mode, expected $expected"
done <"$ORVALIE_ARTIFACTS/packaged.txt"
others=$(awk '$2 != "root/root"' "$ORVALIE_ARTIFACTS/package-contents.txt")
[ -z "$others" ] || e2e_fail "files not owned by root:"$'\n'"$others"

for path in \
  ./usr/libexec/xscreensaver/orvalie \
  ./usr/share/xscreensaver/config/orvalie.xml \
  ./usr/share/applications/screensavers/orvalie.desktop \
  ./usr/share/man/man6/orvalie.6.gz \
  ./usr/share/doc/orvalie/copyright \
  ./usr/share/doc/orvalie/changelog.Debian.gz \
  "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/orvalie/orvalie-gtk-dialog.so"; do
  grep -q " $path\$" "$ORVALIE_ARTIFACTS/packaged.txt" || e2e_fail "the package lacks $path"
done

# The theme entry, as installed by hand and as packaged.
dpkg-deb -x "$ORVALIE_DEB" "$PACKAGE_SCRATCH/root"
entry=share/applications/screensavers/orvalie.desktop
check_entry() {
  local file=$1 program=$2
  desktop-file-validate "$file" || e2e_fail "desktop-file-validate refuses $file"
  grep -qx "Exec=$program --root" "$file" || e2e_fail "$file does not run $program --root"
  grep -qx "TryExec=$program" "$file" || e2e_fail "$file does not try $program"
}
check_entry "$prefix/$entry" "$prefix/libexec/xscreensaver/orvalie"
[ -x "$prefix/libexec/xscreensaver/orvalie" ] || e2e_fail "no program at the by-hand entry's path"
check_entry "$PACKAGE_SCRATCH/root/usr/$entry" /usr/libexec/xscreensaver/orvalie
