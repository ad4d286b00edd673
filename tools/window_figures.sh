#!/bin/sh
# The game's figures in a real (virtual) window, each beside its yardstick,
# measured the same way by startup_time (the kernel's count for the child):
#
#   memory    peak resident memory of a bare SDL2 window (sdl_first_frame) and
#             of the game on a fresh profile until level 0's board is up
#   cpu       processor use of a window presenting one full-window texture a
#             frame at 60 Hz (sdl_texture_frames) and of the tutorial board
#             (level 0 on a fresh profile, only the hand moving)
#
#   tools/window_figures.sh [BUILD_DIR] [memory|cpu|all] [RUNS]
#
# Without a display it runs itself under xvfb-run. Prints every run, then one
# summary line per figure.
set -e
build=${1:-build}
what=${2:-all}
runs=${3:-5}
if [ -z "$DISPLAY" ]; then
    exec xvfb-run -a "$0" "$build" "$what" "$runs"
fi
bench="$build/bench"
median() { # the median of figure $2 in startup_time's output $1
    echo "$1" | awk -v name="$2" '/^median/ { for (i = 1; i < NF; i++) if ($i == name) print $(i + 1) }'
}

if [ "$what" = memory ] || [ "$what" = all ]; then
    bare=$("$bench/startup_time" --runs "$runs" -- "$bench/sdl_first_frame" 2>/dev/null)
    echo "$bare"
    game=$("$bench/startup_time" --runs "$runs" --fresh -- "$build/puzzle" --frames 400 --stats 2>/dev/null)
    echo "$game"
    b=$(median "$bare" peak-rss-mb)
    g=$(median "$game" peak-rss-mb)
    echo "memory in a window, peak MB (median of $runs): bare SDL2 window $b, game $g, above the bare window $(awk -v g="$g" -v b="$b" 'BEGIN { printf "%.1f", g - b }')"
fi

if [ "$what" = cpu ] || [ "$what" = all ]; then
    yard=$("$bench/startup_time" --runs "$runs" --cpu 3 5 -- "$bench/sdl_texture_frames" 2>/dev/null)
    echo "$yard"
    board=$("$bench/startup_time" --runs "$runs" --fresh --cpu 5 5 -- "$build/puzzle" 2>/dev/null)
    echo "$board"
    y=$(median "$yard" cpu-percent)
    t=$(median "$board" cpu-percent)
    echo "an animated screen, processor % (median of $runs): one texture a frame $y, tutorial board $t, ratio $(awk -v t="$t" -v y="$y" 'BEGIN { printf "%.2f", t / y }')"
fi
