# The benchmarks' shared helpers: the set-up, timing under GNU time, medians and peaks. Sourced
# by run.sh and checksum.sh, which call bench_start first.

# bench_start BUILD NAME: sets $cli to BUILD's kestrin-cli and $runs, checks the tools, and makes
# the scratch folder $work (kestrin-NAME-XXXXXX under BENCH_DIR), removed on exit.
bench_start() {
  cli="$(cd "$1" && pwd)/cli/kestrin-cli"
  runs=${RUNS:-5}
  [ -x "$cli" ] || { echo "build kestrin-cli first (make build)" >&2; exit 1; }
  [ -x /usr/bin/time ] || { echo "GNU time is missing (apt-get install time)" >&2; exit 1; }
  work=$(mktemp -d "${BENCH_DIR:-${TMPDIR:-/tmp}}/kestrin-$2-XXXXXX")
  trap 'rm -rf "$work"' EXIT
}

# measure NAME COMMAND...: runs the command under GNU time, appends "milliseconds rss_kib" to NAME.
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

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
column_of() { awk -v c="$2" '{print $c}' "$work/$1"; }
ms() { column_of "$1" 1 | median; }
peak() { column_of "$1" 2 | sort -n | tail -1; }

# table MIB NAME...: median seconds, throughput over MIB and peak memory of each measurement.
table() {
  local mib=$1; shift
  printf '%-18s %12s %10s %14s\n' "" "median (s)" "MiB/s" "peak RSS (MiB)"
  local name
  for name in "$@"; do
    awk -v n="$name" -v m="$(ms "$name")" -v s="$mib" -v r="$(peak "$name")" \
      'BEGIN {printf "%-18s %12.2f %10.0f %14.1f\n", n, m/1000, s/(m/1000), r/1024}'
  done
}

# every_run NAME...: each measurement's runs, in milliseconds.
every_run() {
  echo "every run, milliseconds:"
  local name
  for name in "$@"; do
    printf '  %-18s %s\n' "$name" "$(column_of "$name" 1 | tr '\n' ' ')"
  done
}
