#!/usr/bin/env bash
# Times the search over the three corpora of make-search-corpus.py, warm cache, in one go:
# the engine alone (search_engine_bench), a whole run on the real window (search_form_bench),
# grep -L -F and ripgrep --files-without-match -j1, each matching case and ignoring it. Checks
# that every tool lists exactly the expected files, then prints the time ratios to grep.
#
#     bench/run-search-bench.sh            # all corpora, 5 timed runs each
#     RUNS=10 CORPORA="A" bench/run-search-bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" ripgrep hyperfine python3 time

build="$root/build-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTOREL_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target search_engine_bench search_form_bench >/dev/null

corpus="$root/bench/corpus"
python3 "$root/bench/make-search-corpus.py" "$corpus"
results="$root/bench/results"
mkdir -p "$results"

phrase='quokka marmalade'
runs=${RUNS:-5}
corpora=${CORPORA:-A B C}
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# The engine's and the window's own measure of the run alone, without starting the process:
# the median of `runs` runs, in milliseconds.
run_ms() {
    local times=()
    for _ in $(seq "$runs"); do
        times+=("$("$@" 2>&1 >/dev/null | awk '/^run-ms/ {print $2}')")
    done
    printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

for c in $corpora; do
    for mode in exact ignore; do
        fold=()
        flag=()
        if [ "$mode" = ignore ]; then
            fold=(-i)
            flag=(--ignore-case)
        fi
        engine=("$build/bin/search_engine_bench" "$corpus/$c.list" "$phrase" "${flag[@]}")
        window=("$build/bin/search_form_bench" "$corpus/$c.list" "$phrase" "${flag[@]}")
        # grep switches -L off when its output is /dev/null: it writes to a pipe here, and
        # hyperfine's --output=pipe does the same.
        grep_cmd=(env LC_ALL=C grep -r -L -F "${fold[@]}" -- "$phrase" "$corpus/$c")
        rg_cmd=(rg --files-without-match -F -j1 --no-ignore --hidden "${fold[@]}" -- "$phrase"
                "$corpus/$c")
        for tool in engine window grep_cmd rg_cmd; do
            declare -n cmd=$tool
            # grep and rg tell by their exit status whether they listed anything: not a failure.
            if ! { "${cmd[@]}" 2>/dev/null || true; } | sort | cmp -s - "$corpus/$c.$mode"; then
                echo "$tool lists other files than expected for corpus $c ($mode)" >&2
                exit 1
            fi
            unset -n cmd
        done
        quote() { printf '%q ' "$@"; }
        hyperfine -N -i --warmup 1 --runs "$runs" --output=pipe --style basic \
            --export-json "$results/$c-$mode.json" \
            -n engine "$(quote "${engine[@]}")" -n window "$(quote "${window[@]}")" \
            -n grep "$(quote "${grep_cmd[@]}")" -n rg "$(quote "${rg_cmd[@]}")" >&2
        echo "{\"engine\": $(run_ms "${engine[@]}"), \"window\": $(run_ms "${window[@]}")}" \
            >"$results/$c-$mode.run.json"
    done
done
# Exits non-zero when a bar is missed, after the memory figures below.
status=0
python3 "$root/bench/search-bench-ratios.py" "$results" $corpora | tee "$results/summary.txt" ||
    status=$?

# Memory does not grow with a file's size: the most memory each driver holds while it searches a
# 4 GiB file (sparse, so it takes no disk), next to a file of a few bytes.
sparse="$corpus/sparse-4g.bin"
[ -f "$sparse" ] || truncate -s 4G "$sparse"
printf '%s\n' "$sparse" >"$corpus/sparse.list"
head -n 1 "$corpus/A.list" >"$corpus/small.list"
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
