# The two commands of the README: `make run` plays the game, `make test` runs the tests.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test bootstrap build-release build-debug asan clean

bootstrap:
	@scripts/bootstrap

build-release: bootstrap
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

build-debug: bootstrap
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

run: build-release
	@scripts/run-game $(ARGS)

test: build-debug
	@cd build/debug && ctest --output-on-failure -j $(JOBS)

asan: bootstrap
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@cd build/asan && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build
