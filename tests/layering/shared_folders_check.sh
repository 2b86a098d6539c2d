#!/usr/bin/env bash
# shared_folders.sh itself: it passes a clean tree and fails one whose
# shared folder or portable framework includes a backend header, also a
# backend it has not heard of before.
#   shared_folders_check.sh TESTS_DIR
set -euo pipefail
check=$(dirname "${BASH_SOURCE[0]}")/shared_folders.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree"/framework/{x11,wayland,posix,gtk}
touch "$tree"/framework/x11/CMakeLists.txt "$tree"/framework/wayland/CMakeLists.txt
printf '#include "framework/linux/signals.h"\n' >"$tree/framework/gtk/loader.cpp"
printf '#include "framework/types.h"\n' >"$tree/framework/window.cpp"
bash "$check" "$tree" >/dev/null || { echo "FAIL: a clean tree was refused"; exit 1; }

for planted in framework/posix/clock.cpp framework/gtk/module.h framework/startup.cpp; do
  printf '#include "framework/wayland/surface.h"\n' >"$tree/$planted"
  if bash "$check" "$tree" >/dev/null; then
    echo "FAIL: $planted includes a backend header and passed"
    exit 1
  fi
  rm "$tree/$planted"
done
echo "shared_folders.sh passes a clean tree and catches each planted include"
