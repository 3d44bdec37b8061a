// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Pieces the benchmarks share.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>

namespace benchsupport {

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); -1 when it cannot be read.
inline long statusKiB(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Counts the paint events of the whole application (install it as an application event filter).
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Lets the event loop run until something has been painted (at most a second, so a window that paints
// nothing cannot hang the run).
inline void waitForPaint(const PaintCounter &counter, int paintsBefore)
{
    QElapsedTimer clock;
    clock.start();
    while (counter.paints == paintsBefore && clock.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace benchsupport
