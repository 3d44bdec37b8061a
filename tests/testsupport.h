#pragma once

// Pieces the window tests share.

#include "appinfo.h"
#include "form.h"
#include "text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <stdexcept>
#include <string_view>

namespace testsupport {

// A window's control by its name, where the test cannot see the window's description; throws when there is
// none, which fails the test.
template<class T = QWidget>
T *control(const QObject *window, std::u16string_view name, int index = -1)
{
    T *found = window->findChild<T *>(ui::controlName(name, index));
    if (!found)
        throw std::logic_error("no such control");
    return found;
}

inline QAction *menuCommand(const QObject *window, std::u16string_view name)
{
    auto *found = window->findChild<QAction *>(ui::toQString(name));
    if (!found)
        throw std::logic_error("no such menu command");
    return found;
}

// Any warning from Qt fails the test, but for the offscreen platform's notes on what it cannot do.
inline void failOnWarnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support).*")));
}

// A failed check may leave its window open; it must not block the next test.
inline void unloadEveryWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<ui::Form *>(widget); form && form->isLoaded())
            form->unload();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The version numbers as the windows write them ("1.3.0"), from the build's application information, so that a
// new version needs no change to the tests. Written out here rather than with ui::versionText, so that a fault
// in that function shows.
inline QString versionNumbers()
{
    return QString::number(ui::appinfo::versionMajor) + u'.' + QString::number(ui::appinfo::versionMinor) + u'.' +
           QString::number(ui::appinfo::versionRevision);
}

// The application title: the program's name and the first two version numbers ("Brisolt-Chemie 1.3").
inline QString applicationTitle()
{
    return QStringLiteral("Brisolt-Chemie ") + QString::number(ui::appinfo::versionMajor) + u'.' +
           QString::number(ui::appinfo::versionMinor);
}

// A click of the left button on `window` at `pos` whose press is stamped `at` milliseconds on the events' clock
// (the clock a window system stamps its input with) and whose release follows 60 ms later, so that what counts
// as a double click does not depend on how fast the machine runs the test.
inline void clickAt(QWindow *window, QPoint pos, int at)
{
    QTest::lastMouseTimestamp = at - 1; // each event advances the clock by one
    QTest::mousePress(window, Qt::LeftButton, {}, pos, 1);
    QTest::lastMouseTimestamp = at + 59;
    QTest::mouseRelease(window, Qt::LeftButton, {}, pos, 1);
}

// A point of the clock after every event the test has sent so far.
inline int nextMouseTime()
{
    return QTest::lastMouseTimestamp + 10'000;
}

// The centre of a control, in its window's coordinates.
inline QPoint centreInWindow(const QWidget *control)
{
    return control->mapTo(control->window(), control->rect().center());
}

inline const QString otherOwnersText = QStringLiteral("Text eines anderen Programms");

// Another program that takes the clipboard back whenever this one writes to it, as a clipboard manager
// that refuses foreign data does: the copy does not arrive, and reading back finds the other owner's text.
class ClipboardTaker : public QObject
{
public:
    ClipboardTaker()
    {
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &ClipboardTaker::takeOver);
        takeOver();
    }

private:
    void takeOver()
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (m_taking || clipboard->text() == otherOwnersText)
            return;
        m_taking = true;
        clipboard->setText(otherOwnersText);
        m_taking = false;
    }

    bool m_taking = false;
};

} // namespace testsupport
