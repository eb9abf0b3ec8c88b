# The commands people type. Everything builds into build/.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build play test bench test-tsan clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DWARNINGS_AS_ERRORS=ON $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	@./$(BUILD_DIR)/chess_game

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@for b in $(BUILD_DIR)/bench/*; do [ -x "$$b" ] && "$$b" || exit 1; done

# ThreadSanitizer build of the suites that exercise threads; not part of CI.
test-tsan: deps
	@cmake -S . -B build-tsan -G Ninja -DSANITIZE_THREAD=ON > /dev/null
	@cmake --build build-tsan -j $(JOBS)
	@cd build-tsan && ctest --output-on-failure -j $(JOBS) -R 'Thread|Concurren'

clean:
	@rm -rf $(BUILD_DIR) build-tsan
