# The two commands a newcomer needs: `make run` and `make test`.
# Each installs what the machine lacks, configures, builds, then runs.

BUILD_DIR ?= $(CURDIR)/../stillwick-build
JOBS ?= $(shell (nproc || sysctl -n hw.ncpu) 2>/dev/null || echo 2)
UNAME := $(shell uname -s)

ifeq ($(UNAME),Darwin)
QT_PREFIX = $(shell brew --prefix qt 2>/dev/null)
CMAKE_EXTRA = -DCMAKE_PREFIX_PATH=$(QT_PREFIX)
else
CMAKE_EXTRA =
endif

.PHONY: all deps configure build run test clean

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	cmake -S . -B "$(BUILD_DIR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_EXTRA)

build: configure
	cmake --build "$(BUILD_DIR)" -j $(JOBS)

run: build
	"$(BUILD_DIR)/app/stillwick"

test: build
	cd "$(BUILD_DIR)" && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf "$(BUILD_DIR)"
