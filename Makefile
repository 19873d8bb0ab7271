# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README: `make run` and `make test`.
BUILD      := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
# make fuzz: seconds per target
FUZZ_SECONDS ?= 300
GENERATOR  := -G Ninja
JOBS       ?= $(shell nproc)
# Extra configure options; `make test` adds -DKESTRANE_WERROR=ON so that a warning fails it.
CONFIGURE  ?=

# make judge: our solvers through JUDGE_PROBLEMS problems of a new seed.
JUDGE_PROBLEMS ?= 20000

.PHONY: all deps build run package deb release-check test test-format test-release test-asan test-fuzz fuzz fuzz-build soak bench judge clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CONFIGURE) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-kestrane $(BUILD)

# A quick Debian package of the release build with CPack: $(BUILD)/kestrane_<version>_<arch>.deb.
package: build
	@cmake --build $(BUILD) --target package

# The Debian packages from the source package in debian/ (dpkg-buildpackage in a copy of the
# tree): $(BUILD)/kestrane_<version>_<arch>.deb and kestrane-dbgsym_<version>_<arch>.deb.
deb: deps
	@scripts/make-deb $(BUILD)/deb $(BUILD)

# Two package builds must be byte-identical, lintian-clean, hardened, and install, upgrade and
# purge cleanly; CI runs it after `make test`.
release-check:
	@scripts/install-deps --release
	@scripts/release-check $(BUILD)/release-check

test: test-format test-release test-asan test-fuzz

# The house style (.clang-format); scripts/format applies it.
test-format: deps
	scripts/check-format
	scripts/check-license
test test-release test-asan: CONFIGURE += -DKESTRANE_WERROR=ON

test-release: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DKESTRANE_SANITIZE=ON $(CONFIGURE) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# A long command soak with the sanitizer build: SOAK_RUNS scripts of SOAK_LINES lines, seed SOAK_SEED.
SOAK_RUNS  ?= 300
SOAK_LINES ?= 200
SOAK_SEED  ?= $(shell date +%s)
soak: deps
	@cmake -S . -B $(ASAN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DKESTRANE_SANITIZE=ON $(CONFIGURE) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target command_soak
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	$(ASAN_BUILD)/tests/command_soak $(ASAN_BUILD)/kestrane $(SOAK_SEED) $(SOAK_RUNS) $(SOAK_LINES)

# The libFuzzer targets of tests/fuzz, built by clang in their own folder.
fuzz-build:
	@scripts/install-deps --fuzz
	@cmake -S . -B $(FUZZ_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DKESTRANE_FUZZ=ON -DKESTRANE_TESTS=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

# Every target over its committed corpus, then a fixed, seeded number of new inputs.
test-fuzz: fuzz-build
	tests/fuzz/run $(FUZZ_BUILD) test

# Every target for FUZZ_SECONDS; new corpus entries go to $(FUZZ_BUILD)/fuzz-corpus.
fuzz: fuzz-build
	tests/fuzz/run $(FUZZ_BUILD) time $(FUZZ_SECONDS)

# Every folder's bench, then the one table of every row (bench/table.py). A run that fails does
# not stop the others; its rows show as missing and make bench fails at the end.
# BENCH_QUICK=1: every row with few repetitions, a few minutes in all.
BENCH_QUICK ?=
bench:
	@scripts/install-deps --bench
	@cmake -S . -B build-bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DKESTRANE_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@rm -rf build-bench/rows; failed=""; \
	for r in bench/*/run; do \
	  [ -x "$$r" ] || continue; \
	  BENCH_QUICK=$(BENCH_QUICK) BENCH_ROWS=$(CURDIR)/build-bench/rows "$$r" build-bench || failed="$$failed $$r"; \
	done; \
	BENCH_QUICK=$(BENCH_QUICK) python3 bench/table.py build-bench/rows; \
	if [ -n "$$failed" ]; then echo "bench: failed:$$failed"; exit 1; fi

judge: build
	$(BUILD)/kestrane-judge $(BUILD)/qos --problems $(JUDGE_PROBLEMS) --search \
	  --report $(BUILD)/judge-report.json --shrunk $(BUILD)/judge-shrunk

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) build-bench
