#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times the window, the command line, grep and ripgrep over the corpora of run-all.sh.

Every tool reads the same list: grep and ripgrep through `xargs -0` (the list with NUL after each
path), the window from its input list (search_form_bench), the command line with --from. Each
tool's list of files is checked before its time counts. The window's time is its run, from the
click on "Start Searching" to "Done." (as the window reports it); the others' are whole process
times. Prints a table of times and ratios, then each goal met or missed.

    run-all-times.py BIN-DIR CORPUS-DIR WITH-4M RUNS
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

PHRASE = "quokka marmalade"
DROP = "/proc/sys/vm/drop_caches"

bin_dir, corpus, with_4m, runs = sys.argv[1], sys.argv[2], sys.argv[3] == "1", int(sys.argv[4])
window_bin = os.path.join(bin_dir, "search_form_bench")
cli_bin = os.path.join(bin_dir, "vantorel-lacking")
has_cli = os.access(cli_bin, os.X_OK)
failures = []


def path(name):
    return os.path.join(corpus, name)


def nul_list(name):
    """The list with NUL after each path, for xargs -0; written once."""
    out = path(name + ".nul")
    if not os.path.exists(out):
        with open(path(name + ".list"), "rb") as f, open(out + ".tmp", "wb") as g:
            g.write(f.read().replace(b"\n", b"\0"))
        os.replace(out + ".tmp", out)
    return out


def tools(list_name):
    """Each tool's command over a list, and whether its output keeps the list's order."""
    lst, nul = path(list_name + ".list"), nul_list(list_name)
    xargs = ["xargs", "-0", "-a", nul]
    found = {
        "window": ([window_bin, lst, PHRASE], True),
        "grep": (["env", "LC_ALL=C"] + xargs + ["grep", "-L", "-F", "--", PHRASE], False),
        "rg": (xargs + ["rg", "--files-without-match", "-F", "--", PHRASE], False),
        "rg -j1": (xargs + ["rg", "-j1", "--files-without-match", "-F", "--", PHRASE], False),
    }
    if has_cli:
        found["command line"] = ([cli_bin, "--lacking", PHRASE, "--from", lst], True)
    return found


def drop_cache():
    subprocess.run(["sync"], check=True)
    with open(DROP, "w") as f:
        f.write("3\n")


def can_drop_cache():
    try:
        drop_cache()
        return True
    except OSError:
        return False


def run_once(cmd, cold):
    """(seconds, stdout, stderr, peak KiB) of one run; the window's time is its own run's."""
    if cold:
        drop_cache()
    with tempfile.NamedTemporaryFile("r") as peak:
        start = time.perf_counter()
        done = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak.name] + cmd,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        seconds = time.perf_counter() - start
        kib = int(peak.read().split()[-1] or 0)
    err = done.stderr.decode(errors="replace")
    for line in err.splitlines():
        if line.startswith("run-ms "):
            seconds = float(line.split()[1]) / 1000
    return seconds, done.stdout, err, kib


def expected(list_name, corpus_name):
    with open(path(list_name + ".list"), "rb") as f:
        listed = f.read().splitlines()
    with open(path(corpus_name + ".exact"), "rb") as f:
        lacking = set(f.read().splitlines())
    in_order = [p for p in listed if p in lacking]
    return in_order, set(in_order)


def check(tool, out, ordered, want_order, want_set, what):
    got = out.splitlines()
    right = got == want_order if ordered else set(got) == want_set
    if not right:
        failures.append(f"{tool} lists other files than expected on {what}")
    return right


def measure(what, list_name, corpus_name, count, cold=False, warm_up=True):
    """The median time of each tool over a list; the window's peak memory too."""
    want_order, want_set = expected(list_name, corpus_name)
    times, peaks = {}, {}
    for tool, (cmd, ordered) in tools(list_name).items():
        if warm_up and not cold:
            run_once(cmd, False)  # files, program and libraries in the page cache
        samples = []
        for _ in range(count):
            seconds, out, err, kib = run_once(cmd, cold)
            if not check(tool, out, ordered, want_order, want_set, what):
                sys.stderr.write(err[-2000:])
                break
            samples.append(seconds)
            peaks[tool] = max(peaks.get(tool, 0), kib)
        if samples:
            times[tool] = statistics.median(samples)
        print(f"  {what:24} {tool:13} {times.get(tool, float('nan')):9.3f} s"
              f"  peak {peaks.get(tool, 0) / 1024:8.1f} MiB", flush=True)
    return times, peaks


def warm_files(list_name):
    with open(path(list_name + ".list"), "rb") as f:
        for p in set(f.read().splitlines()):
            with open(p, "rb") as g:
                while g.read(1 << 20):
                    pass


print(f"machine: {os.cpu_count()} cores; {os.uname().sysname} {os.uname().release}; "
      f"load average {os.getloadavg()[0]:.1f} at start")
print(f"tools: window {window_bin}; command line {cli_bin if has_cli else '(not built)'}")
results = {}
warm_files("S")
tiny = [("100k", "S-100k", 100_000), ("1M", "S-1M", 1_000_000)]
if with_4m:
    tiny.append(("4M", "S-4M", 4_000_000))
for label, name, entries in tiny:
    # The long lists' files are in the page cache already (warm_files), and the run over 100,000
    # entries before them brought the programs in.
    short = entries <= 100_000
    results[label] = measure(f"{label} tiny entries", name, "S", 3 if short else 1, warm_up=short)
