# The commands people type. Everything builds into build/.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build play test bench test-tsan fuzz clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DWARNINGS_AS_ERRORS=ON $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	@./$(BUILD_DIR)/chess_game

# The stand-in game server on loopback, for online play between two windows.
server: build
	@./$(BUILD_DIR)/tools/game-server

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@for b in $(BUILD_DIR)/bench/*; do [ -x "$$b" ] && "$$b" || exit 1; done

# ThreadSanitizer build of the suites that exercise threads; not part of CI.
test-tsan: deps
	@cmake -S . -B build-tsan -G Ninja -DSANITIZE_THREAD=ON > /dev/null
	@cmake --build build-tsan -j $(JOBS)
	@cd build-tsan && ctest --output-on-failure -j $(JOBS) -R 'Thread|Concurren'

# Fuzzes every reader of outside input with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer (clang), FUZZ_SECONDS each, all targets (or those
# FUZZ_TARGETS names) at once with FUZZ_WORKERS processes each; not part of CI,
# which replays the seed corpora.
FUZZ_SECONDS ?= 60
FUZZ_WORKERS ?= 1
FUZZ_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fsanitize=fuzzer-no-link
fuzz: deps
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DFUZZ_WITH_LIBFUZZER=ON -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" > /dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	@FUZZ_TARGETS="$(FUZZ_TARGETS)" bash fuzz/run_fuzzers.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_WORKERS)

clean:
	@rm -rf $(BUILD_DIR) build-tsan build-fuzz
