#!/usr/bin/env bash
# A demonstration of the engine through kestrin-cli: makes a file, splits it into pieces,
# merges the pieces back into another folder, checks the result byte for byte and says
# where everything is.
set -euo pipefail
build=${1:-build}
cli="$build/cli/kestrin-cli"
[ -x "$cli" ] || { echo "kestrin-cli is not built yet: run 'make build' first" >&2; exit 1; }

demo=$(mktemp -d "${TMPDIR:-/tmp}/kestrin-demo-XXXXXX")
mkdir -p "$demo/source" "$demo/pieces" "$demo/joined"
source="$demo/source/demo-video.bin"
head -c $((5 * 1024 * 1024 + 12345)) /dev/urandom > "$source"

echo "Kestrin demonstration"
echo "  source file: $source ($(stat -c %s "$source") bytes)"
echo
echo "\$ kestrin-cli split $source --size 1 --mb --to $demo/pieces"
"$cli" split "$source" --size 1 --mb --to "$demo/pieces"
echo
echo "  pieces and split index file in $demo/pieces:"
(cd "$demo/pieces" && ls -l --time-style=+ | tail -n +2 | awk '{printf "    %-14s %10s bytes\n", $NF, $5}')
echo
echo "\$ kestrin-cli merge $demo/pieces/demo-video.hpe --to $demo/joined"
"$cli" merge "$demo/pieces/demo-video.hpe" --to "$demo/joined"
echo
if cmp -s "$source" "$demo/joined/demo-video.bin"; then
  echo "  joined file: $demo/joined/demo-video.bin, byte for byte the source"
else
  echo "  joined file differs from the source!" >&2
  exit 1
fi
echo
echo "Everything is in $demo (remove it with: rm -rf '$demo')"
