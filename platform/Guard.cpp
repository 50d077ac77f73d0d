// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Guard.h"

#include "platform/PlatformError.h"

#include <QCoreApplication>
#include <exception>
#include <new>

void Guard::reportCurrentFailure(int line) const {
    try {
        // Rethrows the exception being handled, so this must be called from inside a catch block;
        // a type not caught below passes up to the guarded statement's caller.
        throw;
    } catch (const PlatformError& e) {
        report_->show(e.description(), location_, line);
    } catch (const std::bad_alloc&) {
        report_->show(QCoreApplication::translate("PlatformError", "Out of memory"), location_,
                      line);
    } catch (const std::exception& e) {
        report_->show(QString::fromUtf8(e.what()), location_, line);
    }
}
