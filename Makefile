# The two set-up commands: `make run` builds the suite (the program only, not the tests) and
# starts it on local-data/ (created, with first-time setup, on the first start); `make test`
# builds and runs every test, plainly and under AddressSanitizer and UndefinedBehaviorSanitizer.
# `make demo` starts the suite on demo-data/, filled with three made-up patients on the first
# start. `make install PREFIX=...` installs the suite, its program stripped (default /usr/local;
# DESTDIR is honoured) and `make package` builds a Debian package in the build folder. Warnings
# are errors (GLUCOPLAN_WERROR in CMakeLists.txt).
# Beside them, run once by CI: `make crash-check` (each save path killed at every
# file-changing call, under strace) and `make fuzz` / `make fuzz-check` (the libFuzzer
# harnesses of tests/fuzz/, built with clang, run briefly); `make format` lays the C++ sources
# out as .clang-format says and `make format-check` (CI) fails on one that differs.
BUILD ?= build
SANITIZED ?= build-sanitized
DATA ?= local-data
DEMO ?= demo-data
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

FUZZ ?= build-fuzz
FUZZ_SECONDS ?= 12
# The harnesses: one tests/fuzz/NAME_fuzz.cc each, built through CMake (GLUCOPLAN_FUZZ, clang).
FUZZERS := $(patsubst tests/fuzz/%_fuzz.cc,%,$(wildcard tests/fuzz/*_fuzz.cc))

.PHONY: all configure build program run demo test test-plain test-sanitized bench install package clean \
        crash-check fuzz fuzz-check format format-check

all: build

configure:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program and its manual page alone, for the targets that only start or install it.
program: configure
	cmake --build $(BUILD) -j $(JOBS) --target glucoplan glucoplan_man_page

run: program
	./$(BUILD)/glucoplan --data $(DATA)

demo: program
	test -e $(DEMO)/MASTER || ./$(BUILD)/glucoplan --data $(DEMO) demo
	./$(BUILD)/glucoplan --data $(DEMO)

test: test-plain test-sanitized

test-plain: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitized:
	cmake -S . -B $(SANITIZED) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLUCOPLAN_SANITIZE=ON
	cmake --build $(SANITIZED) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SANITIZED) --output-on-failure -j $(JOBS)

install: program
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

package: build
	cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/glucoplan_*.deb

bench:
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLUCOPLAN_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	./bench/run_all.sh build-bench

crash-check: build
	python3 tests/crash_check.py $(BUILD)/glucoplan

fuzz:
	cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DGLUCOPLAN_FUZZ=ON -DGLUCOPLAN_WERROR=OFF
	cmake --build $(FUZZ) -j $(JOBS) --target fuzzers

# Each harness for FUZZ_SECONDS on a copy of its seeds (tests/fuzz/seeds/NAME, and for the
# prescription and instruction readers the stock files), so the seeds stay as they are.
fuzz-check: fuzz
	@set -e; for name in $(FUZZERS); do \
	  corpus=$(FUZZ)/corpus/$$name; rm -rf $$corpus; mkdir -p $$corpus; \
	  cp tests/fuzz/seeds/$$name/* $$corpus/; \
	  case $$name in prescription) cp data/stock/PARAMS-* $$corpus/;; instructions) cp data/stock/FREES* $$corpus/;; esac; \
	  echo "fuzz $$name: $(FUZZ_SECONDS) s"; \
	  $(FUZZ)/$${name}_fuzz -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZ)/$${name}- -print_final_stats=0 $$corpus >$(FUZZ)/$$name.log 2>&1 \
	    || { tail -40 $(FUZZ)/$$name.log; exit 1; }; \
	  grep -E "^#[0-9]+.*DONE" $(FUZZ)/$$name.log || tail -1 $(FUZZ)/$$name.log; \
	done

# The C++ sources in the one layout of .clang-format.
FORMATTED = $(shell git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tests/*.cc' 'bench/*.cpp' 'bench/*.h')

format:
	clang-format -i $(FORMATTED)

format-check:
	@clang-format --dry-run --Werror $(FORMATTED) && echo "the C++ sources are laid out as .clang-format says"

clean:
	rm -rf $(BUILD) $(SANITIZED) build-bench $(FUZZ)
