# Thin wrapper around the CMake builds. Quiet: a build says nothing but its
# warnings and errors, so that what a target is for (the demo's table, the
# tests' results) stands out.
BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
MAKEFLAGS += --no-print-directory

# configure DIR FLAGS...: a build folder, with its progress lines off.
configure = cmake -S . -B $(1) -DCMAKE_RULE_MESSAGES=OFF $(2) >/dev/null
compile = cmake --build $(1) -j $(JOBS) >/dev/null
suite = ctest --test-dir $(1) --output-on-failure -j $(JOBS)

.PHONY: all build demo test test-sanitize static fuzz fuzz-build bench mutate clean \
	kattis cms testlib ejudge

all: build

build:
	@$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=Release)
	@$(call compile,$(BUILD))

demo: build
	@python3 tests/demo.py $(BUILD)

test: build
	@$(call suite,$(BUILD))

# The same checkers for another judging system's convention, in
# build-INTERFACE/bin, tested by the whole suite.
kattis cms testlib ejudge:
	@$(call configure,build-$@,-DCMAKE_BUILD_TYPE=Release -DCHECKERS_INTERFACE=$@)
	@$(call compile,build-$@)
	@$(call suite,build-$@)

# Fully static programs in build-static/bin (build-static-INTERFACE/bin with
# INTERFACE=kattis, cms or testlib), tested by the whole suite and inside an
# empty chroot.
INTERFACE := native
STATIC := $(if $(filter native,$(INTERFACE)),build-static,build-static-$(INTERFACE))
static:
	@$(call configure,$(STATIC),-DCMAKE_BUILD_TYPE=Release -DCHECKERS_STATIC=ON -DCHECKERS_INTERFACE=$(INTERFACE))
	@$(call compile,$(STATIC))
	@$(call suite,$(STATIC))

# Every program and the whole suite under AddressSanitizer and UBSan.
test-sanitize:
	@CXX=clang++ $(call configure,build-sanitize,-DCMAKE_BUILD_TYPE=Debug -DCHECKERS_SANITIZE=ON)
	@$(call compile,build-sanitize)
	@$(call suite,build-sanitize)

# The libFuzzer targets, each run for FUZZ_SECONDS at once.
FUZZ_SECONDS := 60
fuzz-build:
	@CXX=clang++ $(call configure,build-fuzz,-DCMAKE_BUILD_TYPE=Debug -DCHECKERS_SANITIZE=ON -DCHECKERS_FUZZ=ON)
	@$(call compile,build-fuzz)

fuzz: fuzz-build
	@python3 fuzz/run.py build-fuzz/fuzz $(FUZZ_SECONDS)

# Timings against a scan of the same files; never part of make test.
bench:
	@$(call configure,build-bench,-DCMAKE_BUILD_TYPE=Release -DCHECKERS_BENCH=ON)
	@$(call compile,build-bench)
	@python3 bench/run.py build-bench

# Plants each fault of tests/mutate.py in a scratch copy and runs the tables
# on it: every fault must be noticed.
mutate:
	@python3 tests/mutate.py

clean:
	rm -rf $(BUILD) build-static build-static-* build-sanitize build-fuzz build-bench \
		build-kattis build-cms build-testlib
