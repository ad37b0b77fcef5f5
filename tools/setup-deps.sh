#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Safe to run again: it does nothing once everything is there.
# `setup-deps.sh package` adds what building and checking the .deb needs (`make package`),
# `setup-deps.sh bench` what the window benchmark drives it with (`make bench-window`).
set -euo pipefail
packages=(build-essential cmake pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev fonts-arphic-uming xvfb xauth time clang libclang-rt-14-dev man-db)
packages+=(qt6-translations-l10n) # Qt's own texts (buttons, file chooser, menus) in Chinese
packages+=(libssl-dev) # SHA-256 of the checksum files, through OpenSSL's EVP
[ "${1:-}" = package ] && packages+=(dpkg-dev lintian desktop-file-utils appstream)
[ "${1:-}" = bench ] && packages+=(xdotool openbox strace e2fsprogs util-linux)
exec bash "$(dirname "$0")/install-missing.sh" "${packages[@]}"
