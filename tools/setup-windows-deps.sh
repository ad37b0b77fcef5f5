#!/usr/bin/env bash
# Installs what the Windows cross-build and its runs under Wine need, when any is missing: the
# 64-bit mingw-w64 compilers in their posix-threads variant (std::thread) and Wine.
# Safe to run again: it does nothing once everything is there.
set -euo pipefail
exec bash "$(dirname "$0")/install-missing.sh" gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix \
  mingw-w64-x86-64-dev wine wine64
