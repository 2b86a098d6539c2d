#!/usr/bin/env bash
# The package holds exactly what the install rules install, with Debian's
# owners and modes; orvalie on the PATH is a relative link to the program
# that runs it; its desktop entries (the MATE theme, the settings in the
# application menus) name the program where the package puts it, and an
# install by hand into another prefix names that one; the idle watcher's
# autostart entry and user unit are there and off.
set -euo pipefail
# shellcheck source=../../harness/package.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/package.bash"
package_require ORVALIE_DEB ORVALIE_BUILD_DIR
package_setup
[ -f "$ORVALIE_DEB" ] || e2e_fail "no package at $ORVALIE_DEB"

prefix=$PACKAGE_SCRATCH/by-hand
cmake --install "$ORVALIE_BUILD_DIR" --prefix "$prefix" >"$ORVALIE_ARTIFACTS/install.log" ||
  e2e_fail "cmake --install failed (see install.log)"

# "mode path" of every folder and file, below the prefix, with " -> target"
# after a link. What the prefix /usr puts in /etc goes to PREFIX/etc.
(cd "$prefix" && find . -printf '%M ./usr/%P' \( -type l -printf ' -> %l' , -true \) -printf '\n' |
  sed 's|/$||; s| \./usr/etc| ./etc|' | sort -k2) >"$ORVALIE_ARTIFACTS/installed.txt"
dpkg-deb --contents "$ORVALIE_DEB" >"$ORVALIE_ARTIFACTS/package-contents.txt"
awk '{ $2 = $3 = $4 = $5 = ""; print }' "$ORVALIE_ARTIFACTS/package-contents.txt" |
  tr -s ' ' | sed 's|/$||' | grep -v ' \.$' | sort -k2 >"$ORVALIE_ARTIFACTS/packaged.txt"
diff -u "$ORVALIE_ARTIFACTS/installed.txt" "$ORVALIE_ARTIFACTS/packaged.txt" ||
  e2e_fail "the package's files differ from the install rules' (- installed, + packaged)"

while read -r mode path _; do
  case $mode in
    d*) expected=drwxr-xr-x ;;
    l*) expected=lrwxrwxrwx ;;
    *) [ "$path" = ./usr/libexec/xscreensaver/orvalie ] && expected=-rwxr-xr-x || expected=-rw-r--r-- ;;
  esac
  [ "$mode" = "$expected" ] || e2e_fail "$path has mode $mode, expected $expected"
done <"$ORVALIE_ARTIFACTS/packaged.txt"
others=$(awk '$2 != "root/root"' "$ORVALIE_ARTIFACTS/package-contents.txt")
[ -z "$others" ] || e2e_fail "files not owned by root:"$'\n'"$others"

for path in \
  ./usr/libexec/xscreensaver/orvalie \
  "./usr/bin/orvalie -> ../libexec/xscreensaver/orvalie" \
  ./usr/share/xscreensaver/config/orvalie.xml \
  ./usr/share/applications/screensavers/orvalie.desktop \
  ./usr/share/applications/orvalie-settings.desktop \
  ./usr/share/icons/hicolor/scalable/apps/orvalie.svg \
  ./usr/share/man/man6/orvalie.6.gz \
  ./usr/lib/systemd/user/orvalie-watch.service \
  ./etc/xdg/autostart/orvalie-watch.desktop \
  ./usr/share/doc/orvalie/copyright \
  ./usr/share/doc/orvalie/changelog.Debian.gz \
  "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/orvalie/orvalie-gtk-dialog.so"; do
  grep -q " $path\$" "$ORVALIE_ARTIFACTS/packaged.txt" || e2e_fail "the package lacks $path"
done

[ "$(grep -c '^l' "$ORVALIE_ARTIFACTS/packaged.txt")" = 1 ] ||
  e2e_fail "links other than usr/bin/orvalie in the package"

dpkg-deb -x "$ORVALIE_DEB" "$PACKAGE_SCRATCH/root"
# The command on the PATH, by hand and packaged: a link that leads to the
# program and runs it.
for root in "$prefix" "$PACKAGE_SCRATCH/root/usr"; do
  [ "$(realpath "$root/bin/orvalie")" = "$(realpath "$root/libexec/xscreensaver/orvalie")" ] ||
    e2e_fail "$root/bin/orvalie does not lead to the program"
  version=$("$root/bin/orvalie" --version) || e2e_fail "$root/bin/orvalie --version failed"
  [[ $version == "orvalie "[0-9]* ]] || e2e_fail "$root/bin/orvalie --version printed '$version'"
