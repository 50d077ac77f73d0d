#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the search over the corpora of make-search-corpus.py in one go: the engine alone
# (search_engine_bench), a whole run on the real window (search_form_bench), the same run judged
# on one thread (--single-thread), grep -L -F, and ripgrep --files-without-match on one thread
# (-j1) and on its default threads, each matching case and ignoring it. Checks that every tool
# lists exactly the expected files, then prints the time ratios and the bars.
#
# Two cache modes: warm (each tool reads files the page cache already holds) and cold (the page
# cache is dropped before every timed run, so the files, the programs and their libraries come
# from disk). Dropping the cache needs root; without it the cold mode is skipped, in one line.
#
#     bench/run-search-bench.sh            # warm: all corpora, 5 runs; cold: corpus A, 3 runs
#     RUNS=10 CORPORA="A" MODES=warm bench/run-search-bench.sh
#     MODES=cold RUNS_COLD=5 CORPORA_COLD="A C" bench/run-search-bench.sh
#
# ABLATE=hints also times the window with the search's hinting threads turned off, in the same
# runs beside the others (window-no-hints), and prints what they gain.
# BUILD_DIR names an existing build tree to take the drivers from (built there, not configured).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

phrase='quokka marmalade'
runs=${RUNS:-5}
runs_cold=${RUNS_COLD:-3}
corpora=${CORPORA:-A B C}
corpora_cold=${CORPORA_COLD:-A}
read -ra modes <<<"${MODES:-warm cold}"
read -ra ablate <<<"${ABLATE:-}"
for helper in "${ablate[@]}"; do
    case $helper in
    hints) ;;
    *)
        echo "unknown helper '$helper' in ABLATE: hints" >&2
        exit 2
        ;;
    esac
done
cores=$(nproc)
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

drop_page_cache='sync; echo 3 > /proc/sys/vm/drop_caches'
kept=()
for cache in "${modes[@]}"; do
    case $cache in
    warm) kept+=(warm) ;;
    cold)
        if sh -c "$drop_page_cache" 2>/dev/null; then
            kept+=(cold)
        else
            echo "cold cache skipped: dropping the page cache needs root and a writable" \
                "/proc/sys/vm/drop_caches" >&2
        fi
        ;;
    *)
        echo "unknown cache mode '$cache' in MODES: warm, cold or both" >&2
        exit 2
        ;;
    esac
done
modes=("${kept[@]}")

"$root/scripts/install-deps.sh" ripgrep hyperfine python3 time

build=${BUILD_DIR:-"$root/build-release"}
[ -n "${BUILD_DIR:-}" ] ||
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTOREL_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target search_engine_bench search_form_bench >/dev/null

# The lists and the expected lists hold the corpus's real path, so a corpus folder that is a link
# to another checkout's is searched through its real path too.
mkdir -p "$root/bench/corpus"
corpus=$(cd -P "$root/bench/corpus" && pwd)
read -ra wanted <<<"$(printf '%s\n' $corpora $corpora_cold | sort -u | tr '\n' ' ')"
python3 "$root/bench/make-search-corpus.py" "$corpus" "${wanted[@]}"
results="$root/bench/results"
mkdir -p "$results"

# Before each run of a cold pass, the files must come from disk again.
cold_start() {
    [ "$cache" = warm ] || sh -c "$drop_page_cache"
}

