# A thin layer over the CMake presets.
JOBS ?= $(shell nproc)

.PHONY: deps run test build release bench fuzz clean

deps:
	@scripts/install-deps

build/dev/CMakeCache.txt: | deps
	cmake --preset dev

build/release/CMakeCache.txt: | deps
	cmake --preset release

build: deps build/dev/CMakeCache.txt
	cmake --build --preset dev -j $(JOBS)

release: deps build/release/CMakeCache.txt
	cmake --build --preset release -j $(JOBS)

run: release
	./build/release/apps/medref

test: build
	ctest --preset dev

bench: release
	./build/release/bench/medref_bench

clean:
	rm -rf build
