#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Quiet and quick when everything is already there; safe to run again.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config file
  mingw-w64 nsis
  wine wine32:i386 wine64
  xvfb openbox xdotool x11-utils imagemagick strace
  libcairo2-dev libglib2.0-dev
  libx11-dev libxext-dev libxfixes-dev libxtst-dev libxrandr-dev libxdamage-dev libxss-dev x11-xserver-utils
  libgtk-3-dev fonts-dejavu-core
  googletest libgtest-dev libbenchmark-dev
  dpkg-dev lintian desktop-file-utils libxml2-utils man-db
  xscreensaver xscreensaver-data xscreensaver-data-extra binutils
  clang libclang-rt-14-dev
  sway weston swayidle wtype grim swaylock
  mutter gnome-shell dbus-daemon pipewire wireplumber gstreamer1.0-pipewire gstreamer1.0-tools
  kwin-wayland libkf5screen-bin plasma-wayland-protocols wayland-utils
  wayland-protocols libwayland-dev libwayland-bin libxkbcommon-dev
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

is_installed() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

missing=()
for package in "${packages[@]}"; do
  is_installed "$package" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
# wine32 is an i386 package.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  as_root dpkg --add-architecture i386
fi
as_root apt-get update -qq
as_root env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq -o Dpkg::Use-Pty=0 "${missing[@]}" >/dev/null
echo "install-deps: done"
