// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TerminationHold.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>

namespace {

constexpr std::array<int, 3> HeldSignals = {SIGTERM, SIGHUP, SIGINT};

// What a signal handler may touch has to outlive any object: these are the process's own.
std::atomic<int> arrived = 0; // set by a handler, on whichever thread the signal meets
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may touch only this");
int holds = 0;
int exitStatus = -1;
std::array<struct sigaction, HeldSignals.size()> previous{};

extern "C" void rememberSignal(int signal) {
    int none = 0;
    arrived.compare_exchange_strong(none, signal);
}

} // namespace

TerminationHold::TerminationHold() {
    if (holds++ > 0)
        return;
    arrived = 0;
    struct sigaction remember {};
    remember.sa_handler = rememberSignal;
    remember.sa_flags = SA_RESTART;
    sigemptyset(&remember.sa_mask);
    for (const int signal : HeldSignals)
        sigaddset(&remember.sa_mask, signal);
    for (size_t k = 0; k < HeldSignals.size(); ++k) {
        ::sigaction(HeldSignals[k], nullptr, &previous[k]);
        if (previous[k].sa_handler != SIG_IGN) // an ignored signal stays ignored
            ::sigaction(HeldSignals[k], &remember, nullptr);
    }
}

TerminationHold::~TerminationHold() {
    if (--holds > 0)
        return;
    for (size_t k = 0; k < HeldSignals.size(); ++k)
        ::sigaction(HeldSignals[k], &previous[k], nullptr);
    if (const int signal = arrived.exchange(0); signal != 0) {
        ::raise(signal); // as it would have been acted on when it came
    }
    if (exitStatus >= 0)
        std::_Exit(exitStatus);
}

bool TerminationHold::inForce() {
    return holds > 0;
}

void TerminationHold::exitWhenReleased(int status) {
    if (holds == 0)
        std::_Exit(status);
    exitStatus = status;
}
