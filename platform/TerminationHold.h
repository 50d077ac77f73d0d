// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// While a hold lives, SIGTERM, SIGHUP and SIGINT do not end the process: the first that comes is
// remembered and acted on, as it would have been, as soon as the last hold ends. Writing a file
// takes a hold, so that a save ends whole and takes its temporary file with it; only SIGKILL (or
// a power cut) can cut it short.
//
// A signal's action belongs to the whole process, so the remembered signal is the process's
// too. Holds are taken and ended on the window's thread only; they nest.
class TerminationHold {
  public:
    TerminationHold();
    ~TerminationHold();
    TerminationHold(const TerminationHold&) = delete;
    TerminationHold& operator=(const TerminationHold&) = delete;

    // Whether a hold is in force now.
    static bool inForce();
    // Ends the process with the status at once when no hold is in force, else as soon as the
    // last one ends (and returns meanwhile).
    static void exitWhenReleased(int status);
};
