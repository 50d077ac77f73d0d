#!/usr/bin/env python3
"""Prints the search benchmark's table of time ratios from hyperfine's JSON exports."""
import json
import os
import sys

# Bars for the whole run on the window, as ratios to grep, per corpus.
BARS = {"A": 1.2, "B": 0.5, "C": 1.0}
WINDOW_TO_ENGINE = 1.1


def main():
    folder, corpora = sys.argv[1], sys.argv[2:]
    print("corpus mode    grep(s)  engine/grep  window/grep  rg/grep  window/engine  "
          "(run only)  bars")
    failed = False
    for corpus in corpora:
        for mode in ("exact", "ignore"):
            with open(os.path.join(folder, f"{corpus}-{mode}.json")) as f:
                mean = {r["command"]: r["mean"] for r in json.load(f)["results"]}
            with open(os.path.join(folder, f"{corpus}-{mode}.run.json")) as f:
                run = json.load(f)
            grep = mean["grep"]
            window_ratio = mean["window"] / grep
            to_engine = mean["window"] / mean["engine"]
            run_ratio = run["window"] / run["engine"]
            ok = window_ratio <= BARS[corpus] and to_engine <= WINDOW_TO_ENGINE
            failed = failed or not ok
            print(f"{corpus:6} {mode:7} {grep:7.3f}  {mean['engine'] / grep:11.2f}  "
                  f"{window_ratio:11.2f}  {mean['rg'] / grep:7.2f}  {to_engine:13.2f}  "
                  f"{run_ratio:10.2f}  {'met' if ok else 'MISSED'} "
                  f"(<= {BARS[corpus]} x grep, <= {WINDOW_TO_ENGINE} x engine)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
