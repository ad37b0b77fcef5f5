#!/usr/bin/env bash
# Regenerates Gb18030Table.inc from the system's iconv (glibc's GB18030 converter).
#   platform/file/gb18030/generate.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++20 -O2 -Wall -Wextra "$here/generate.cpp" -o "$tmp/generate"
"$tmp/generate" >"$tmp/table.inc"
mv "$tmp/table.inc" "$here/Gb18030Table.inc"
