// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/inputpolicy.h"

#include "ui/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>

namespace ui {

InputPolicy &InputPolicy::instance()
{
    static InputPolicy *policy = new InputPolicy;
    return *policy;
}

InputPolicy::InputPolicy()
    : QObject(qApp)
{
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focus) {
        if (!blockedWindow(focus))
            return;
        // A window behind the modal window was activated (a click on it under KWin or a Wayland compositor):
        // the keyboard belongs in front. Asked for once the activation has been delivered in full.
        QMetaObject::invokeMethod(this, &InputPolicy::activateModalWindow, Qt::QueuedConnection);
    });
}

// Whether `window` is one of the program's windows that the modal window in front blocks (not the modal window,
// nor a menu or tooltip of its own).
bool InputPolicy::blockedWindow(const QWindow *window)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!window || !modal || window == modal->windowHandle())
        return false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [&](const QWidget *widget) {
        return widget->windowHandle() == window && widget != modal &&
               (qobject_cast<const Form *>(widget) || widget->isModal());
    });
}

void InputPolicy::activateModalWindow()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!blockedWindow(QGuiApplication::focusWindow()))
        return;
    if (QGuiApplication::platformName().startsWith(u"wayland")) {
        // A Wayland client can neither raise a window nor take the keyboard without a token from the
        // compositor; a window shown anew is put in front and given the keyboard.
        modal->hide();
        modal->show();
        return;
    }
    modal->raise();
    modal->activateWindow();
}

void InputPolicy::runAfterInput(const Form *window, std::function<void()> command)
{
    m_commands.push_back({window, std::move(command)});
    scheduleNext();
}

bool InputPolicy::running(const Form *window) const
{
    return std::find(m_running.begin(), m_running.end(), window) != m_running.end();
}

// Whether a command waits for the input event being handled to end (not for an earlier command of its window).
bool InputPolicy::waiting() const
{
    return std::any_of(m_commands.begin(), m_commands.end(),
                       [this](const Command &command) { return !running(command.window); });
}

void InputPolicy::scheduleNext()
{
    if (m_scheduled || !waiting())
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &InputPolicy::runNext, Qt::QueuedConnection);
}

// A command that opens a modal window returns once the window is unloaded.
void InputPolicy::runNext()
{
    m_scheduled = false;
    const auto next = std::find_if(m_commands.begin(), m_commands.end(),
                                   [this](const Command &command) { return !running(command.window); });
    if (next == m_commands.end())
        return;
    Command command = std::move(*next);
    m_commands.erase(next);
    if (!command.window || !command.window->isLoaded()) { // a closed window's commands lapse
        releaseHeldKeys(nullptr);
        scheduleNext();
        return;
    }
    m_running.push_back(command.window);
    m_holdingForCommand = !m_heldKeys.empty();
    scheduleNext(); // a command of the window it opens runs in that window's wait
    runHandler(command.run);
    m_running.pop_back();
    if (m_holdingForCommand) { // it opened no window
        m_holdingForCommand = false;
        releaseHeldKeys(nullptr);
    }
    scheduleNext();
}

void InputPolicy::windowShown(QWidget *window)
{
    if (!m_holdingForCommand)
        return;
    m_holdingForCommand = false;
    releaseHeldKeys(window->windowHandle());
}

// Keys held back go to `to`, or where it is null, to the windows they were typed into, and there to the
// control with the focus. A shortcut among them (Alt with a mnemonic letter) is a plain key there.
void InputPolicy::releaseHeldKeys(QWindow *to)
{
    const std::vector<HeldKey> keys = std::exchange(m_heldKeys, {});
    for (const HeldKey &key : keys) {
        QWindow *window = to ? to : key.window.data();
        if (!window)
            continue;
        QCoreApplication::postEvent(window,
                                    new QKeyEvent(key.type, key.key, key.modifiers, key.scanCode, key.virtualKey,
                                                  key.nativeModifiers, key.text, key.autoRepeat, quint16(key.count)));
    }
}

void InputPolicy::windowsChanged()
{
    if (m_lastInputWasClick) {
        m_armed = true;
        m_armedPress = m_lastPress;
    }
}

void InputPolicy::handBack(QWidget *owner)
{
    if (owner && owner->isVisible())
        owner->activateWindow();
}

// A key arrives at a window while the program believes none of its windows active: the window manager gave
// it the keyboard without telling (KWin, after the user clicked a window that a modal window blocked and the
// modal window went away). It is the active window, so that its shortcuts and mnemonics work.
void InputPolicy::takeKeyboard(QObject *watched)
{
    auto *window = qobject_cast<QWindow *>(watched);
    if (!window || QGuiApplication::focusWindow())
        return;
    QWidget *widget = QWidget::find(window->winId());
    QWidget *modal = QApplication::activeModalWidget();
    if (widget && widget->isVisible() && (!modal || modal == widget))
        QApplication::setActiveWindow(widget);
}

bool InputPolicy::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        break;
    default:
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        takeKeyboard(watched);
    // Qt hands an event for a window on to its widget, and a key on to the widget's parents, as the same object:
    // it is judged once.
    const quint64 timestamp = event->isInputEvent() ? static_cast<QInputEvent *>(event)->timestamp() : 0;
    if (event == m_judged && event->type() == m_judgedType && timestamp == m_judgedTimestamp)
        return false;
    m_judged = event;
    m_judgedType = event->type();
    m_judgedTimestamp = timestamp;
    return holdBack(watched, event) || judgeClick(event);
}

// While a command waits for its input to end.
bool InputPolicy::holdBack(QObject *watched, QEvent *event)
{
    if (!waiting() && !m_holdingForCommand)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::Shortcut:
        return true;
    case QEvent::ShortcutOverride:
        // No shortcut now: the key is held back and its shortcut found where it is handed.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        QWindow *window = qobject_cast<QWindow *>(watched);
        if (auto *widget = qobject_cast<QWidget *>(watched))
            window = widget->window()->windowHandle();
        m_heldKeys.push_back({window, key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                              key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                              key->count()});
        return true;
    }
    default:
        return false;
    }
}

bool InputPolicy::judgeClick(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        const quint64 time = mouse->timestamp();
        if (m_armed && time >= m_armedPress && time - m_armedPress <= quint64(QApplication::doubleClickInterval())) {
            m_droppingRest = true;
            return true;
        }
        m_armed = false;
        m_droppingRest = false;
        if (mouse->button() == Qt::LeftButton) {
            m_lastPress = time;
            m_lastInputWasClick = true;
        }
        return false;
    }
    case QEvent::MouseButtonDblClick:
        return m_droppingRest;
    case QEvent::MouseButtonRelease:
        if (!m_droppingRest)
            return false;
        m_droppingRest = false; // the double click is over
        return true;
    case QEvent::KeyPress:
        m_lastInputWasClick = false;
        m_armed = false;
        return false;
    default:
        return false;
    }
}

} // namespace ui
