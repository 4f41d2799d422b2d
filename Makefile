# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# `make run` and `make test` each do the whole set-up: packages, configure, build.
BUILD := build
FUZZ_SECONDS ?= 120
# Builds and packages take their time stamps from the last commit, as the
# distributions set it, so that one source gives the same package bytes.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null || \
    date -d $$(sed -n 's/^set(RULVANE_RELEASE_DATE \(.*\))$$/\1/p' cmake/debian.cmake) +%s)
export SOURCE_DATE_EPOCH
# Builds and test runs use every core this process may run on, or JOBS.
JOBS ?= $(shell nproc)
export JOBS
# Compiles go through ccache (install-deps brings it), so that what this
# machine compiled before in the same folder is not compiled again. Only a
# compile of the very same command is taken: ccache's base_dir, which
# would share compiles between folders, names the sources by relative
# paths, and the program then differs from one built without it.
export CMAKE_CXX_COMPILER_LAUNCHER := ccache
export CMAKE_C_COMPILER_LAUNCHER := ccache

.PHONY: run program test test-desktop test-debian13 build deps test-deps clean screenshots sanitize fuzz dieharder \
    bench deb deb-check qt-windows qt-windows-archive windows test-windows windows-again \
    qt-web qt-web-archive web run-web test-web bench-web

run: program
	./$(BUILD)/rulvane

# The program alone, with what building it needs: no test is built, and
# no test tool is needed.
program: deps
	test -f $(BUILD)/CMakeCache.txt || cmake --preset default -DBUILD_TESTING=OFF
	cmake --build --preset default --target rulvane -j$(JOBS)

# The desktop styles the windows are tested under; Debian 12's Breeze is
# for Qt 5 only.
STYLE_PACKAGES := adwaita-qt6 $(if $(filter 12,$(shell . /etc/os-release && echo $$VERSION_ID)),,kde-style-breeze)
test: build
	@scripts/install-deps $(STYLE_PACKAGES)
	QT_QPA_PLATFORM=offscreen ctest --preset default -j$(JOBS)

# Everything, the tests too: configured again where make run left them out.
build: test-deps
	grep -qs '^BUILD_TESTING:BOOL=ON' $(BUILD)/CMakeCache.txt || cmake --preset default -DBUILD_TESTING=ON
	cmake --build --preset default -j$(JOBS)

# What building and running the program needs, and what the tests need too.
TEST_PACKAGES := xz-utils fonts-dejavu-core fonts-urw-base35 desktop-file-utils appstream file man-db reuse clazy dbus \
    python3-gi python3-matplotlib qt6-xdgdesktopportal-platformtheme
deps:
	@scripts/install-deps
test-deps:
	@scripts/install-deps $(TEST_PACKAGES)

# The real program on Xvfb under KWin, openbox, xfwm4 and metacity, driven
# by real X input; natively on Wayland under sway, KWin, mutter and weston,
# each nested on Xvfb; then a screen reader's client on the accessibility bus,
# and the Orca screen reader itself, heard through its log (the totals it
# speaks read back off the screen).
DESKTOP_PACKAGES := xvfb xdotool x11-utils x11-xkb-utils imagemagick openbox xfwm4 metacity kwin-x11 kglobalacceld? \
    dbus at-spi2-core python3-pyatspi python3-gi python3-numpy
WAYLAND_PACKAGES := qt6-wayland sway kwin-wayland mutter weston libgl1-mesa-dri x11-apps
ORCA_PACKAGES := orca speech-dispatcher speech-dispatcher-espeak-ng fontconfig
test-desktop: build
	@scripts/install-deps $(DESKTOP_PACKAGES) $(WAYLAND_PACKAGES) $(ORCA_PACKAGES)
	/usr/bin/python3 tests/desktop/desktop_test.py $(BUILD)/rulvane
	/usr/bin/python3 tests/desktop/wayland_test.py $(BUILD)/rulvane
	dbus-run-session -- /usr/bin/python3 tests/desktop/screenreader_test.py $(BUILD)
	/usr/bin/python3 tests/desktop/orca_test.py $(BUILD)/rulvane

# The default suite and the desktop legs again on Debian 13, in a root of
# its own kept outside the tree (scripts/in-debian); needs root.
test-debian13:
	scripts/in-debian trixie test test-desktop

