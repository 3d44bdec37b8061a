// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

class QWidget;
class QWindow;

namespace ui {

class Form;

// How the user's input reaches the windows, beyond Qt's own delivery; one object for the whole program,
// watching the application's input from the first window on.
//
// Commands after their input. A command (a menu command, an element button's click) runs once the input
// event that asked for it has been delivered in full, so that a menu or button finishes its click before the
// command's modal window starts its wait. Until it starts, mouse presses and wheel turns are dropped (they
// would land on windows the command's modal window is about to block), and keys are held back and handed to
// the window the command opens (or, where it opens none, to the window they were typed into): a fast
// typist's keys are not lost. Commands run once each, in order, and not at all once their window is
// unloaded; a command of a window that is still running an earlier one waits for it to return, a command of
// the modal window in front runs after its own input.
//
// The rest of a double click. Where a click opened, closed or handed over a window, the second press of a
// double click (with its double-click event and its release) would land on whatever now lies under the
// pointer. It is dropped: a press whose timestamp lies within the double-click interval of the press that
// started the change. The events' own timestamps decide, not a clock started when the change happened, so a
// slow hand-over drops no more and no less.
//
// The keyboard around a modal window. Where a window manager or compositor activates a window that a modal
// window blocks, the modal window is activated again; when a modal window is unloaded, the window that opened
// it takes the keyboard back, also where the window manager left the focus on it all along and so tells the
// program nothing.
class InputPolicy : public QObject
{
    Q_OBJECT
public:
    static InputPolicy &instance();

    void runAfterInput(const Form *window, std::function<void()> command);
    // A window was loaded or unloaded, or a message shown or closed.
    void windowsChanged();
    // A window was displayed: keys held back while its command waited go to it.
    void windowShown(QWidget *window);
    // A modal window has been unloaded and `owner`, which opened it, is to take the keyboard.
    void handBack(QWidget *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    InputPolicy();

    struct Command
    {
        QPointer<const Form> window;
        std::function<void()> run;
    };
    struct HeldKey
    {
        QPointer<QWindow> window;
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        quint32 virtualKey;
        quint32 nativeModifiers;
        QString text;
        bool autoRepeat;
        int count;
    };

    bool waiting() const;
    bool running(const Form *window) const;
    void scheduleNext();
    void runNext();
    bool holdBack(QObject *watched, QEvent *event);
    bool judgeClick(QEvent *event);
    void releaseHeldKeys(QWindow *to);
    static bool blockedWindow(const QWindow *window);
    void activateModalWindow();
    void takeKeyboard(QObject *watched);

    std::deque<Command> m_commands;
    std::vector<const Form *> m_running; // innermost last
    bool m_scheduled = false;
    std::vector<HeldKey> m_heldKeys;
    bool m_holdingForCommand = false; // held keys wait for the window of the running command

    // The last event judged, so that an event Qt hands on from a window to its widget is judged once.
    const QEvent *m_judged = nullptr;
    QEvent::Type m_judgedType = QEvent::None;
    quint64 m_judgedTimestamp = 0;

    quint64 m_lastPress = 0;          // timestamp of the last left-button press let through
    bool m_lastInputWasClick = false; // no key since that press
    bool m_armed = false;             // a click changed the windows: the rest of its double click is dropped
    quint64 m_armedPress = 0;
    bool m_droppingRest = false; // a press was dropped: so are its double-click event and release
};

} // namespace ui
