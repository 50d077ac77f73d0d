#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the corpora of the search benchmark under bench/corpus/, the same bytes every time.

A: 20,000 files of 1 to 32 KiB (a few of 64 to 256 KiB) in nested folders. Half hold the phrase
   near their start, middle or end (the big ones across the 65,536-byte mark); some hold it only
   in other capitals; some have CR LF line ends; some are windows-1252 text.
B: 20 files of 50 MiB; every other one holds the phrase, only in its last MiB.
C: 4 files of 50 MiB, each with the phrase in its first KiB.
T: a tiny corpus for trying the script: 300 files like A's; written only when asked for.
S: 5,000 files of 320 bytes, every other one holding the phrase, and S-100k.list and S-1M.list
   that list them again and again (100,000 and 1,000,000 entries); S4M adds S-4M.list
   (4,000,000 entries). Their .exact and .ignore hold each lacking path once.

Beside each corpus: X.list (the paths to search, in order), X.exact and X.ignore (the sorted
paths that lack the phrase when matching case and when ignoring it). A stamp marks a finished
corpus, so a second call writes nothing.

    make-search-corpus.py [FOLDER [CORPUS...]]     # corpora: A B C unless named
"""
import os
import random
import sys

PHRASE = b"quokka marmalade"
OTHER_CASE = b"Quokka MARMALADE"
STAMP = ".complete-1"
KIB = 1024
MIB = 1024 * KIB

WORDS = (
    "the of and to in is was that for it with as his on be at by had are but from or have an they "
    "which one you were her all she there would their we him been has when who will more no if out "
    "so said what up its about into than them can only other new some could time these two may then "
    "do first any my now such like our over man me even most made after also did many before must "
    "through back years where much your way well down should because each just those people how too "
    "little state good very make world still own see men work long get here between both life being "
    "under never day same another know while last might us great old year off come since against go "
    "came right used take three small house found program window search result folder phrase list "
    "value buffer reader matcher parser thread signal widget layout column header render"
).split()
LATIN1_WORDS = ["café", "naïve", "résumé", "über", "façade", "señor", "déjà", "crème"]


def text_pool(rng, size, line_end=b"\n", latin1=False):
    """Pseudo-English lines of words, about `size` bytes; never holds the phrase."""
    out = bytearray()
    line = []
    width = 0
    while len(out) < size:
        if latin1 and rng.random() < 0.08:
            word = rng.choice(LATIN1_WORDS).encode("cp1252")
        else:
            word = rng.choice(WORDS).encode()
            if rng.random() < 0.05:
                word = word.capitalize()
        line.append(word)
        width += len(word) + 1
        if width > rng.randint(50, 100):
            out += b" ".join(line) + line_end
            line = []
            width = 0
    return bytes(out[:size])


def piece(pool, rng, size):
    """`size` bytes of the pool from a random place, wrapping round."""
    start = rng.randrange(len(pool))
    doubled = pool + pool
    while size > len(pool):
        size = len(pool)
    return doubled[start : start + size]


def put(data, at, phrase):
    return data[:at] + phrase + data[at + len(phrase) :]


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def finish(root, name, paths, lacking_exact, lacking_ignoring):
    for suffix, items in (("list", paths), ("exact", sorted(lacking_exact)),
                          ("ignore", sorted(lacking_ignoring))):
        with open(os.path.join(root, f"{name}.{suffix}"), "w") as f:
            f.writelines(p + "\n" for p in items)


def corpus_a(root, rng, pools, name="A", count=20000):
    paths, lacking_exact, lacking_ignoring = [], [], []
    for i in range(count):
        big = rng.random() < 0.02
        size = rng.randint(64 * KIB, 256 * KIB) if big else rng.randint(1 * KIB, 32 * KIB)
        kind = rng.choice(["plain", "plain", "plain", "crlf", "latin1"])
        data = piece(pools[kind], rng, size)
        draw = rng.random()
        if draw < 0.5:
            if big:
                at = 65536 - rng.randint(1, len(PHRASE) - 1)  # across the 64 KiB mark
            else:
                where = rng.choice(["start", "middle", "end"])
                at = {"start": rng.randint(0, 200),
                      "middle": size // 2,
                      "end": size - len(PHRASE) - rng.randint(0, 200)}[where]
            data = put(data, max(0, at), PHRASE)
        elif draw < 0.6:
            data = put(data, size // 3, OTHER_CASE)
        path = os.path.join(root, name, f"d{i % 10}", f"e{(i // 10) % 20}", f"f{i:05d}.txt")
        write(path, data)
        paths.append(path)
        if draw >= 0.5:
            lacking_exact.append(path)
        if draw >= 0.6:
            lacking_ignoring.append(path)
    return paths, lacking_exact, lacking_ignoring


def big_file(path, rng, pool, size, phrase_at):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        written = 0
        while written < size:
            block = piece(pool, rng, min(MIB, size - written))
            if phrase_at is not None and written <= phrase_at < written + len(block):
                block = put(block, min(phrase_at - written, len(block) - len(PHRASE)), PHRASE)
            f.write(block)
            written += len(block)


def corpus_b(root, rng, pool):
    paths, lacking = [], []
    for i in range(20):
        path = os.path.join(root, "B", f"big{i:02d}.txt")
        holds = i % 2 == 0
        at = 49 * MIB + rng.randrange(MIB - len(PHRASE)) if holds else None
        big_file(path, rng, pool, 50 * MIB, at)
        paths.append(path)
        if not holds:
            lacking.append(path)
    finish(root, "B", paths, lacking, lacking)


def corpus_c(root, rng, pool):
    paths = []
    for i in range(4):
        path = os.path.join(root, "C", f"early{i}.txt")
        big_file(path, rng, pool, 50 * MIB, rng.randrange(KIB - len(PHRASE)))
        paths.append(path)
    finish(root, "C", paths, [], [])


def tiny_files(root, rng, pool):
    paths, lacking = [], []
    for i in range(5000):
        data = piece(pool, rng, 320)
        holds = i % 2 == 0
        if holds:
            data = put(data, rng.randrange(320 - len(PHRASE)), PHRASE)
        path = os.path.join(root, "S", f"d{i % 50:02d}", f"t{i:04d}.txt")
        write(path, data)
        paths.append(path)
        if not holds:
            lacking.append(path)
    return paths, lacking


def tiny_list(root, name, entries):
    with open(os.path.join(root, "S.list")) as f:
        files = f.read().splitlines()
    with open(os.path.join(root, f"{name}.list"), "w") as f:
        for i in range(entries):
            f.write(files[i % len(files)] + "\n")


def corpus_s(root, rng, pool):
    paths, lacking = tiny_files(root, rng, pool)
    finish(root, "S", paths, lacking, lacking)
    tiny_list(root, "S-100k", 100000)
    tiny_list(root, "S-1M", 1000000)


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), "corpus"))
    os.makedirs(root, exist_ok=True)
    rng = random.Random(20261212)
    pools = {
        "plain": text_pool(rng, 4 * MIB),
        "crlf": text_pool(rng, 4 * MIB, line_end=b"\r\n"),
        "latin1": text_pool(rng, 4 * MIB, latin1=True),
    }
    makers = {
        "A": lambda: finish(root, "A", *corpus_a(root, random.Random(1), pools)),
        "B": lambda: corpus_b(root, random.Random(2), pools["plain"]),
        "C": lambda: corpus_c(root, random.Random(3), pools["plain"]),
        "T": lambda: finish(root, "T", *corpus_a(root, random.Random(5), pools, "T", 300)),
        "S": lambda: corpus_s(root, random.Random(6), pools["plain"]),
        "S4M": lambda: tiny_list(root, "S-4M", 4000000),
    }
    for name in sys.argv[2:] or ["A", "B", "C"]:
        make = makers[name]
        stamp = os.path.join(root, name + STAMP)
        if os.path.exists(stamp):
            continue
        print(f"writing corpus {name} under {root}", file=sys.stderr)
        make()
        open(stamp, "w").close()


if __name__ == "__main__":
    main()
