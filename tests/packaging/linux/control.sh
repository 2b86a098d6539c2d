#!/usr/bin/env bash
# The package's control fields: its name, version, architecture and
# section, the hosts it recommends, and a Depends line that names the
# package of every library the program links to.
set -euo pipefail
# shellcheck source=../../harness/package.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/package.bash"
package_require ORVALIE_DEB ORVALIE_DEB_VERSION
package_setup
[ -f "$ORVALIE_DEB" ] || e2e_fail "no package at $ORVALIE_DEB"
dpkg-deb --field "$ORVALIE_DEB" >"$ORVALIE_ARTIFACTS/control"

field() {
  dpkg-deb --field "$ORVALIE_DEB" "$1"
}
expect_field() {
  local name=$1 expected=$2 actual
  actual=$(field "$name")
  [ "$actual" = "$expected" ] || e2e_fail "$name is '$actual', expected '$expected'"
}

while read -r name expected; do
  expect_field "$name" "$expected"
done <<TABLE
Package orvalie
Version $ORVALIE_DEB_VERSION
Architecture $(dpkg --print-architecture)
Recommends xscreensaver | mate-screensaver
Priority optional
TABLE
case $(field Section) in
  misc | x11) ;;
  *) e2e_fail "Section is '$(field Section)', expected misc or x11" ;;
esac
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] ||
  e2e_fail "Maintainer is not a name and an address: '$(field Maintainer)'"

# Depends as shlibdeps found it: every library that the program or its
# dialog module links to belongs to a package that Depends names.
dpkg-deb -x "$ORVALIE_DEB" "$PACKAGE_SCRATCH/root"
depends=$(field Depends | tr ',|' '\n\n' | awk '{ print $1 }')
e2e_note "Depends: $(field Depends)"
cache=$(ldconfig -p)
objects=0
while IFS= read -r -d '' object; do
  readelf -h "$object" >/dev/null 2>&1 || continue
  objects=$((objects + 1))
  needed=$(readelf -d "$object" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  [ -n "$needed" ] || e2e_fail "${object#"$PACKAGE_SCRATCH"/root} links to no library"
  for library in $needed; do
    path=$(awk -v lib="$library" '$1 == lib { print $NF; exit }' <<<"$cache")
    [ -n "$path" ] || e2e_fail "$library is not on this system"
    owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")" 2>/dev/null) ||
      e2e_fail "no package holds $path"
    owner=${owner%%:*}
    grep -qx -- "$owner" <<<"$depends" ||
      e2e_fail "${object##*/} needs $library from $owner, which Depends does not name"
  done
done < <(find "$PACKAGE_SCRATCH/root" -type f -print0)
[ "$objects" -gt 0 ] || e2e_fail "the package holds no ELF object"
