#pragma once

// The GUI loop of tests whose model talks to the loopback room.

#include "cdm/ModelClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace guitest
{

// Runs the GUI loop until the condition holds (false after 20 seconds). With
// advance, the model's clock moves half a second per round so that its
// reconnection wait passes quickly (only while no connection is open: a
// clock that races would time the open one out).
template <typename Condition> bool roomLoopUntil(Condition condition, bool advance = false)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 20000)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (advance)
            Zavez::cdm::advanceModelClock(500000);
        QThread::msleep(2);
    }
    return condition();
}

} // namespace guitest
