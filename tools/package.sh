#!/usr/bin/env bash
# Builds the Debian package into the repository's top folder and checks it with lintian,
# desktop-file-validate and appstreamcli:  tools/package.sh [BUILD-DIR] [CMAKE-FLAGS...]
# The build uses Debian's hardening flags (dpkg-buildflags) and builds only what is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-deb}
shift || true
eval "$(dpkg-buildflags --export=sh)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRIN_BENCH=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DCMAKE_C_FLAGS="$CFLAGS $CPPFLAGS" \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS $CPPFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" "$@" >/dev/null
cmake --build "$build" -j "$(nproc)" --target kestrin kestrin-cli kestrin_man kestrin_package_doc
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(cd "$build" && ls kestrin_*_*.deb)
cp "$build/$deb" .
echo "Built $deb"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
echo "== lintian"
lintian --info "$deb"
echo "== desktop-file-validate"
desktop-file-validate "$tree"/usr/share/applications/*.desktop
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml
echo "== appstreamcli validate-tree --no-net"
appstreamcli validate-tree --no-net "$tree"
