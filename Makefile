# The two set-up commands of the README: `make play` and `make test`.
# Both install what is missing, configure and build first.
JOBS ?= $(shell nproc)
BUILD := build
ZAZURIR := $(BUILD)/src/app/zazurir

.PHONY: deps configure build test play bench package format clean

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset default > /dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

test: build
	@ctest --preset default -j $(JOBS)

play: build
	@scripts/play

bench: build
	@scripts/bench

# The Debian package of the game, in build/package/.
package: build
	@cmake --build --preset default --target package

format:
	@find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
