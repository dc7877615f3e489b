# The two commands a newcomer needs: `make run` and `make test`.
# Each installs what the machine lacks, configures, builds, then runs.
# `make install`, `make dist` and `make pkg` ship what was built.

BUILD_DIR ?= $(CURDIR)/../stillwick-build
JOBS ?= $(shell (nproc || sysctl -n hw.ncpu) 2>/dev/null || echo 2)
UNAME := $(shell uname -s)

# Where `make install` puts stillwick-cli (in $(PREFIX)/bin), its manual (in
# $(PREFIX)/share/man/man1) and, on a Mac, Stillwick.app. DESTDIR, when
# given, is put in front of all of them.
PREFIX ?= /usr/local
APPDIR ?= /Applications

# Signing and notarising for `make dist` and `make pkg`; all stay off
# unless given. INSTALLER_IDENTITY signs the installer package.
SIGN_IDENTITY ?=
INSTALLER_IDENTITY ?=
NOTARY_PROFILE ?=
export SIGN_IDENTITY INSTALLER_IDENTITY NOTARY_PROFILE DESTDIR

# Warnings are errors in the sanitizer build only, unless WERROR=1: a newer
# compiler or Qt must not stop `make`, `make run`, `make dist` or `make pkg`.
# The normal build's flags depend on this setting alone, never on the
# target, so that going from `make` to `make test` rebuilds nothing.
WERROR ?=
WERROR_FLAG = -DSTILLWICK_WERROR=$(if $(filter-out 0,$(WERROR)),ON,OFF)

# Tests run one more at a time than there are cores: the simulated-Mac
# suites spend part of their time waiting (on a killed run, a step's time
# limit, a lock), and the extra one keeps the cores busy meanwhile.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) + 1 )))

# CTEST_EXCLUDE: tests to leave out, a CTest regular expression on names.
ifeq ($(UNAME),Darwin)
QT_PREFIX = $(shell brew --prefix qt 2>/dev/null)
CMAKE_EXTRA = -DCMAKE_PREFIX_PATH=$(QT_PREFIX)
APP_EXE = $(BUILD_DIR)/app/Stillwick.app/Contents/MacOS/Stillwick
# The sandbox suite needs Linux namespaces; a Mac skips it by name.
CTEST_EXCLUDE ?= ^sandbox
DIST_PREREQ = build
else
CMAKE_EXTRA =
APP_EXE = $(BUILD_DIR)/app/stillwick
CTEST_EXCLUDE ?=
DIST_PREREQ =
endif

# A second build of everything with AddressSanitizer and
# UndefinedBehaviorSanitizer: its test run fails on any leak, overflow or
# undefined behaviour. Built with clang it also runs the fuzz targets.
SANITIZE_DIR ?= $(BUILD_DIR)-asan
SANITIZE_CXX ?= $(shell command -v clang++ 2>/dev/null || echo c++)
# Unoptimised: the compiler then takes a third less time, and the tests of
# this build spend their time in Qt, shells and stand-in tools, none of
# which it compiles.
SANITIZE_FLAGS = -O0 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
# Line tables are all a sanitizer's report needs for its file:line stack
# traces; full debug information would cost a sixth of the build.
SANITIZE_DEBUG_FLAGS ?= -g1
ifeq ($(UNAME),Darwin)
SANITIZE_ENV = UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
endif

.PHONY: all deps configure build run demo test test-sanitized translations bench dist pkg install uninstall clean

all: build

deps:
	@./scripts/install-deps.sh

# Each library and program is compiled as a few large files instead of many
# small ones, so that the Qt headers they share are read once per batch:
# about a quarter off every build. A build configured by hand (an IDE's)
# keeps one object per file.
UNITY_FLAG = -DCMAKE_UNITY_BUILD=ON

configure: deps
	cmake -S . -B "$(BUILD_DIR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_EXTRA) $(WERROR_FLAG) $(UNITY_FLAG) \
		-DSTILLWICK_SIMULATED_MAC_SUITES=OFF

build: configure
	cmake --build "$(BUILD_DIR)" -j $(JOBS)

run: build
	"$(APP_EXE)"

# The real window on the simulated Mac of macsim/, for machines
# without a Mac; SCREENSHOT=FILE saves the filled window to FILE and ends.
SCREENSHOT ?=
DEMO_PICTURE = $(BUILD_DIR)/demo/screenshot.png
ifeq ($(UNAME),Darwin)
demo:
	@echo "make demo is for machines without a Mac: it shows the window on a simulated one." >&2
	@echo "On a Mac, make run starts the real program." >&2
	@exit 1
