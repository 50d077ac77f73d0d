#pragma once

#include <functional>

// Runs one numbered statement of a procedure; false when it failed. The main window hands in its
// error report here, so that a failure is reported under the procedure's location and line and
// the procedure goes on with its next statement. Without a report the failure passes up to the
// caller unchanged.
using StatementGuard = std::function<bool(int line, const std::function<void()>& statement)>;

// Lets every failure pass up to the caller.
inline StatementGuard passFailuresUp() {
    return [](int, const std::function<void()>& statement) {
        statement();
        return true;
    };
}