# Qt for Windows, built once from Debian's own source and kept outside the
# tree; on a release whose Qt is older than 6.8, in the Debian 13 root.
qt-windows: test-deps
	scripts/windows qt

# That Qt as one archive, named by its recipe, in build-windows/qt-archive;
# QT_WINDOWS_ARCHIVE=FILE hands such an archive to a later build.
qt-windows-archive: test-deps
	scripts/windows archive

# The Windows program, its installer and its zip, in build-windows/packages.
windows: test-deps
	scripts/windows build

# The Qt tests under Wine, then the installed program on Xvfb under Wine,
# driven by real input.
test-windows: test-deps
	scripts/windows test

# The installer and the zip built again elsewhere must be the same.
windows-again: test-deps
	scripts/windows again

# Qt for the browser (WebAssembly), built once from Debian 13's own source
# with Debian 13's emscripten and kept outside the tree; on Debian 12, in
# the Debian 13 root. QT_WEB_ARCHIVE=FILE hands over an archive of it.
qt-web: deps
	scripts/web qt
qt-web-archive: deps
	scripts/web archive

# The program as a web page, in build-web/site: any static web host
# serves that folder as it is.
web: deps
	scripts/web build

# That page served on this machine, at the address it prints.
run-web: deps
	scripts/web run

# The page in Debian's headless Chromium, driven by real input.
test-web: deps
	scripts/web test

# Pictures of every window for the README, rendered without a screen.
screenshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/rulvane-screenshots docs

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer;
# a leak fails too.
sanitize: test-deps
	test -f build-asan/CMakeCache.txt || cmake --preset asan
	cmake --build --preset asan -j$(JOBS)
	ctest --preset asan -j$(JOBS)

# The expert path under libFuzzer for FUZZ_SECONDS; new finds go to a
# scratch folder, the corpus in tests/fuzz/corpus stays as committed.
fuzz:
	@scripts/install-deps clang libclang-rt-dev
	test -f build-fuzz/CMakeCache.txt || cmake --preset fuzz
	cmake --build --preset fuzz -j$(JOBS)
	rm -rf build-fuzz/new-corpus && mkdir -p build-fuzz/new-corpus
	./build-fuzz/rulvane-fuzz-expert -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=build-fuzz/ build-fuzz/new-corpus tests/fuzz/corpus

# The generator's stream against dieharder: a quick subset.
dieharder: build
	@scripts/install-deps dieharder
	scripts/dieharder --quick

# Benchmarks of the pure paths, the handlers and start-up against a bare
# Qt window, offscreen and under Xvfb; inside a session bus of their own,
# since without one every start may launch a bus and take twice as long.
bench:
	@scripts/install-deps libbenchmark-dev xvfb x11-utils dbus valgrind
	test -f build-bench/CMakeCache.txt || cmake --preset bench
	cmake --build --preset bench -j$(JOBS)
	dbus-run-session -- scripts/bench
	scripts/web bench

# The web page's download and start against its honest floor, in headless
# Chromium (also the end of make bench).
bench-web: deps
	scripts/web bench

# A Debian package in build/. The maintainer is whoever builds it:
#   make deb MAINTAINER="Name <address>"
deb: build
	@scripts/install-deps dpkg-dev
	@test -n "$(MAINTAINER)" || { echo 'make deb: give the maintainer, as MAINTAINER="Name <address>"' >&2; exit 1; }
	cmake -S . -B $(BUILD) -DRULVANE_MAINTAINER="$(MAINTAINER)" >/dev/null
	cd $(BUILD) && cpack -G DEB

# Debian's own checker on the package, an install with apt, and the package
# built again in another folder, which must come out the same. Without a
# maintainer given, the package is built for a reserved example address.
deb-check: MAINTAINER ?= Rulvane package check <package-check@rulvane.example>
deb-check: deb
	@scripts/install-deps lintian man-db
	lintian --fail-on error,warning --info $(BUILD)/rulvane_*.deb
	scripts/check-deb
	scripts/check-reproducible "$(MAINTAINER)"

clean:
	rm -rf $(BUILD) build-asan build-fuzz build-bench build-windows build-web
