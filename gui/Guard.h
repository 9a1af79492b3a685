#pragma once

#include "core/Error.h"
#include "gui/Dialogs.h"

#include <QCoreApplication>

#include <exception>

namespace velmora {

/* Runs one event handler's work and shows any failure in the application's error box, so that no exception
   crosses Qt's event loop. */
template <typename Work> void guarded(Dialogs& dialogs, QWidget* parent, Work&& work) noexcept
{
    try {
        try {
            work();
        } catch (const Error& error) {
            dialogs.showError(parent, error.message());
        } catch (const std::exception& error) {
            dialogs.showError(parent, QString::fromLocal8Bit(error.what()));
        } catch (...) {
            dialogs.showError(parent, QCoreApplication::translate("Guard", "An unexpected failure occurred"));
        }
    } catch (...) {
        // The error box itself failed (out of memory): nothing more can be shown.
    }
}

} // namespace velmora
