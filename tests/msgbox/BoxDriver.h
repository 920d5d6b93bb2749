#pragma once
#include "msgbox/frmMsgBoxError.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace calorvue::test {

// The message box that is loaded and on show, if any.
inline frmMsgBoxError *shownBox()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<frmMsgBoxError *>(w);
        if (box && box->isVisible() && !box->isUnloaded())
            return box;
    }
    return nullptr;
}

// Runs act on the box once it is on show, from the event loop that the
// modal box runs. A box that never shows, or stays open after act, is
// unloaded after the deadline so that a failing test ends; *timedOut tells.
inline void whenBoxShown(std::function<void(frmMsgBoxError *)> act, bool *timedOut = nullptr,
                         int deadlineMs = 5000)
{
    auto *poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    auto target = std::make_shared<QPointer<frmMsgBoxError>>();
    auto acted = std::make_shared<bool>(false);
    clock->start();
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        if (!*acted) {
            if (frmMsgBoxError *box = shownBox()) {
                *acted = true;
                *target = box;
                act(box);
                return;
            }
        }
        frmMsgBoxError *box = *target;
        const bool gone = *acted && (!box || !box->isVisible() || box->isUnloaded());
        if (!gone && clock->elapsed() <= deadlineMs)
            return;
        if (!gone) {
            if (timedOut)
                *timedOut = true;
            if (!box)
                box = shownBox();
            if (box)
                box->unload();
        }
        poll->stop();
        poll->deleteLater();
    });
    poll->start();
}

} // namespace calorvue::test
