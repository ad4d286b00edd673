# The two commands of the README: `make play` and `make test`.
# BUILD_DIR moves all three build trees (BUILD_DIR, BUILD_DIR-asan, BUILD_DIR-fuzz)
# so a trial run can leave the usual folders alone.

BUILD_DIR    ?= build
ASAN_DIR     ?= $(BUILD_DIR)-asan
FUZZ_DIR     ?= $(BUILD_DIR)-fuzz
JOBS         ?= $(shell nproc)
FUZZ_SECONDS ?= 15
GEN_ASSETS   := $(abspath $(BUILD_DIR))/assets

.PHONY: play test test-all deps build test-build test-asan test-fuzz test-window bench clean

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

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j$(JOBS)

test-build: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS)

# Address + undefined-behaviour build of every test. It reads the art that the
# normal build generated rather than drawing it a second time. Unoptimised: the
# sanitizers find the same faults and it builds in half the time.
test-asan: build
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DPUZZLE_SANITIZE=ON \
	    -DPUZZLE_BENCH=OFF -DPUZZLE_ASSETS=OFF -DPUZZLE_GEN_ASSETS_DIR=$(GEN_ASSETS)
	cmake --build $(ASAN_DIR) -j$(JOBS)
	cd $(ASAN_DIR) && ctest --output-on-failure -j$(JOBS)

# Every fuzz target runs for a short, fixed time from a fresh corpus; seeds in
# tests/fuzz/corpus/<target>/ are read when that folder exists. -O1 with line
# tables is libFuzzer's usual trade of build time against speed and traces.
test-fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=Debug \
	    -DCMAKE_C_FLAGS_DEBUG="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
	    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	    -DPUZZLE_FUZZ=ON -DPUZZLE_ASSETS=OFF -DPUZZLE_BENCH=OFF
	@if cmake --build $(FUZZ_DIR) --target help | grep -w fuzzers >/dev/null; then \
	    cmake --build $(FUZZ_DIR) -j$(JOBS) --target fuzzers || exit 1; \
	    for fuzzer in $(FUZZ_DIR)/fuzz/*; do \
	        [ -f "$$fuzzer" ] && [ -x "$$fuzzer" ] || continue; \
	        name=$$(basename "$$fuzzer"); \
	        corpus=$(FUZZ_DIR)/corpus/$$name; \
	        rm -rf "$$corpus" && mkdir -p "$$corpus"; \
	        seeds=""; [ -d tests/fuzz/corpus/$$name ] && seeds=tests/fuzz/corpus/$$name; \
	        echo "fuzzing $$name for $(FUZZ_SECONDS) s"; \
	        "$$fuzzer" -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=2048 -print_final_stats=1 \
	            -artifact_prefix=$(FUZZ_DIR)/ "$$corpus" $$seeds || exit 1; \
	    done; \
	else \
	    echo "no fuzz targets yet"; \
	fi

# One run in a real (virtual) window; the save goes to a scratch folder.
test-window: build
	rm -rf $(BUILD_DIR)/smoke-data
	xvfb-run -a ./$(BUILD_DIR)/puzzle --frames 60 --data-dir $(BUILD_DIR)/smoke-data

bench: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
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
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
