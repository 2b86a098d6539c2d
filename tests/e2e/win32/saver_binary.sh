#!/usr/bin/env bash
# Orvalie.scr is a Windows GUI executable of the build's architecture.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/wine.bash"
e2e_setup

case $ORVALIE_ARCH in
  win32) expected="PE32 executable (GUI) Intel 80386" ;;
  win64) expected="PE32+ executable (GUI) x86-64" ;;
  *) e2e_fail "unknown ORVALIE_ARCH '$ORVALIE_ARCH'" ;;
esac
kind=$(file -b "$ORVALIE_SCR")
case $kind in
  "$expected"*) echo "saver binary: $kind" ;;
  *) e2e_fail "file reports '$kind', expected '$expected'" ;;
esac
