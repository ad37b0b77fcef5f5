#!/usr/bin/env bash
# Split and merge throughput and peak memory of kestrin-cli against GNU split and cat on one
# 1 GiB file, in one run, alternating which side goes first. Kestrin flushes everything it
# writes before it reports completion, so the GNU tools' outputs are synced to disk too.
# Then many small pieces: a file of SMALL_PIECES x 1 KiB cut into 1 KiB pieces, against GNU split
# followed by sync of its pieces. Last, bench/checksum.sh: what split --checksum costs.
#   bench/run.sh [BUILD]      (RUNS=5 SIZE_MIB=1024 PIECE_MIB=100 SMALL_PIECES=20000 BENCH_DIR=/tmp
#                              change the defaults)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
bench_start "${1:-build}" bench
size_mib=${SIZE_MIB:-1024}
piece_mib=${PIECE_MIB:-100}
small_pieces=${SMALL_PIECES:-20000}
src="$work/source.bin"
echo "making a ${size_mib} MiB file in $work ..."
head -c $((size_mib * 1024 * 1024)) /dev/urandom > "$src"
small="$work/small.bin"
head -c $((small_pieces * 1024)) /dev/urandom > "$small"
sync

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

echo
table "$size_mib" kestrin-split gnu-split kestrin-merge gnu-merge
table "$(awk -v p="$small_pieces" 'BEGIN {print p / 1024}')" kestrin-small gnu-small | tail -n +2
echo
awk -v ks="$(ms kestrin-split)" -v gs="$(ms gnu-split)" -v km="$(ms kestrin-merge)" -v gm="$(ms gnu-merge)" \
  'BEGIN {printf "split: kestrin / GNU split = %.3f\nmerge: kestrin / cat       = %.3f\n", ks/gs, km/gm}'
awk -v k="$(ms kestrin-small)" -v g="$(ms gnu-small)" -v n="$small_pieces" \
  'BEGIN {printf "small: kestrin / GNU split = %.3f  (%d pieces of 1 KiB)\n", k/g, n}'
echo "($runs runs each, alternating order; both sides flushed to disk)"
echo
every_run kestrin-split gnu-split kestrin-merge gnu-merge kestrin-small gnu-small

# What --checksum costs, on the same file.
echo
SOURCE="$src" bash "$(dirname "$0")/checksum.sh" "${1:-build}"
