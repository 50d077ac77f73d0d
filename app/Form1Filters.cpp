// SPDX-License-Identifier: GPL-3.0-or-later
// The containment filters' handlers of the main window.
#include "app/Form1.h"
#include "search/ContainmentFilters.h"

namespace {

using Filter = void (*)(ListItems&, const QString&);

// The flow the four filter buttons share: ask for the text, and trim the list by it under the
// hourglass. Cancel or an empty answer changes nothing, the pointer included.
void runFilter(Form1& form, const char* handler, ListItems& list, const QString& prompt,
               Filter filter) {
    Guard g(form.errorReport(), formLocation(handler));
    QString answer;
    g(100,
      [&] { answer = form.services().boxes.inputBox(prompt, form.applicationTitle(), QString()); });
    if (answer.isEmpty()) // 102
        return;
    g(104, [&] { form.pointer().set(PointerShape::Hourglass); });
    g(106, [&] { filter(list, answer); });
    g(108, [&] { form.pointer().set(PointerShape::Arrow); });
}

//: The prompt of the box that asks for the text; it ends in a space.
const char* const kContainingPrompt = QT_TRANSLATE_NOOP("Form1", "Remove entries containing: ");
//: The prompt of the box that asks for the text; it ends in a space.
const char* const kNotContainingPrompt =
    QT_TRANSLATE_NOOP("Form1", "Remove entries not containing: ");

} // namespace

void Form1::PushButton5_Click() {
    runFilter(*this, "PushButton5_Click", ListView1->items(), kContainingPrompt,
              &RemoveEntriesContaining);
}

void Form1::PushButton10_Click() {
    runFilter(*this, "PushButton10_Click", ListView1->items(), kNotContainingPrompt,
              &RemoveEntriesNotContaining);
}

void Form1::PushButton11_Click() {
    runFilter(*this, "PushButton11_Click", ListView2->items(), kNotContainingPrompt,
              &RemoveEntriesNotContaining);
}

void Form1::PushButton17_Click() {
    runFilter(*this, "PushButton17_Click", ListView2->items(), kContainingPrompt,
              &RemoveEntriesContaining);
}
