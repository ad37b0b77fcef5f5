#!/usr/bin/env bash
# The manual pages against the program: every rendered page formats without a warning, and
# every command and option that `kestrin-cli --help` names is described in both languages.
#   check-pages.sh KESTRIN-CLI RENDERED-DIR SOURCE-DIR
set -uo pipefail
cli=$1 rendered=$2 sources=$3
status=0
for page in "$rendered"/*/*.1.gz; do
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$page formats with warnings:"; echo "$warnings"; status=1
  fi
done
words=$("$cli" --help | grep -oE '(^|[ [(|])(--?[a-z][a-z=]*|split|merge|verify)\b' | tr -d ' [(|' | sort -u)
[ -n "$words" ] || { echo "no commands or options found in the usage text"; exit 1; }
for source in "$sources"/kestrin-cli.*.pod; do
  for word in $words; do
    grep -qF -- "B<$word" "$source" || { echo "$source does not describe $word"; status=1; }
  done
done
exit $status
