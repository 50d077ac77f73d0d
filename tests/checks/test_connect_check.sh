#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The check for connections without a context object: it finds each such call however it is
# written, and passes every other form, comments and strings that merely mention one.
set -euo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-connect-context.pl"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/contextless.cpp" <<'CODE'
void a() { connect(&box, &Box::changed, [this] { stale = true; }); }
void b() {
    changed_ = QObject::connect(&box_, &QPlainTextEdit::textChanged,
                                [this] { stale_ = std::max(1, 2) > 0; });
}
void c() { timer->connect(timer, &QTimer::timeout, &freeFunction); }
void d() { connect(a, qOverload<int>(&A::b), [](int x) { use(x, "(,"); }); }
CODE
cat >"$work/fine.cpp" <<'CODE'
// connect(&box, &Box::changed, [] {}); in a comment
/* QObject::connect(a, b,
   c); */
const char* s = "connect(a, b, c)";
void a() { connect(&box, &Box::changed, this, [this] { stale = true; }); }
void b() { QObject::connect(&box_, &QPlainTextEdit::textChanged, &box_,
                            [this] { stale_ = true; }, Qt::QueuedConnection); }
void c() { connect(sender, SIGNAL(clicked()), SLOT(close())); }
void d() { disconnect(&box, &Box::changed, this); QObject::disconnect(changed_); }
void e() { ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address); }
void f() { reconnect(a, b, c); connect(a, &A::b, this, [] { call(','); }); }
CODE

status=0
found=$(perl "$check" "$work/contextless.cpp" "$work/fine.cpp") && status=1
expected="$work/contextless.cpp:1
$work/contextless.cpp:3
$work/contextless.cpp:6
$work/contextless.cpp:7"
if [ "$(printf '%s\n' "$found" | cut -d: -f1,2)" != "$expected" ]; then
    printf 'the check found:\n%s\nexpected:\n%s\n' "$found" "$expected" >&2
    status=1
fi
exit $status
