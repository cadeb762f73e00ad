# Thin wrapper around the CMake builds. Quiet: a build says nothing but its
# warnings and errors, so that what a target is for (the demo's table, the
# tests' results) stands out. `make help` lists the targets.
BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
# The one knob: every pool of the tables and checks takes its size from it.
export CHECKERS_JOBS := $(JOBS)
PREFIX := /usr/local
MAKEFLAGS += --no-print-directory

# configure DIR FLAGS...: a build folder, with its progress lines off.
configure = cmake -S . -B $(1) -DCMAKE_RULE_MESSAGES=OFF $(2) >/dev/null
compile = cmake --build $(1) -j $(JOBS) >/dev/null
# suite: CTest, then which programs it ran and how many rows of each table.
suite = rm -rf $(1)/Testing/rows && cd $(1) && ctest --output-on-failure -j $(JOBS) && \
	python3 $(CURDIR)/tests/suite_summary.py .

.PHONY: all help build demo test install test-sanitize static fuzz fuzz-build bench \
	mutate mutate-all mutate-rekey scalar clean interfaces sources sources-check compilers packages packages-check \
	windows

all: build

help: ## this list
	@echo "make TARGET, where TARGET is one of:"
	@awk 'BEGIN {FS = ":.*## "} /^[a-z][a-z -]*:.*## / {printf "  %-26s %s\n", $$1, $$2}' \
		$(MAKEFILE_LIST)

build: ## build the programs into build/bin/ (the default)
	@$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=Release)
	@$(call compile,$(BUILD))

demo: build ## run every checker on its examples, beside the verdicts they must get
	@python3 tests/demo.py $(BUILD)

test: build ## the whole test suite (CTest) on build/
	@$(call suite,$(BUILD))

install: build ## install the programs into PREFIX/bin (PREFIX=/usr/local)
	@cmake --install $(BUILD) --prefix $(PREFIX) >/dev/null
	@echo "installed into $(PREFIX)/bin: $$(python3 tests/program_list.py $(BUILD) | wc -l) programs"

# The same checkers for another judging system's convention, in
# build-NAME/bin, tested by the whole suite: make NAME for any interface
# of CMake's list (build/interfaces.txt; make interfaces shows them).
interfaces: ## list the judging systems' interfaces: make NAME builds one in build-NAME/, with the suite
	@$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=Release)
	@cut -d' ' -f1 $(BUILD)/interfaces.txt | tr '\n' ' '; echo

.DEFAULT:
	@$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=Release)
	@grep -q '^$@ ' $(BUILD)/interfaces.txt || { echo "make: *** No rule to make target '$@'.  Stop."; exit 2; }
	@$(call configure,build-$@,-DCMAKE_BUILD_TYPE=Release -DCHECKERS_INTERFACE=$@)
	@$(call compile,build-$@)
	@$(call suite,build-$@)

# Fully static programs in build-static/bin (build-static-INTERFACE/bin with
# INTERFACE= another of the list), tested by the whole suite and inside an
# empty chroot.
INTERFACE := native
STATIC := $(if $(filter native,$(INTERFACE)),build-static,build-static-$(INTERFACE))
static: ## static programs (INTERFACE=...), with the suite and the empty-chroot check
	@$(call configure,$(STATIC),-DCMAKE_BUILD_TYPE=Release -DCHECKERS_STATIC=ON -DCHECKERS_INTERFACE=$(INTERFACE))
	@$(call compile,$(STATIC))
	@$(call suite,$(STATIC))

scalar: ## the suite on programs without the vector kernels (their scalar twins), in build-scalar/
	@$(call configure,build-scalar,-DCMAKE_BUILD_TYPE=Release -DCHECKERS_VECTOR=OFF)
	@$(call compile,build-scalar)
	@$(call suite,build-scalar)

# Windows programs, cross-compiled with MinGW-w64 for both word sizes, in
# each interface the list builds for Windows: build-windows-ARCH/bin/*.exe
# (native) and build-windows-ARCH-NAME/bin/*.exe, each build tested by the
# whole suite under wine. The tools come from tools/install-windows-tools.sh.
windows: ## Windows programs (64- and 32-bit, the interfaces listed for it) with the suite under wine
	@$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=Release)
	@python3 tests/windows_builds.py $(BUILD) $(JOBS)

# -O1, as the sanitizers' own guides advise: a third of -O0's time, the
# same reports (the fuzz targets' level too).
test-sanitize: ## the suite under AddressSanitizer and UBSan (clang), in build-sanitize/
	@CXX=clang++ $(call configure,build-sanitize,-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" -DCHECKERS_SANITIZE=ON)
	@$(call compile,build-sanitize)
	@$(call suite,build-sanitize)

FUZZ_SECONDS := 60
fuzz-build: ## build the libFuzzer targets (clang), in build-fuzz/
	@CXX=clang++ $(call configure,build-fuzz,-DCMAKE_BUILD_TYPE=Debug -DCHECKERS_SANITIZE=ON -DCHECKERS_FUZZ=ON)
	@$(call compile,build-fuzz)

fuzz: fuzz-build ## every fuzz target at once for FUZZ_SECONDS (60)
	@python3 fuzz/run.py build-fuzz/fuzz $(FUZZ_SECONDS)

bench: ## timings against floors measured in the same run (never a test)
	@$(call configure,build-bench,-DCMAKE_BUILD_TYPE=Release -DCHECKERS_BENCH=ON)
	@$(call compile,build-bench)
	@python3 bench/run.py build-bench

sources: build ## one self-contained source per program and interface, in build-sources/
	@cmake --build $(BUILD) --target sources >/dev/null
	@echo "one-file sources: $$(ls build-sources/*/*.cpp | wc -l) in build-sources/INTERFACE/PROGRAM.cpp"

sources-check: sources ## each one compiled under every judge's flags, and the suite on them
	@python3 tools/check_sources.py $(BUILD)

compilers: sources ## the one-file sources with every g++ and clang++ on the machine, gnu++17/20/23
	@python3 tools/check_compilers.py $(BUILD)

packages: sources ## problem packages of every task (legacy, 2025-09, CMS) in build-packages/
	@python3 tools/make_packages.py $(BUILD) build-packages

packages-check: packages ## each package taken as problemtools, BAPCtools, DOMjudge and CMS take it
	@python3 tools/check_packages.py $(BUILD) build-packages

mutate: ## the mutation check: every planted fault of the hand list must make a row fail
	@python3 tests/mutate.py

MUTATE_REV := HEAD
mutate-rekey: ## follow the reviewed mutants to where their lines went since MUTATE_REV (HEAD)
	@python3 tests/rekey_mutants.py $(MUTATE_REV)

MUTATE_SHARE :=
mutate-all: ## every generated mutant (or MUTATE_SHARE=K/N of them): survivors, kill ratio
	@python3 tests/mutate.py --all $(if $(MUTATE_SHARE),--share $(MUTATE_SHARE)) $(if $(MUTATE_AGAIN),--again $(MUTATE_AGAIN)) $(if $(MUTATE_SINCE),--since $(MUTATE_SINCE)) $(if $(MUTATE_OPERATORS),--operators $(MUTATE_OPERATORS)) $(if $(MUTATE_SANITIZE),--sanitize) --workers $(JOBS)

clean: ## remove every folder the builds, the checks and CI make
	rm -rf $(BUILD) build-*
