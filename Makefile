# The two set-up commands: `make run` builds and starts the suite on local-data/ (created, with
# first-time setup, on the first start); `make test` builds and runs every test, plainly and under
# AddressSanitizer and UndefinedBehaviorSanitizer. `make demo` starts the suite on demo-data/,
# filled with three made-up patients on the first start.
BUILD ?= build
SANITIZED ?= build-sanitized
DATA ?= local-data
DEMO ?= demo-data
JOBS ?= $(shell nproc)

.PHONY: all build run demo test test-plain test-sanitized bench clean

all: build

build:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/glucoplan --data $(DATA)

demo: build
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

bench:
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLUCOPLAN_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	./bench/run_all.sh build-bench

clean:
	rm -rf $(BUILD) $(SANITIZED) build-bench