# The engine's and the window's own measure of the run alone, without starting the process:
# the median of `count` runs, in milliseconds.
run_ms() {
    local times=()
    for _ in $(seq "$count"); do
        cold_start
        times+=("$("$@" 2>&1 >/dev/null | awk '/^run-ms/ {print $2}')")
    done
    printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

quote() { printf '%q ' "$@"; }

for cache in "${modes[@]}"; do
    if [ "$cache" = cold ]; then
        count=$runs_cold
        list=$corpora_cold
        suffix=-cold
        # A warm-up run would only fill the cache that the next run drops.
        timing=(--warmup 0 --prepare "$(quote sh -c "$drop_page_cache")")
    else
        count=$runs
        list=$corpora
        suffix=
        timing=(--warmup 1)
    fi
    for c in $list; do
        for mode in exact ignore; do
            fold=()
            flag=()
            if [ "$mode" = ignore ]; then
                fold=(-i)
                flag=(--ignore-case)
            fi
            engine=("$build/bin/search_engine_bench" "$corpus/$c.list" "$phrase" "${flag[@]}")
            window=("$build/bin/search_form_bench" "$corpus/$c.list" "$phrase" "${flag[@]}")
            window_single=("${window[@]}" --single-thread)
            window_no_hints=("${window[@]}" --no-hints)
            tools=(engine window window_single grep_cmd rg_cmd rg_threads)
            named=()
            run_ms_extra=""
            for helper in "${ablate[@]}"; do
                declare -n cmd=window_no_$helper
                tools+=("window_no_$helper")
                named+=(-n "window-no-$helper" "$(quote "${cmd[@]}")")
                unset -n cmd
            done
            # grep switches -L off when its output is /dev/null: it writes to a pipe here, and
            # hyperfine's --output=pipe does the same.
            grep_cmd=(env LC_ALL=C grep -r -L -F "${fold[@]}" -- "$phrase" "$corpus/$c")
            rg_opts=(--files-without-match -F --no-ignore --hidden "${fold[@]}")
            rg_cmd=(rg "${rg_opts[@]}" -j1 -- "$phrase" "$corpus/$c")
            rg_threads=(rg "${rg_opts[@]}" -- "$phrase" "$corpus/$c")
            for tool in "${tools[@]}"; do
                declare -n cmd=$tool
                cold_start
                # grep and rg tell by their exit status whether they listed anything: not a
                # failure.
                if ! { "${cmd[@]}" 2>/dev/null || true; } | sort | cmp -s - "$corpus/$c.$mode"; then
                    echo "$tool lists other files than expected for corpus $c ($mode, $cache)" >&2
                    exit 1
                fi
                unset -n cmd
            done
            hyperfine -N -i "${timing[@]}" --runs "$count" --output=pipe --style basic \
                --export-json "$results/$c-$mode$suffix.json" \
                -n engine "$(quote "${engine[@]}")" -n window "$(quote "${window[@]}")" \
                -n window-single "$(quote "${window_single[@]}")" \
                -n grep "$(quote "${grep_cmd[@]}")" -n rg "$(quote "${rg_cmd[@]}")" \
                -n rg-threads "$(quote "${rg_threads[@]}")" "${named[@]}" >&2
            for helper in "${ablate[@]}"; do
                declare -n cmd=window_no_$helper
                run_ms_extra+="\"window-no-$helper\": $(run_ms "${cmd[@]}"), "
                unset -n cmd
            done
            echo "{\"engine\": $(run_ms "${engine[@]}"), \"window\": $(run_ms "${window[@]}")," \
                "\"window-single\": $(run_ms "${window_single[@]}"), $run_ms_extra\"cores\": $cores}" \
                >"$results/$c-$mode$suffix.run.json"
        done
    done
done

# Exits non-zero when a bar is missed, after the memory figures below.
ratios=("$results")
for cache in warm cold; do
    [[ " ${modes[*]} " == *" $cache "* ]] || continue
    if [ "$cache" = cold ]; then
        read -ra cold_list <<<"$corpora_cold"
        ratios+=(--cold "${cold_list[@]}")
    else
        read -ra warm_list <<<"$corpora"
        ratios+=("${warm_list[@]}")
    fi
done
status=0
python3 "$root/bench/search-bench-ratios.py" "${ratios[@]}" | tee "$results/summary.txt" ||
    status=$?

# What each helper gains: the window's time without it against the time with it, process and
# run alone; the gain is the share of the time without it that it saves.
if [ ${#ablate[@]} -gt 0 ]; then
    python3 - "$results" "${ablate[@]}" <<'PY' | tee -a "$results/summary.txt"
import glob, json, os, sys
folder, helpers = sys.argv[1], sys.argv[2:]
print("\nhelper  corpus   mode   cache  window ms  without ms  gain   run ms  without ms  gain")
for path in sorted(glob.glob(os.path.join(folder, "*.run.json"))):
    name = os.path.basename(path)[: -len(".run.json")]
    corpus, mode, *cold = name.split("-")
    run = json.load(open(path))
    mean = {r["command"]: r["mean"] * 1000
            for r in json.load(open(os.path.join(folder, name + ".json")))["results"]}
    for helper in helpers:
        key = "window-no-" + helper
        if key not in run or key not in mean:
            continue
        gain = 1 - mean["window"] / mean[key]
        run_gain = 1 - run["window"] / run[key]
        print(f"{helper:7} {corpus:8} {mode:6} {'cold' if cold else 'warm':5}"
              f" {mean['window']:9.0f} {mean[key]:11.0f} {gain:5.0%}"
              f" {run['window']:8.0f} {run[key]:11.0f} {run_gain:5.0%}")
PY
fi

# Memory does not grow with a file's size: the most memory each driver holds while it searches a
# 4 GiB file (sparse, so it takes no disk), next to a file of a few bytes.
sparse="$corpus/sparse-4g.bin"
[ -f "$sparse" ] || truncate -s 4G "$sparse"
printf '%s\n' "$sparse" >"$corpus/sparse.list"
read -ra first <<<"$corpora"
head -n 1 "$corpus/${first[0]}.list" >"$corpus/small.list"
for driver in search_engine_bench search_form_bench; do
    for list in small sparse; do
        /usr/bin/time -f "$driver $list: peak memory %M KiB, %e s" \
            "$build/bin/$driver" "$corpus/$list.list" "$phrase" 2>&1 >/dev/null | grep peak
    done
done | tee -a "$results/summary.txt"

# What starting each driver costs, searching one small file: the process times above include
# it once per run, which is why the window's process ratios stay high on corpora that take
# little time to search.
hyperfine -N --warmup 3 --runs 20 --style none --export-json "$results/start-up.json" \
    -n engine "$(quote "$build/bin/search_engine_bench" "$corpus/small.list" "$phrase")" \
    -n window "$(quote "$build/bin/search_form_bench" "$corpus/small.list" "$phrase")" >/dev/null
python3 - "$results/start-up.json" <<'PY' | tee -a "$results/summary.txt"
import json, sys
mean = {r["command"]: r["mean"] * 1000 for r in json.load(open(sys.argv[1]))["results"]}
print(f"start-up with one small file: engine {mean['engine']:.0f} ms, window {mean['window']:.0f} ms")
PY
exit "$status"
