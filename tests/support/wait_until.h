#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace qm::test {

// Runs the event loop until `done()` holds (work of other threads delivered through it), at most
// `timeoutMs`; whether it held.
template <class Done>
bool waitUntil(Done done, int timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    }
    return true;
}

} // namespace qm::test
