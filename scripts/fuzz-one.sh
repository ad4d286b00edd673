#!/bin/sh
# Runs one fuzz target for a fixed time from a fresh corpus, its output in a
# log of its own (make runs several at once); prints the log when it fails.
#   fuzz-one.sh FUZZER SECONDS OUT_DIR
set -u
fuzzer=$1
seconds=$2
out=$3
name=$(basename "$fuzzer")
corpus="$out/corpus/$name"
log="$out/fuzz-logs/$name.log"
rm -rf "$corpus" && mkdir -p "$corpus" "$out/fuzz-logs"
seeds=""
[ -d "tests/fuzz/corpus/$name" ] && seeds="tests/fuzz/corpus/$name"
# An input that takes over 25 s counts as a hang.
# shellcheck disable=SC2086
if "$fuzzer" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/" "$corpus" $seeds > "$log" 2>&1; then
    echo "fuzzed $name for $seconds s: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs, no fault"
else
    cat "$log"
    echo "fuzzing $name FAILED (log: $log)"
    exit 1
fi
