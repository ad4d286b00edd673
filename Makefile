# The two commands of the README: `make play` and `make test`.
# BUILD_DIR moves both build trees (BUILD_DIR and BUILD_DIR-asan) so a trial
# run can leave the usual folders alone.

BUILD_DIR    ?= build
ASAN_DIR     ?= $(BUILD_DIR)-asan
TSAN_DIR     ?= $(BUILD_DIR)-tsan
TSAN_OPTIONS ?= halt_on_error=1 second_deadlock_stack=1 suppressions=$(abspath tests/tsan.supp)
JOBS         ?= $(shell nproc)
FUZZ_SECONDS ?= 15
GEN_ASSETS   := $(abspath $(BUILD_DIR))/assets
# The game ships at -O2 rather than CMake's -O3 for Release: a sixth less to
# compile, and none of the game's figures depends on the difference.
RELEASE_FLAGS := -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"

.PHONY: play test test-all deps build test-build configure-asan test-asan test-fuzz test-window tsan bench clean

play: build
	./$(BUILD_DIR)/puzzle

# The whole run, and how long it took (printed also when a step fails).
test:
	@start=$$(date +%s); status=0; \
	$(MAKE) --no-print-directory test-all || status=$$?; \
	elapsed=$$(( $$(date +%s) - start )); \
	echo "make test took $$((elapsed / 60)) min $$((elapsed % 60)) s"; \
	exit $$status

test-all: test-build test-asan test-fuzz test-window

deps:
	sh scripts/install-deps.sh

# The game as it ships. Its test programs are built and run in the sanitizer
# tree only (the whole suite, once); this tree checks the generated content,
# plays levels, kills the game at random and opens a window.
build: deps
	cmake -S . -B $(BUILD_DIR) $(RELEASE_FLAGS) -DPUZZLE_UNIT_TESTS=OFF
	cmake --build $(BUILD_DIR) -j$(JOBS)

test-build: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS)

# Address + undefined-behaviour build of every test, and of the fuzz targets:
# one clang tree serves both (its libraries carry libFuzzer's coverage
# counters, which the tests ignore). It reads the art that the normal build
# generated rather than drawing it a second time. Lightly optimised (-O1, the
# test files themselves -O0), with line tables for the sanitizers' traces:
# the suite runs more than twice as fast as unoptimised for a little more
# building, and the sanitizers find the same faults.
SANITIZE_FLAGS := -O1 -gline-tables-only
configure-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DPUZZLE_SANITIZE=ON -DPUZZLE_FUZZ=ON \
	    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	    -DCMAKE_C_FLAGS_DEBUG="$(SANITIZE_FLAGS)" -DCMAKE_CXX_FLAGS_DEBUG="$(SANITIZE_FLAGS)" \
	    -DPUZZLE_BENCH=OFF -DPUZZLE_ASSETS=OFF -DPUZZLE_GEN_ASSETS_DIR=$(GEN_ASSETS)

test-asan: build configure-asan
	cmake --build $(ASAN_DIR) -j$(JOBS)
	cd $(ASAN_DIR) && ctest --output-on-failure -j$(JOBS)

# Every fuzz target runs for a short, fixed time from a fresh corpus, JOBS of
# them at once (an input that takes over 25 s counts as a hang and fails the
# run); seeds in tests/fuzz/corpus/<target>/ are read when that folder exists.
test-fuzz: configure-asan
	@if cmake --build $(ASAN_DIR) --target help | grep -w fuzzers >/dev/null; then \
	    cmake --build $(ASAN_DIR) -j$(JOBS) --target fuzzers || exit 1; \
	    echo "fuzzing every target for $(FUZZ_SECONDS) s, $(JOBS) at once"; \
	    find $(ASAN_DIR)/fuzz -maxdepth 1 -type f -perm -u+x | sort | \
	        xargs -P $(JOBS) -I{} sh scripts/fuzz-one.sh {} $(FUZZ_SECONDS) $(ASAN_DIR) || exit 1; \
	else \
	    echo "no fuzz targets yet"; \
	fi

# The ads layer under the thread sanitizer: its own tests and the end-to-end
# ads tests, where the simulated ad services raise their events on their own
# threads. Not part of `make test` (it builds the game a third time).
tsan: build
	cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DPUZZLE_TSAN=ON \
	    -DPUZZLE_BENCH=OFF -DPUZZLE_ASSETS=OFF -DPUZZLE_GEN_ASSETS_DIR=$(GEN_ASSETS)
	cmake --build $(TSAN_DIR) -j$(JOBS) --target test_game_ads test_e2e
	TSAN_OPTIONS="$(TSAN_OPTIONS)" $(TSAN_DIR)/tests/test_game_ads
	TSAN_OPTIONS="$(TSAN_OPTIONS)" $(TSAN_DIR)/tests/test_e2e --gtest_filter='AdsE2E.*:*AdsScreens*'

# One run in a real (virtual) window; the save goes to a scratch folder.
test-window: build
	rm -rf $(BUILD_DIR)/smoke-data
	xvfb-run -a ./$(BUILD_DIR)/puzzle --frames 60 --data-dir $(BUILD_DIR)/smoke-data

bench: deps
	cmake -S . -B $(BUILD_DIR) $(RELEASE_FLAGS)
	cmake --build $(BUILD_DIR) -j$(JOBS) --target benchmarks startup_time sdl_first_frame sdl_texture_frames puzzle
	@for bench in $(BUILD_DIR)/bench/*_bench; do \
	    echo "== $$(basename $$bench)"; \
	    "$$bench" || exit 1; \
	done
	@echo "== start-up of a fresh profile, headless"
	./$(BUILD_DIR)/bench/startup_time --fresh -- ./$(BUILD_DIR)/puzzle --headless --frames 300 --stats
	@if command -v xvfb-run >/dev/null; then \
	    echo "== first frame in a (virtual) window: a bare SDL2 program, then the game"; \
	    xvfb-run -a ./$(BUILD_DIR)/bench/startup_time --runs 7 -- ./$(BUILD_DIR)/bench/sdl_first_frame && \
	    xvfb-run -a ./$(BUILD_DIR)/bench/startup_time --runs 7 --fresh -- ./$(BUILD_DIR)/puzzle --frames 100 --stats && \
	    echo "== memory and processor use in a (virtual) window, each beside its yardstick" && \
	    sh tools/window_figures.sh $(BUILD_DIR) all 5; \
	fi

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(TSAN_DIR)
