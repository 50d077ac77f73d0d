#!/usr/bin/env python3
"""Prints the search benchmark's table of time ratios from hyperfine's JSON exports.

Process times (hyperfine) include starting each program: about 10 ms for the engine driver and
about 60 ms for the window driver (Qt, fonts, the window's first paint). The run-only columns
are the drivers' own measure of the search run, from the click to "Done.".
"""
import json
import os
import sys

# Bars for the whole run on the window, as ratios to grep, per corpus.
BARS = {"A": 1.2, "B": 0.5, "C": 1.0}
WINDOW_TO_ENGINE = 1.1


def verdict(value, bar):
    return f"{value:5.2f} {'ok' if value <= bar else 'over'}"


def main():
    folder, corpora = sys.argv[1], sys.argv[2:]
    print("                   process times                                         run only")
    print("corpus mode    grep ms  rg/grep  engine/grep  window/grep   window/engine  "
          "engine ms  window ms  window/engine")
    missed = False
    for corpus in corpora:
        for mode in ("exact", "ignore"):
            with open(os.path.join(folder, f"{corpus}-{mode}.json")) as f:
                mean = {r["command"]: r["mean"] for r in json.load(f)["results"]}
            with open(os.path.join(folder, f"{corpus}-{mode}.run.json")) as f:
                run = json.load(f)
            grep = mean["grep"]
            window_to_grep = mean["window"] / grep
            window_to_engine = mean["window"] / mean["engine"]
            missed = missed or window_to_grep > BARS[corpus]
            print(f"{corpus:6} {mode:7} {grep * 1000:7.0f}  {mean['rg'] / grep:7.2f}  "
                  f"{mean['engine'] / grep:11.2f}  {verdict(window_to_grep, BARS[corpus]):>11}  "
                  f"{verdict(window_to_engine, WINDOW_TO_ENGINE):>14}  {run['engine']:9.1f}  "
                  f"{run['window']:9.1f}  {verdict(run['window'] / run['engine'], WINDOW_TO_ENGINE):>13}")
    print(f"bars: window/grep <= A {BARS['A']}, B {BARS['B']}, C {BARS['C']}; "
          f"window/engine <= {WINDOW_TO_ENGINE}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
