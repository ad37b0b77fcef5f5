#!/usr/bin/env bash
# Turns one manual page source (POD, UTF-8) into a gzipped roff page:
#   render.sh SOURCE.pod NAME VERSION DATE OUTPUT.1.gz
# A Chinese source (*.zh_CN.pod) gets groff's Chinese line breaking (zh.tmac), and the line
# breaks of the source between two Chinese characters are removed, since roff would show each
# one as a space.
set -euo pipefail
source=$1 name=$2 version=$3 date=$4 output=$5
page=$(mktemp)
trap 'rm -f "$page"' EXIT
pod2man --utf8 --section=1 --name="${name^^}" --center=Kestrin --release="Kestrin $version" \
  --date="$date" --errors=die "$source" "$page"
if [[ $source == *.zh_CN.pod ]]; then
  cjk='[\p{Han}\p{Ps}\p{Pe}\p{Pi}\p{Pf}\x{2026}\x{3001}\x{3002}\x{FF01}\x{FF0C}\x{FF1A}\x{FF1B}]'
  perl -CSD -0pi -e "s/($cjk)\\n(?=$cjk)/\$1/g" "$page"
  sed -i '0,/^\.TH /s//.mso zh.tmac\n.TH /' "$page"
fi
gzip -9n < "$page" > "$output"