done

# The icon the settings entry names is the package's, and a picture.
icon=share/icons/hicolor/scalable/apps/orvalie.svg
xmllint --noout "$PACKAGE_SCRATCH/root/usr/$icon" || e2e_fail "the icon is not well-formed SVG"
convert "$PACKAGE_SCRATCH/root/usr/$icon" "$PACKAGE_SCRATCH/icon.png" ||
  e2e_fail "the icon does not render"
[ "$(convert "$PACKAGE_SCRATCH/icon.png" -format '%k' info:)" -ge 2 ] || e2e_fail "the icon is blank"

# The desktop entries, as installed by hand and as packaged: each line
# "entry Exec TryExec", with PROGRAM and COMMAND for where the install put
# the program and its link.
entries="share/applications/screensavers/orvalie.desktop|PROGRAM --root|PROGRAM
share/applications/orvalie-settings.desktop|COMMAND -c|COMMAND"
check_entries() {
  local root=$1 program=$2 command=$3 entry exec try file
  while IFS='|' read -r entry exec try; do
    file=$root/$entry
    exec=${exec/PROGRAM/$program} exec=${exec/COMMAND/$command}
    try=${try/PROGRAM/$program} try=${try/COMMAND/$command}
    desktop-file-validate "$file" || e2e_fail "desktop-file-validate refuses $file"
    grep -qx "Exec=$exec" "$file" || e2e_fail "$file does not run $exec"
    grep -qx "TryExec=$try" "$file" || e2e_fail "$file does not try $try"
  done <<<"$entries"
}
check_entries "$prefix" "$prefix/libexec/xscreensaver/orvalie" "$prefix/bin/orvalie"
[ -x "$prefix/libexec/xscreensaver/orvalie" ] || e2e_fail "no program at the by-hand entry's path"
check_entries "$PACKAGE_SCRATCH/root/usr" /usr/libexec/xscreensaver/orvalie /usr/bin/orvalie
settings=$PACKAGE_SCRATCH/root/usr/share/applications/orvalie-settings.desktop
grep -qx 'Name=Écran de veille Orvalie' "$settings" || e2e_fail "the settings entry is not named as the dialog is"
grep -qx 'Icon=orvalie' "$settings" || e2e_fail "the settings entry does not show the package's icon"

# The idle watcher: an autostart entry in /etc (PREFIX/etc by hand), a
# conffile, hidden until the user enables it; a systemd user unit of the
# graphical session, enabled by no link in the package.
check_watcher() {
  local autostart=$1 unit=$2 command=$3
  desktop-file-validate "$autostart" || e2e_fail "desktop-file-validate refuses $autostart"
  grep -qx "Exec=$command --watch" "$autostart" || e2e_fail "$autostart does not run $command --watch"
  grep -qx "Hidden=true" "$autostart" || e2e_fail "$autostart is not hidden until enabled"
  grep -qx "X-GNOME-Autostart-enabled=false" "$autostart" || e2e_fail "$autostart is enabled on GNOME"
  grep -qx "ExecStart=$command --watch" "$unit" || e2e_fail "$unit does not run $command --watch"
  grep -qx "PartOf=graphical-session.target" "$unit" || e2e_fail "$unit is not part of the graphical session"
  grep -qx "After=graphical-session.target" "$unit" || e2e_fail "$unit does not start after the graphical session"
}
check_watcher "$prefix/etc/xdg/autostart/orvalie-watch.desktop" "$prefix/lib/systemd/user/orvalie-watch.service" \
  "$prefix/bin/orvalie"
check_watcher "$PACKAGE_SCRATCH/root/etc/xdg/autostart/orvalie-watch.desktop" \
  "$PACKAGE_SCRATCH/root/usr/lib/systemd/user/orvalie-watch.service" /usr/bin/orvalie
dpkg-deb --ctrl-tarfile "$ORVALIE_DEB" | tar -xO ./conffiles >"$ORVALIE_ARTIFACTS/conffiles" 2>/dev/null ||
  e2e_fail "the package has no conffiles"
grep -qx /etc/xdg/autostart/orvalie-watch.desktop "$ORVALIE_ARTIFACTS/conffiles" ||
  e2e_fail "the autostart entry is no conffile: $(cat "$ORVALIE_ARTIFACTS/conffiles")"
! grep -q 'wants/orvalie-watch' "$ORVALIE_ARTIFACTS/packaged.txt" || e2e_fail "the package enables the unit"
