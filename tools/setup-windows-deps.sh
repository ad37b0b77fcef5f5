#!/usr/bin/env bash
# Installs what the Windows cross-build and its runs under Wine need, when any is missing: the
# 64-bit mingw-w64 compilers in their posix-threads variant (std::thread), GoogleTest's sources
# (built with them for the tests), CMake, Wine, and Python and unzip for the portable package.
# Safe to run again: it does nothing once everything is there.
set -euo pipefail
exec bash "$(dirname "$0")/install-missing.sh" gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix \
  mingw-w64-x86-64-dev googletest cmake make wine wine64 python3 unzip \
  xvfb openbox xdotool imagemagick x11-utils fonts-arphic-uming # the window check (windows-window-check.sh)
