#!/usr/bin/env bash
# Builds the split index file reader's fuzz target with clang and libFuzzer (with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs it, by default for 60 seconds.
#   fuzz/run.sh [SECONDS]
# New inputs go to build-fuzz/corpus; fuzz/corpus holds the small seed corpus kept in the repo.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build-fuzz
mkdir -p "$out/corpus"
# The whole engine and the file layer's Linux build: what the reader needs, whatever files it
# is spread over.
clang++ -std=c++20 -O1 -g -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  fuzz/IndexFileFuzz.cpp engine/*.cpp platform/file/*.cpp -lcrypto -o "$out/index_file_fuzz"
"$out/index_file_fuzz" -max_total_time="$seconds" -timeout=5 -max_len=4096 -print_final_stats=1 \
  "$out/corpus" fuzz/corpus
