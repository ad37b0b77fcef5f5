#!/usr/bin/env bash
# What --checksum costs. On one file: kestrin-cli split with and without --checksum and
# sha256sum of the same bytes, side by side, alternating the order; then merge with and without
# the checksum file (a merge then reads and hashes every piece before it writes) and verify.
# Everything Kestrin writes is flushed to disk before it reports completion.
#   bench/checksum.sh [BUILD]   (RUNS=5 SIZE_MIB=1024 PIECE_MIB=100 BENCH_DIR=/tmp change the
#                                defaults; SOURCE=FILE measures on that file instead of a new one)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
bench_start "${1:-build}" checksum
piece_mib=${PIECE_MIB:-100}
src=${SOURCE:-}
if [ -z "$src" ]; then
  src="$work/source.bin"
  echo "making a ${SIZE_MIB:-1024} MiB file in $work ..."
  head -c $((${SIZE_MIB:-1024} * 1024 * 1024)) /dev/urandom > "$src"
fi
size_mib=$(( $(stat -c %s "$src") / 1024 / 1024 ))

split_plain() { fresh plain; measure split "$cli" split "$src" --size "$piece_mib" --mb --to "$work/plain"; }
split_sums() { fresh sums; measure split--checksum "$cli" split "$src" --size "$piece_mib" --mb --checksum --to "$work/sums"; }
hash_source() { measure sha256sum sha256sum "$src"; }
merge_plain() { fresh mp; measure merge "$cli" merge "$work/plain/source.hpe" --to "$work/mp"; }
merge_sums() { fresh ms; measure merge-checked "$cli" merge "$work/sums/source.hpe" --to "$work/ms"; }
verify_sums() { measure verify-checked "$cli" verify "$work/sums/source.hpe"; }

for i in $(seq 1 "$runs"); do
  echo "checksum run $i of $runs"
  if [ $((i % 2)) -eq 1 ]; then split_plain; split_sums; hash_source; else hash_source; split_sums; split_plain; fi
  if [ $((i % 2)) -eq 1 ]; then merge_plain; merge_sums; verify_sums; else verify_sums; merge_sums; merge_plain; fi
  cmp -s "$src" "$work/ms/source.bin" || { echo "the checked merge differs from the source" >&2; exit 1; }
  (cd "$work/sums" && sha256sum --quiet --strict -c --ignore-missing source.sha256) ||
    { echo "sha256sum does not accept the checksum file" >&2; exit 1; }
  rm -rf "$work/mp" "$work/ms"
done

echo
table "$size_mib" split split--checksum sha256sum merge merge-checked verify-checked
echo
awk -v s="$(ms split)" -v c="$(ms split--checksum)" -v h="$(ms sha256sum)" -v m="$(ms merge)" \
  -v mc="$(ms merge-checked)" 'BEGIN {
    printf "split --checksum / (split + sha256sum) = %.3f\n", c / (s + h)
    printf "split --checksum / split               = %.3f\n", c / s
    printf "merge with checksums / merge without    = %.3f\n", mc / m }'
echo "($runs runs each, alternating order; ${size_mib} MiB in pieces of ${piece_mib} MiB)"
echo
every_run split split--checksum sha256sum merge merge-checked verify-checked