else
demo: configure
	@./scripts/install-deps.sh demo
	cmake --build "$(BUILD_DIR)" -j $(JOBS) --target stillwick-demo
ifeq ($(SCREENSHOT),)
	"$(BUILD_DIR)/demo/stillwick-demo"
else
	@# Only the build folder is shared with the simulated Mac: the picture
	@# is made there and copied out.
	"$(BUILD_DIR)/demo/stillwick-demo" --screenshot "$(DEMO_PICTURE)"
	cp "$(DEMO_PICTURE)" "$(SCREENSHOT)"
endif
endif

# The suites on the simulated Mac, the demo's included, spend their time in
# its shells and stand-in tools, not in our C++: they run once, in the
# sanitizer build, which checks the C++ they drive as well, and the normal
# build does not compile them (STILLWICK_SIMULATED_MAC_SUITES=OFF above).
# Every other test runs in both builds.
SANITIZED_ONLY ?= ^(sandbox|demo)_
NORMAL_EXCLUDE = $(if $(CTEST_EXCLUDE),($(CTEST_EXCLUDE))|)$(SANITIZED_ONLY)

test: build
	cd "$(BUILD_DIR)" && ctest --output-on-failure -j $(TEST_JOBS) -E '$(NORMAL_EXCLUDE)'
	$(MAKE) test-sanitized

test-sanitized: deps
	cmake -S . -B "$(SANITIZE_DIR)" -DCMAKE_BUILD_TYPE=Debug $(CMAKE_EXTRA) $(UNITY_FLAG) \
		-DSTILLWICK_SIMULATED_MAC_SUITES=ON \
		-DCMAKE_CXX_COMPILER="$(SANITIZE_CXX)" -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" \
		-DCMAKE_CXX_FLAGS_DEBUG="$(SANITIZE_DEBUG_FLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DSTILLWICK_WERROR=ON
	cmake --build "$(SANITIZE_DIR)" -j $(JOBS)
	cd "$(SANITIZE_DIR)" && $(SANITIZE_ENV) ctest --output-on-failure -j $(TEST_JOBS) $(if $(CTEST_EXCLUDE),-E '$(CTEST_EXCLUDE)')

dist: $(DIST_PREREQ)
ifeq ($(UNAME),Darwin)
	./packaging/dist.sh "$(BUILD_DIR)"
else
	@echo "make dist makes a macOS disk image and needs a Mac (this is $(UNAME))." >&2
	@exit 1
endif

# The flat installer package for device management: the app as `make dist`
# stages it, a link to its stillwick-cli and the manual.
pkg: $(DIST_PREREQ)
ifeq ($(UNAME),Darwin)
	./packaging/pkg.sh "$(BUILD_DIR)"
else
	@echo "make pkg makes a macOS installer package and needs a Mac (this is $(UNAME))." >&2
	@exit 1
endif

# Installs what is built and builds nothing, so that `sudo make install`
# never compiles or runs Homebrew as root: run `make` first.
install:
	@test -f "$(BUILD_DIR)/CMakeCache.txt" || { echo "Nothing is built in $(BUILD_DIR): run make first." >&2; exit 1; }
	cmake --install "$(BUILD_DIR)" --component cli --prefix "$(PREFIX)"
	cmake --install "$(BUILD_DIR)" --component man --prefix "$(PREFIX)"
ifeq ($(UNAME),Darwin)
	@# A bundle is replaced whole: files left from an older copy would break its seal.
	rm -rf "$(DESTDIR)$(APPDIR)/Stillwick.app"
	cmake --install "$(BUILD_DIR)" --component app --prefix "$(APPDIR)"
endif

uninstall:
	rm -f "$(DESTDIR)$(PREFIX)/bin/stillwick-cli"
	rm -f "$(DESTDIR)$(PREFIX)/share/man/man1/stillwick-cli.1"
ifeq ($(UNAME),Darwin)
	rm -rf "$(DESTDIR)$(APPDIR)/Stillwick.app"
endif

# Refreshes translations/*.ts from the texts in the code; a translator
# then fills in what is new, and `make test` fails until each is done.
translations: configure
	cmake --build "$(BUILD_DIR)" --target update_translations

# Times start-up, refresh, memory and large inputs beside their baselines,
# prints the table and keeps it in docs/PERFORMANCE.md.
bench: build
	"$(BUILD_DIR)/bench/stillwick_bench" --write "$(CURDIR)/docs/PERFORMANCE.md"

clean:
	rm -rf "$(BUILD_DIR)" "$(SANITIZE_DIR)"
