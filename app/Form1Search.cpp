// The search run's handler of the main window.
#include "app/Form1.h"

#include "search/SearchRun.h"

void Form1::PushButton1_Click() {
    // The run's reports take a click on "Stop": a run over thousands of unreadable files can be
    // stopped from its first report instead of answered to its end.
    ErrorReport report(services_.boxes, services_.modality,
                       {PushButton1, [this] { return clickStopsSearch(*PushButton1); }});
    Guard guard(report, formLocation("PushButton1_Click"));
    SearchRunWindow window{
        *PushButton1,
        *Text1,
        *Check4,
        *ListView1,
        *ListView2,
        *ProgressBar1,
        StopRequested,
        SavedStartCaption,
        [this](bool busy) {
            pointer().set(busy ? MousePointer::Hourglass : MousePointer::Default);
        },
        [&guard](int line, Statement statement) { return guard(line, statement); },
        services(),
        applicationTitle()};
    StartOrStopSearch(window);
}
