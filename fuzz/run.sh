#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each, by default for 60 seconds: the split index file
# reader on fuzz/corpus, the checksum file reader on fuzz/checksum-corpus.
#   fuzz/run.sh [SECONDS]
# New inputs go to build-fuzz/corpus and build-fuzz/checksum-corpus; the folders in fuzz/ hold
# the small seed corpora kept in the repo.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build-fuzz
# The whole engine and the file layer's Linux build: what the readers need, whatever files they
# are spread over.
build() {
  clang++ -std=c++20 -O1 -g -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    "fuzz/$1.cpp" engine/*.cpp platform/file/*.cpp -lcrypto -o "$out/$2"
}
# run TARGET CORPUS
run() {
  mkdir -p "$out/$2"
  "$out/$1" -max_total_time="$seconds" -timeout=5 -max_len=4096 -print_final_stats=1 "$out/$2" "fuzz/$2"
}
mkdir -p "$out"
build IndexFileFuzz index_file_fuzz
build ChecksumFileFuzz checksum_file_fuzz
run index_file_fuzz corpus
run checksum_file_fuzz checksum-corpus
