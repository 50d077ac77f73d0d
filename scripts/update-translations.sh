#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translation sources (translations/vantorel_<language>.ts) up to date with the texts
# of the program's sources: new texts join each file unfinished, for a translator to fill in
# (Qt Linguist, or by hand), and texts that no source uses any more leave it. Usage:
#     scripts/update-translations.sh [TRANSLATIONS_FOLDER]
# The folder defaults to the checkout's translations/; tests/checks/test_translations.sh runs the
# same update on a copy.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$root/translations}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
languages=(de fr es pt_BR ru zh_CN)

# Every folder of the program's code; the test doubles show nothing to a user.
sources=()
for d in app filelist search results platform; do
    [ -d "$root/$d" ] && sources+=("$root/$d")
done

ts_files=()
for lang in "${languages[@]}"; do
    ts="$folder/vantorel_$lang.ts"
    if [ ! -e "$ts" ]; then
        printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s" sourcelanguage="en">\n</TS>\n' \
            "$lang" > "$ts"
    fi
    ts_files+=("$ts")
done

# No line numbers or file names in the files: a change of code elsewhere leaves them alone.
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h -I "$root" \
    "${sources[@]}" -ts "${ts_files[@]}"
