#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the search benchmark's tables of time ratios from hyperfine's JSON exports, one table
per cache mode, and exits non-zero when the window misses a bar.

    search-bench-ratios.py RESULTS [WARM CORPORA...] [--cold CORPORA...]

Process times (hyperfine) include starting each program: about 10 ms for the engine driver and
about 60 ms for the window driver (Qt, fonts, the window's first paint); with a cold cache they
also include reading the programs and their libraries from disk. The run-only columns are the
drivers' own measure of the search run, from the click to "Done.". Beside each window figure
stands the same run judged on one thread (--single-thread), so that a bar met only with the
machine's cores shows as such.
"""
import argparse
import json
import os
import sys

# Bars for the window, as the most it may take of another tool's whole process time, per cache
# mode, tool and corpus. "rg" is ripgrep on one thread (-j1), "rg-threads" ripgrep on its
# default threads. The older bars hold for the window's process time (its start-up included);
# the bars of the search ahead for the run on the window, from the click to "Done." (RUN_BARS):
# starting the window (60 to 130 ms) would otherwise outweigh a run of 60 ms on corpus B.
BARS = {
    "warm": {"grep": {"A": 1.2, "C": 1.0}, "rg": {"B": 0.6}},
    "cold": {"grep": {"A": 0.6}, "rg-threads": {"A": 1.0}},
}
RUN_BARS = {("warm", "rg", "B"), ("cold", "grep", "A"), ("cold", "rg-threads", "A")}
LABEL = {"grep": "grep", "rg": "rg-j1", "rg-threads": "rg"}
WINDOW_TO_ENGINE = 1.1


def verdict(value, bar):
    mark = "" if bar is None else "ok" if value <= bar else "over"
    return f"{value:.2f} {mark:4}"


def load(folder, corpus, mode, suffix):
    with open(os.path.join(folder, f"{corpus}-{mode}{suffix}.json")) as f:
        mean = {r["command"]: r["mean"] for r in json.load(f)["results"]}
    with open(os.path.join(folder, f"{corpus}-{mode}{suffix}.run.json")) as f:
        run = json.load(f)
    return mean, run


def table(folder, cache, corpora):
    """Prints one cache mode's table; returns whether a bar was missed."""
    bars = BARS[cache]
    suffix = "" if cache == "warm" else "-cold"
    titles = ["corpus", "mode", "grep ms", "rg-j1/grep", "rg/grep", "engine/grep"]
    for tool in bars:
        titles += [f"window/{LABEL[tool]}", "1 thread", f"run/{LABEL[tool]}", "1 thread"]
    titles += ["window/engine"]
    process_columns = len(titles)
    titles += ["engine ms", "window ms", "1 thread", "window/engine"]
    rows = []
    cores = set()
    missed = False
    for corpus in corpora:
        for mode in ("exact", "ignore"):
            mean, run = load(folder, corpus, mode, suffix)
            cores.add(run.get("cores", len(os.sched_getaffinity(0))))
            grep = mean["grep"]
            row = [corpus, mode, f"{grep * 1000:.0f}", f"{mean['rg'] / grep:.2f}",
                   f"{mean['rg-threads'] / grep:.2f}", f"{mean['engine'] / grep:.2f}"]
            for tool, by_corpus in bars.items():
                bar = by_corpus.get(corpus)
                on_run = (cache, tool, corpus) in RUN_BARS
                ratio = mean["window"] / mean[tool]
                run_ratio = run["window"] / 1000 / mean[tool]
                checked = run_ratio if on_run else ratio
                missed = missed or (bar is not None and checked > bar)
                row += [verdict(ratio, None if on_run else bar),
                        f"{mean['window-single'] / mean[tool]:.2f}",
                        verdict(run_ratio, bar if on_run else None),
                        f"{run['window-single'] / 1000 / mean[tool]:.2f}"]
            row += [verdict(mean["window"] / mean["engine"], WINDOW_TO_ENGINE),
                    f"{run['engine']:.1f}", f"{run['window']:.1f}", f"{run['window-single']:.1f}",
                    verdict(run["window"] / run["engine"], WINDOW_TO_ENGINE)]
            rows.append(row)
    widths = [max(len(cell) for cell in column) for column in zip(titles, *rows)]

    def line(cells):
        return "  ".join(cell.ljust(width) if i < 2 else cell.rjust(width)
                         for i, (cell, width) in enumerate(zip(cells, widths))).rstrip()

    print(f"{cache} cache, {'/'.join(str(n) for n in sorted(cores))} cores")
    process_width = sum(widths[:process_columns]) + 2 * process_columns
    print(("process times".center(process_width) +
           "run only".center(sum(widths) - process_width)).rstrip())
    for cells in [titles] + rows:
        print(line(cells))
    listed = "; ".join(f"window/{LABEL[tool]} <= " +
                       ", ".join(f"{corpus} {bar}" for corpus, bar in by_corpus.items())
                       for tool, by_corpus in bars.items())
    print(f"bars: {listed}; window/engine <= {WINDOW_TO_ENGINE} (shown, not enforced); "
          "window/X: the window's process time, run/X: its run from the click to Done., each "
          "to X's process time; 1 thread: the window with --single-thread")
    return missed


def main():
    parser = argparse.ArgumentParser(description="Prints the search benchmark's ratios.")
    parser.add_argument("results", help="folder of hyperfine's JSON exports")
    parser.add_argument("warm", nargs="*", help="corpora timed with a warm cache")
    parser.add_argument("--cold", nargs="*", default=[], help="corpora timed with a cold cache")
    args = parser.parse_args()
    missed = False
    for cache, corpora in (("warm", args.warm), ("cold", args.cold)):
        if not corpora:
            continue
        if cache == "cold" and args.warm:
            print()
        missed = table(args.results, cache, corpora) or missed
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
