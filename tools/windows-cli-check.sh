#!/usr/bin/env bash
# Splits and merges a Chinese-named file with the Linux kestrin-cli and with kestrin-cli.exe
# under Wine (a private prefix, tools/wine-run.sh), and checks that both write byte-identical
# pieces and index, that each merges the other's set back into the source byte for byte, and
# that both refuse crafted index files whose names are paths, streams or devices on Windows.
#   tools/windows-cli-check.sh LINUX_BUILD WINDOWS_BUILD
set -euo pipefail
linux_cli=$(realpath "${1:-build}/cli/kestrin-cli")
windows_cli=$(realpath "${2:-build-windows}/cli/kestrin-cli.exe")
wine_run=$(realpath "$(dirname "$0")/wine-run.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"/{source,linux,windows,slashes,linux-joined,windows-joined,slashes-joined,crafted,crafted-out}
name="电影 第1集.avi" index="电影 第1集.hpe"
head -c 2500001 /dev/urandom >"$work/source/$name"
# Wine shows the Linux root as drive Z:.
windows_path() { echo "Z:${1//\//\\}"; }
on_windows() { "$wine_run" "$windows_cli" "$@"; }
fail() { echo "windows-cli-check: $*" >&2; exit 1; }

"$linux_cli" split "$work/source/$name" --size 1 --mb --to "$work/linux"
on_windows split "$(windows_path "$work/source/$name")" --size 1 --mb --to "$(windows_path "$work/windows")"
for f in 001.pe 002.pe 003.pe "$index"; do
  cmp "$work/linux/$f" "$work/windows/$f" || fail "$f differs between the Linux and the Windows split"
done
[ "$(ls "$work/linux" | wc -l)" = 4 ] && [ "$(ls "$work/windows" | wc -l)" = 4 ] || fail "unexpected files in a set"
echo "split: the Linux and the Windows set are byte-identical (3 pieces and $index)"

on_windows merge "$(windows_path "$work/linux/$index")" --to "$(windows_path "$work/windows-joined")"
"$linux_cli" merge "$work/windows/$index" --to "$work/linux-joined"
cmp "$work/source/$name" "$work/windows-joined/$name" || fail "the Windows merge of the Linux set differs"
cmp "$work/source/$name" "$work/linux-joined/$name" || fail "the Linux merge of the Windows set differs"
echo "merge: each build joins the other's set into the source, byte for byte"

# Windows also takes "/" in a path: the folder of a source or an index must be found the same.
on_windows split "Z:$work/source/$name" --size 1 --mb --to "Z:$work/slashes"
on_windows merge "Z:$work/slashes/$index" --to "Z:$work/slashes-joined"
cmp "$work/linux/$index" "$work/slashes/$index" || fail "a split of a path with / wrote another index"
cmp "$work/source/$name" "$work/slashes-joined/$name" || fail "a merge of a path with / differs"
echo "paths written with / split and merge the same under Windows"

cp "$work"/linux/*.pe "$work/crafted/"
header=$(tail -c +"$(($(LC_ALL=C grep -abo '?' "$work/linux/$index" | head -1 | cut -d: -f1) + 1))" "$work/linux/$index" | base64 -w0)
for crafted in '..\x' 'C:x' 'CON.avi' 'a:b'; do
  { printf '%s' "$crafted"; echo "$header" | base64 -d; } >"$work/crafted/crafted.hpe"
  if on_windows merge "$(windows_path "$work/crafted/crafted.hpe")" --to "$(windows_path "$work/crafted-out")"; then
    fail "Windows merged an index naming $crafted"
  fi
  if "$linux_cli" merge "$work/crafted/crafted.hpe" --to "$work/crafted-out"; then
    fail "Linux merged an index naming $crafted"
  fi
  [ -z "$(ls -A "$work/crafted-out")" ] || fail "a refused merge of $crafted left a file"
done
echo "refused on both systems: index names ..\\x, C:x, CON.avi, a:b"
