#!/usr/bin/env bash
# Split and merge throughput and peak memory of kestrin-cli against GNU split and cat on one
# 1 GiB file, in one run, alternating which side goes first. Kestrin flushes everything it
# writes before it reports completion, so the GNU tools' outputs are synced to disk too.
# Then many small pieces: a file of SMALL_PIECES x 1 KiB cut into 1 KiB pieces, against GNU split
# followed by sync of its pieces.
#   bench/run.sh [BUILD]      (RUNS=5 SIZE_MIB=1024 PIECE_MIB=100 SMALL_PIECES=20000 BENCH_DIR=/tmp
#                              change the defaults)
set -euo pipefail
build=${1:-build}
cli="$(cd "$build" && pwd)/cli/kestrin-cli"
runs=${RUNS:-5}
size_mib=${SIZE_MIB:-1024}
piece_mib=${PIECE_MIB:-100}
small_pieces=${SMALL_PIECES:-20000}
[ -x "$cli" ] || { echo "build kestrin-cli first (make build)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "GNU time is missing (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d "${BENCH_DIR:-${TMPDIR:-/tmp}}/kestrin-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
src="$work/source.bin"
echo "making a ${size_mib} MiB file in $work ..."
head -c $((size_mib * 1024 * 1024)) /dev/urandom > "$src"
small="$work/small.bin"
head -c $((small_pieces * 1024)) /dev/urandom > "$small"
sync

# measure NAME COMMAND...: runs the command under GNU time, appends "seconds rss_kib" to NAME.
measure() {
  local name=$1; shift
  sync
  local start end
  start=$(date +%s%N)
  /usr/bin/time -v -o "$work/time.txt" "$@" > /dev/null 2> "$work/stderr.txt" || {
    echo "failed: $*" >&2; cat "$work/stderr.txt" >&2; exit 1; }
  end=$(date +%s%N)
  local rss
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
  echo "$(( (end - start) / 1000000 )) $rss" >> "$work/$name"
}

fresh() { rm -rf "$work/$1"; mkdir -p "$work/$1"; }

kestrin_split() { fresh ks; measure kestrin-split "$cli" split "$src" --size "$piece_mib" --mb --to "$work/ks"; }
gnu_split() {
  fresh gs
  measure gnu-split sh -c 'split -b "$3"M "$1" "$2/x" && sync "$2"/x* "$2"' sh "$src" "$work/gs" "$piece_mib"
}
kestrin_merge() { fresh km; measure kestrin-merge "$cli" merge "$work/ks/source.hpe" --to "$work/km"; }
gnu_merge() {
  fresh gm
  measure gnu-merge sh -c 'cat $(ls "$1"/*.pe | sort) > "$2/source.bin" && sync "$2/source.bin" "$2"' sh "$work/ks" "$work/gm"
}

kestrin_small() { fresh kss; measure kestrin-small "$cli" split "$small" --size 1 --kb --to "$work/kss"; }
gnu_small() {
  fresh gss
  # sync with file names flushes each named file, as Kestrin does its pieces.
  measure gnu-small sh -c 'split -b 1K -a 6 "$1" "$2/x" && sync "$2"/x* "$2"' sh "$small" "$work/gss"
}

for i in $(seq 1 "$runs"); do
  echo "run $i of $runs"
  if [ $((i % 2)) -eq 1 ]; then kestrin_small; gnu_small; else gnu_small; kestrin_small; fi
  rm -rf "$work/kss" "$work/gss"
  if [ $((i % 2)) -eq 1 ]; then kestrin_split; gnu_split; else gnu_split; kestrin_split; fi
  if [ $((i % 2)) -eq 1 ]; then kestrin_merge; gnu_merge; else gnu_merge; kestrin_merge; fi
  cmp -s "$src" "$work/km/source.bin" || { echo "kestrin merge differs from the source" >&2; exit 1; }
  rm -rf "$work/gs" "$work/km" "$work/gm"
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
column_of() { awk -v c="$2" '{print $c}' "$work/$1"; }
ms() { column_of "$1" 1 | median; }
peak() { column_of "$1" 2 | sort -n | tail -1; }

echo
printf '%-14s %12s %10s %14s\n' "" "median (s)" "MiB/s" "peak RSS (MiB)"
for name in kestrin-split gnu-split kestrin-merge gnu-merge kestrin-small gnu-small; do
  m=$(ms "$name")
  mib=$size_mib
  case $name in *small) mib=$(awk -v p="$small_pieces" 'BEGIN {print p / 1024}') ;; esac
  awk -v n="$name" -v m="$m" -v s="$mib" -v r="$(peak "$name")" \
    'BEGIN {printf "%-14s %12.2f %10.0f %14.1f\n", n, m/1000, s/(m/1000), r/1024}'
done
echo
awk -v ks="$(ms kestrin-split)" -v gs="$(ms gnu-split)" -v km="$(ms kestrin-merge)" -v gm="$(ms gnu-merge)" \
  'BEGIN {printf "split: kestrin / GNU split = %.3f\nmerge: kestrin / cat       = %.3f\n", ks/gs, km/gm}'
awk -v k="$(ms kestrin-small)" -v g="$(ms gnu-small)" -v n="$small_pieces" \
  'BEGIN {printf "small: kestrin / GNU split = %.3f  (%d pieces of 1 KiB)\n", k/g, n}'
echo "($runs runs each, alternating order; both sides flushed to disk)"
echo
echo "every run, milliseconds:"
for name in kestrin-split gnu-split kestrin-merge gnu-merge kestrin-small gnu-small; do
  printf '  %-14s %s\n' "$name" "$(column_of "$name" 1 | tr '\n' ' ')"
done