warm_files("A")
results["A"] = measure("corpus A warm", "A", "A", runs)
warm_files("B")
results["B"] = measure("corpus B warm", "B", "B", runs)
# What bringing corpus B's bytes to the processor costs with no search at all, on as many threads
# as the machine has cores: copied by read() as the engine reads, and mapped.
read_floor_bin = os.path.join(bin_dir, "read_floor")
b_floors = {}
if os.access(read_floor_bin, os.X_OK):
    for way in ("read", "map"):
        samples = []
        for _ in range(runs):
            out = subprocess.run([read_floor_bin, path("B.list"), way], capture_output=True,
                                 text=True, check=True).stdout
            samples.append(float(out.split()[0]))
        b_floors[way] = statistics.median(samples)
        print(f"  {'corpus B, no search':24} {way + ' floor':13} {b_floors[way]:9.3f} s", flush=True)
cold = can_drop_cache()
if cold:
    results["A cold"] = measure("corpus A cold", "A", "A", runs, cold=True)
else:
    print("  corpus A cold: skipped, dropping the page cache needs root and a writable " + DROP)

# The window's memory beyond what it holds at rest, per entry, and beyond the paths' own text
# (held once, as UTF-16: the results share the input list's strings).
with open(path("S.list"), "rb") as f:
    first = f.readline()
one = path("one.list")
with open(one, "wb") as f:
    f.write(first)
_, _, _, rest_kib = run_once([window_bin, one, PHRASE], False)


def exec_to_exit(command):
    """The median time of 20 runs of a short command, from exec to exit."""
    samples = []
    for _ in range(20):
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        samples.append(time.perf_counter() - start)
    return statistics.median(samples)


cli_one = None
if has_cli:
    cli_one = exec_to_exit([cli_bin, "--lacking", PHRASE, first.strip().decode()])
# What any program on Qt Core pays before its main runs, and what grep pays for the same file.
floor_bin = os.path.join(bin_dir, "qt_core_floor")
floor_one = exec_to_exit([floor_bin]) if os.access(floor_bin, os.X_OK) else None
grep_one = exec_to_exit(["grep", "-L", "-F", "--", PHRASE, first.strip().decode()])


def ratio(key, tool, other):
    t = results.get(key, ({}, {}))[0]
    if tool in t and other in t and t[other] > 0:
        return t[tool] / t[other]
    return None


def per_entry(label, entries, name):
    peaks = results.get(label, ({}, {}))[1]
    if "window" not in peaks:
        return None, None
    total = (peaks["window"] - rest_kib) * 1024 / entries
    text = 2 * (os.path.getsize(path(name + ".list")) - entries) / entries
    return total, total - text


print("\nratios (time of the first over the second, median of the timed runs)")
for key in results:
    for other in ("grep", "rg", "rg -j1"):
        cells = []
        for tool in ("window", "command line"):
            r = ratio(key, tool, other)
            if r is not None:
                cells.append(f"{tool} {r:5.2f}x")
        print(f"  {key:8} / {other:7} " + "   ".join(cells))
for label, name, entries in tiny:
    total, beyond = per_entry(label, entries, name)
    if total is not None:
        print(f"  window memory on {label}: {total:.0f} bytes an entry above the window at rest,"
              f" {beyond:.0f} beyond the paths' text")

print("\ngoals")
goals = []


def goal(text, value, bar, unit="x"):
    if value is None:
        goals.append((text, "not measured", ""))
        return
    met = value <= bar
    goals.append((text, f"{value:.2f}{unit}", "met" if met else "MISSED"))


for tool in ("window", "command line"):
    if tool == "command line" and not has_cli:
        goals.append(("command line: every goal", "not built", ""))
        continue
    goal(f"{tool}: 1M tiny entries <= 0.6x grep", ratio("1M", tool, "grep"), 0.6)
    linear = None
    if "4M" in results and tool in results["4M"][0] and tool in results["1M"][0]:
        linear = results["4M"][0][tool] / results["1M"][0][tool]
    goal(f"{tool}: 4M entries <= 4.4x the time of 1M", linear, 4.4)
    goal(f"{tool}: corpus A <= 0.5x grep", ratio("A", tool, "grep"), 0.5)
    goal(f"{tool}: corpus A <= 0.6x rg (default threads)", ratio("A", tool, "rg"), 0.6)
    goal(f"{tool}: corpus B <= 0.5x rg (default threads)", ratio("B", tool, "rg"), 0.5)
    goal(f"{tool}: corpus A cold <= 0.45x grep", ratio("A cold", tool, "grep"), 0.45)
for way, seconds in b_floors.items():
    rg_b = results["B"][0].get("rg")
    share = f" ({seconds / rg_b:.2f}x rg)" if rg_b else ""
    goals.append((f"  beside corpus B: its bytes {'read' if way == 'read' else 'mapped'}, no search",
                  f"{seconds:.3f} s{share}", ""))
_, beyond_4m = per_entry("4M", 4_000_000, "S-4M")
goal("window: peak memory on 4M <= 300 bytes an entry beyond the paths' text", beyond_4m, 300,
     " B")
if has_cli:
    goal("command line: one tiny file <= 10 ms exec to exit",
         None if cli_one is None else cli_one * 1000, 10, " ms")
    if floor_one is not None:
        goals.append(("  beside it: a program that only loads Qt Core", f"{floor_one * 1000:.2f} ms",
                      ""))
    goals.append(("  beside it: grep on the same file", f"{grep_one * 1000:.2f} ms", ""))
width = max(len(g[0]) for g in goals)
for text, value, verdict in goals:
    print(f"  {text:{width}}  {value:>12}  {verdict}")
for f in failures:
    print("WRONG: " + f)
sys.exit(1 if failures else 0)
