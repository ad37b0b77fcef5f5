#!/usr/bin/env bash
# Only backend files include the windowing system's headers: Qt's under a qt/ folder of
# platform/ui or platform/gdi (and tests kept in a qt/ folder, or listed below, that drive Qt on
# purpose), windows.h under a win32/ folder. Everything else (the shared platform code, the
# controls, the window, the engine, the programs) sees only the platform's own types.
# Usage: tools/check-backend-includes.sh [source folder]. Prints each offending line; exit 1 if any.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

# Tests that reach into Qt itself: a widget's close box, the clipboard, cursor shapes, the
# application object the canvas's text needs, and images made with Qt to load.
qt_tests=(
  tests/platform/ui/FormTest.cpp
  tests/platform/ui/TextBoxTest.cpp
  tests/platform/ui/UserControlTest.cpp
  tests/platform/gdi/TestMain.cpp
  tests/platform/gdi/PictureLoadTest.cpp
  tests/platform/gdi/sheet/GdiSheet.cpp
  tests/platform/gdi/bench/gdi_repaint.cpp
)

sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' '*.hpp' '*.inc' '*.in'
  else
    find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.inc' \
      -o -name '*.in' \) -print | sed 's|^\./||'
  fi
}

qt_allowed() {
  case "$1" in
    platform/ui/qt/* | platform/gdi/qt/* | tests/*/qt/*) return 0 ;;
  esac
  local t
  for t in "${qt_tests[@]}"; do [[ "$1" == "$t" ]] && return 0; done
  return 1
}

qt_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/[^>"]*)[>"]'
win_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](windows|winbase|winuser|wingdi|commdlg|shlobj|shellapi)\.h[>"]'

qt_checked=()
win_checked=()
while IFS= read -r file; do
  [[ -f "$file" ]] || continue
  qt_allowed "$file" || qt_checked+=("$file")
  [[ "$file" == */win32/* ]] || win_checked+=("$file")
done < <(sources)

failed=0
if ((${#qt_checked[@]})) && grep -EnH "$qt_include" "${qt_checked[@]}"; then failed=1; fi
if ((${#win_checked[@]})) && grep -EinH "$win_include" "${win_checked[@]}"; then failed=1; fi

if ((failed)); then
  echo "check-backend-includes: the lines above include a system's header outside its backend folder" >&2
  exit 1
fi
echo "check-backend-includes: Qt only in platform/ui/qt, platform/gdi/qt and Qt's own tests; windows.h only in win32/"
