#pragma once

#include "hosts/dialogs.h"
#include "base/inputerror.h"

#include <QCoreApplication>

#include <exception>
#include <new>
#include <utility>

namespace vortella {

// Runs a handler's body and turns whatever it raised into a message box, so no exception
// ever reaches Qt's event loop. Returns false when the body was ended by an error.
template<class Body>
bool runGuarded(Dialogs &dialogs, Body &&body) noexcept
{
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const InputError &e) {
        dialogs.message(e.message());
    } catch (const std::bad_alloc &) {
        dialogs.message(QCoreApplication::translate(
            "HandlerGuard", "Внимание! Недостаточно памяти для выполнения операции."));
    } catch (const std::exception &e) {
        dialogs.message(
            QCoreApplication::translate("HandlerGuard", "Внимание! Внутренняя ошибка: %1")
                .arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        dialogs.message(
            QCoreApplication::translate("HandlerGuard", "Внимание! Внутренняя ошибка."));
    }
    return false;
}

} // namespace vortella
