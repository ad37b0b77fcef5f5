#!/usr/bin/env bash
# The portable package for 64-bit Windows: kestrin.exe, kestrin-cli.exe (both stripped) and
# 说明.txt in a folder Kestrin-VERSION, zipped into WINDOWS_BUILD/Kestrin-VERSION-win64.zip with
# the names in UTF-8 (flagged as such, so Windows and every unzip tool read the Chinese name
# right). Then checks the zip as a user would use it: unpacks it into a fresh folder, makes sure
# both programs need no DLL that Windows lacks and, under Wine, splits and merges a
# Chinese-named file there with the unpacked kestrin-cli.exe.
#   tools/windows-package.sh WINDOWS_BUILD
set -euo pipefail
build=$(realpath "${1:-build-windows}")
root=$(realpath "$(dirname "$0")/..")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="Kestrin-$version"
zip="$build/$name-win64.zip"
stage=$(mktemp -d) work=$(mktemp -d)
trap 'rm -rf "$stage" "$work"' EXIT

mkdir "$stage/$name"
for program in app/kestrin.exe cli/kestrin-cli.exe; do
  x86_64-w64-mingw32-strip -o "$stage/$name/$(basename "$program")" "$build/$program"
done
cp "$root/packaging/windows/说明.txt" "$stage/$name/"
# zipfile flags a name that is not ASCII as UTF-8; Info-ZIP's zip here does not.
python3 - "$stage" "$name" "$zip" <<'PY'
import os, sys, zipfile
stage, name, out = sys.argv[1:]
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for file in sorted(os.listdir(os.path.join(stage, name))):
        z.write(os.path.join(stage, name, file), f"{name}/{file}")
PY
echo "windows-package: $zip ($(du -k "$zip" | cut -f1) KiB)"

fail() { echo "windows-package: $*" >&2; exit 1; }
unzip -q "$zip" -d "$work/unpacked"
[ "$(cd "$work/unpacked/$name" && ls | sort | tr '\n' ' ')" = "kestrin-cli.exe kestrin.exe 说明.txt " ] ||
  fail "the zip does not hold kestrin.exe, kestrin-cli.exe and 说明.txt in $name/"
# The DLLs every Windows since 7 has.
system_dlls='kernel32|user32|gdi32|msvcrt|shell32|comdlg32|comctl32|ole32|oleaut32|advapi32|bcrypt|msimg32|windowscodecs|shlwapi|uxtheme|imm32|version'
for program in kestrin.exe kestrin-cli.exe; do
  x86_64-w64-mingw32-objdump -p "$work/unpacked/$name/$program" | sed -n 's/^\s*DLL Name: //p' |
    grep -viE "^($system_dlls)\.dll$" && fail "$program needs a DLL Windows does not have"
done
mkdir "$work/in" "$work/pieces" "$work/joined"
head -c 3000001 /dev/urandom >"$work/in/视频 1.mkv"
windows_path() { echo "Z:${1//\//\\}"; }
program="$work/unpacked/$name/kestrin-cli.exe"
"$root/tools/wine-run.sh" "$program" split "$(windows_path "$work/in/视频 1.mkv")" --size 1 --mb \
  --to "$(windows_path "$work/pieces")" 2>/dev/null
"$root/tools/wine-run.sh" "$program" merge "$(windows_path "$work/pieces/视频 1.hpe")" \
  --to "$(windows_path "$work/joined")" 2>/dev/null
[ "$(ls "$work/pieces" | tr '\n' ' ')" = "001.pe 002.pe 003.pe 视频 1.hpe " ] || fail "the split wrote $(ls "$work/pieces")"
cmp "$work/in/视频 1.mkv" "$work/joined/视频 1.mkv" || fail "the merged file differs from the source"
echo "windows-package: unpacked, the program splits and merges a file back byte for byte under Wine"
