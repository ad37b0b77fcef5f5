#!/usr/bin/env bash
# The bash completion of kestrin-cli: what a Tab offers at each point of a command line, in a
# folder holding an index file, another file and two folders (one with a space in its name).
#   completion-test.sh COMPLETION-SCRIPT
set -uo pipefail
source "$1"
cd "$(mktemp -d)" || exit 1
trap 'rm -rf "$PWD"' EXIT
mkdir pieces "my films"
touch movie.hpe OLD.HPE notes.txt

# Completes the words of $1 (the last one is being typed; an empty one after a trailing space)
# and prints what is offered, sorted, separated by "|".
offered() {
    read -ra COMP_WORDS <<<"$1"
    [[ $1 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _kestrin_cli
    printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd'|'
}

status=0
while IFS=';' read -r line expected; do
    actual=$(offered "$line")
    if [ "$actual" != "$expected" ]; then
        echo "'$line': offered '$actual', expected '$expected'"
        status=1
    fi
done <<'CASES'
kestrin-cli ;--help|merge|split|verify
kestrin-cli m;merge
kestrin-cli v;verify
kestrin-cli verify ;OLD.HPE|movie.hpe|my films|pieces
kestrin-cli verify movie.hpe --;--help|--progress=values
kestrin-cli merge ;OLD.HPE|movie.hpe|my films|pieces
kestrin-cli merge mo;movie.hpe
kestrin-cli split ;OLD.HPE|movie.hpe|my films|notes.txt|pieces
kestrin-cli split notes.txt --to ;my films|pieces
kestrin-cli merge movie.hpe --to p;pieces
kestrin-cli split notes.txt --to =;my films|pieces
kestrin-cli split notes.txt --to = m;my films
kestrin-cli split notes.txt --size ;
kestrin-cli split notes.txt --;--checksum|--help|--kb|--mb|--progress=values|--size|--to
kestrin-cli split notes.txt --mb --size 4 --;--checksum|--help|--progress=values|--to
kestrin-cli split notes.txt --checksum --mb --;--help|--progress=values|--size|--to
kestrin-cli merge movie.hpe --;--help|--progress=values|--to
kestrin-cli frobnicate ;
CASES
exit $status
