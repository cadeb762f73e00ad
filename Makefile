# Thin wrapper around the CMake build in build/.
BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build demo test test-sanitize static fuzz fuzz-build bench mutate clean \
	kattis cms testlib

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

demo: build
	python3 examples/demo.py $(BUILD)/bin

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The same checkers for another judging system's convention, in
# build-INTERFACE/bin, tested by the whole suite.
kattis cms testlib:
	cmake -S . -B build-$@ -DCMAKE_BUILD_TYPE=Release -DCHECKERS_INTERFACE=$@
	cmake --build build-$@ -j $(JOBS)
	ctest --test-dir build-$@ --output-on-failure -j $(JOBS)

# Fully static programs in build-static/bin, tested by the whole suite and
# inside an empty chroot.
static:
	cmake -S . -B build-static -DCMAKE_BUILD_TYPE=Release -DCHECKERS_STATIC=ON
	cmake --build build-static -j $(JOBS)
	ctest --test-dir build-static --output-on-failure -j $(JOBS)

# Every program and the whole suite under AddressSanitizer and UBSan.
test-sanitize:
	CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCHECKERS_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

# The libFuzzer targets, each run for FUZZ_SECONDS at once.
FUZZ_SECONDS := 60
fuzz-build:
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCHECKERS_SANITIZE=ON -DCHECKERS_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)

fuzz: fuzz-build
	python3 fuzz/run.py build-fuzz/fuzz $(FUZZ_SECONDS)

# Timings against a raw read of the same files; never part of make test.
bench:
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCHECKERS_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	python3 bench/run.py build-bench

# Plants each fault of tests/mutate.py in a scratch copy and runs the tables
# on it: every fault must be noticed.
mutate:
	python3 tests/mutate.py

clean:
	rm -rf $(BUILD) build-static build-sanitize build-fuzz build-bench build-kattis build-cms \
		build-testlib build-static-*
