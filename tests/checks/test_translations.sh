#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text the program shows is not translated into every language: the translation
# sources are brought up to date with the code in a copy (as scripts/update-translations.sh
# does), and any text then unfinished or empty, or whose translation lost a placeholder, is
# named. Also fails on a literal text handed straight to a box, a caption, a title or a tip
# without being marked for translation.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/vantorel_*.ts "$work/"
"$root/scripts/update-translations.sh" "$work" 2>"$work/lupdate.log" ||
    { cat "$work/lupdate.log" >&2; exit 1; }

status=0
python3 - "$work"/vantorel_*.ts <<'PY' || status=1
import re, sys, xml.etree.ElementTree as ET

def text_of(element):
    # lupdate writes a carriage return as <byte value="xd"/>.
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value").lstrip("x"), 16)))
        parts.append(child.tail or "")
    return "".join(parts)

problems = []
for path in sys.argv[1:]:
    language = re.search(r"vantorel_(\w+)\.ts$", path).group(1)
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            translation = message.find("translation")
            shown = f"{language}: {name}: {source!r}"
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                problems.append(f"{shown} is not translated")
            elif not text_of(translation).strip():
                problems.append(f"{shown} has an empty translation")
            elif sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text_of(translation))):
                problems.append(f"{shown}: the translation's placeholders differ")
if problems:
    print("Texts missing from the translations (run scripts/update-translations.sh, then "
          "translate them in translations/*.ts):", file=sys.stderr)
    print("\n".join("  " + p for p in problems), file=sys.stderr)
    sys.exit(1)
PY

# Literal texts handed straight to what the user reads. The program's name is no text to
# translate.
if grep -rnE --include='*.cpp' --include='*.h' \
       '(messageBox|inputBox|showMessage|setWindowTitle|setToolTip|setAccessibleName|setAccessibleDescription|setText|setCaption|setBarText|setPlaceholderText|QGroupBox|QCheckBox|QPushButton|PushButton)\((QStringLiteral|QLatin1String|QString::fromLatin1|QString::fromUtf8)?\(?"' \
       "$root/app" "$root/filelist" "$root/search" "$root/results" "$root/platform" |
       grep -v '/platform/testing/' | grep -v '("Vantorel")' >"$work/unmarked"; then
    echo "Texts shown to the user but not marked for translation (tr() or" \
         "QCoreApplication::translate()):" >&2
    sed 's/^/  /' "$work/unmarked" >&2
    status=1
fi
grep -rnE --include='*.cpp' --include='*.h' \
    '(dialogTitle|filter) = (QStringLiteral|QLatin1String)\("' \
    "$root/app" "$root/filelist" "$root/search" "$root/results" >"$work/unmarked" && {
    echo "Dialog titles and filters not marked for translation:" >&2
    sed 's/^/  /' "$work/unmarked" >&2
    status=1
}
exit $status
