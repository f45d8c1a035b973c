# The two set-up commands of the README: `make play` and `make test`.
# Both install what is missing, configure and build first.
JOBS ?= $(shell nproc)
# The build's own makes are nested in this one: no directory lines from them.
MAKEFLAGS += --no-print-directory
BUILD := build
ZAZURIR := $(BUILD)/src/app/zazurir

.PHONY: deps configure build test sanitized fuzz soak monkey figures play bench package format clean

# ccache, where there is one (scripts/install-deps installs it), with the
# tree as its base directory: the engine-alone check of `make test` then
# compiles its copy of the engine from the main build's cache.
ifneq ($(shell command -v ccache),)
export CMAKE_CXX_COMPILER_LAUNCHER ?= ccache
export CCACHE_BASEDIR ?= $(CURDIR)
# The objects carry line tables, which name the folder they were built in:
# it is left out of the cache key, so that a copy elsewhere finds them.
export CCACHE_NOHASHDIR ?= 1
export CCACHE_DEPEND ?= 1
endif

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset default > /dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

# Every test, the engine built and tested alone (scripts/check-platform-alone),
# then the sanitizer build: the loaders' tests and the fuzz targets (each over
# its corpus and for a few seconds) under ASan + UBSan, built unoptimised to
# keep the build short (`make fuzz` uses an optimised one).
test: build
	@ctest --preset default -j $(JOBS)
	@scripts/check-platform-alone $(JOBS)
	@$(MAKE) --no-print-directory sanitized

sanitized: deps
	@cmake --preset sanitized > /dev/null
	@cmake --build --preset sanitized -j $(JOBS)
	@ctest --preset sanitized -j $(JOBS)

# Each fuzz target (or those of FUZZ_TARGETS) for FUZZ_SECONDS (default 60);
# not part of the tests.
FUZZ_SECONDS ?= 60
fuzz: deps
	@FUZZ_TARGETS="$(FUZZ_TARGETS)" scripts/fuzz $(FUZZ_SECONDS)

# The kill -9 harness (1000 kills while saving) and the soak (1000 autoplayed
# attempts under ASan, LSan and UBSan); minutes, not part of the tests.
soak: build
	@cmake --preset fuzz > /dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target zazurir
	@scripts/kill9 --kills 1000
	@scripts/asan-soak --attempts 1000

# The random player for MONKEY_MINUTES of game time (default 30) per seed of
# MONKEY_SEEDS, headless, then its input replayed in the window under Xvfb;
# not part of the tests (they play a short run).
monkey: build
	@scripts/monkey

# Start-up time, frames, idle processor time, peak memory and installed
# size, one line each, written into the README's figures block.
figures: build
	@scripts/figures --write

play: build
	@scripts/play

# The performance budget's table (scripts/bench); builds only the programs
# its rows run (the game itself for its start time and memory).
BENCH_TARGETS ?= puzzle_bench progress_bench levelgen render_bench zazurir floor_window lotbot
bench: configure
	@cmake --build --preset default -j $(JOBS) --target $(BENCH_TARGETS)
	@scripts/bench

# The Debian package of the game, in build/package/, checked by lintian:
# an error fails the target, the warnings that remain are printed (the
# README's install section says which and why).
package: build
	@cmake --build --preset default --target package
	@lintian --fail-on error --tag-display-limit 0 $(BUILD)/package/zazurir_*.deb

format:
	@find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) build-fuzz build-sanitized
