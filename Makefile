# `make run` and `make test` set up what is missing, build, then start or test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench bench-window install package clean windows-configure \
	windows windows-cli test-windows windows-window-check windows-cli-check windows-package

all: build

deps:
	@bash tools/setup-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash tools/run.sh $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@bash bench/run.sh $(BUILD)

# The window's event loop during runs on the local disk and a throttled one (root for the latter).
bench-window: build
	@bash tools/setup-deps.sh bench
	@bash bench/window-gaps.sh $(BUILD)

install: build
	@cmake --install $(BUILD) --prefix $(or $(PREFIX),/usr/local)

# The Debian package kestrin_VERSION-1_amd64.deb, built in build-deb/ and checked.
package: deps
	@bash tools/setup-deps.sh package
	@bash tools/package.sh build-deb $(CMAKE_FLAGS)

# The Windows cross-build with mingw-w64 in build-windows/: kestrin.exe (the window),
# kestrin-cli.exe and the tests of the file layer, the engine and the command line (what is missing, the compilers, GoogleTest's
# sources and Wine, comes from tools/setup-windows-deps.sh).
WINDOWS_BUILD ?= build-windows
windows-configure:
	@bash tools/setup-windows-deps.sh
	@cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
		-DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

windows-cli: windows-configure
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target kestrin-cli

# Both programs: kestrin.exe and kestrin-cli.exe.
windows: windows-configure
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target kestrin kestrin-cli

# The Windows build's test suites, run under Wine in a private prefix (tools/wine-run.sh).
test-windows: windows-configure
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target kestrin_file_tests kestrin_engine_tests kestrin_cli_tests \
		kestrin_gdi_tests
	@bash tools/windows-test.sh $(WINDOWS_BUILD)

# kestrin.exe under Wine on a virtual desktop: the host's tests, the window's size and pixels, a
# split and a merge through its dialogs, and screenshots (build-windows/window-check/).
windows-window-check: windows
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target kestrin_ui_tests
	@bash tools/windows-window-check.sh $(WINDOWS_BUILD)

# Splits and merges a Chinese-named file with the Linux build and with kestrin-cli.exe under
# Wine, and checks that both write the same set and read each other's.
windows-cli-check: windows-cli build
	@bash tools/windows-cli-check.sh $(BUILD) $(WINDOWS_BUILD)

# The portable zip build-windows/Kestrin-VERSION-win64.zip of both programs, unpacked and tried
# under Wine.
windows-package: windows
	@bash tools/windows-package.sh $(WINDOWS_BUILD)

clean:
	@rm -rf $(BUILD)
