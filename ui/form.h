#pragma once

#include "description.h"

#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

class QAction;
class QMenuBar;
class QPushButton;

namespace ui {

// The name a control carries as objectName: "Label1" for a single control, "Label1(3)" for member 3 of a
// control array.
QString controlName(std::u16string_view name, int index = -1);

// A line of a window description, painted by its window's client area in description order.
class Line : public QObject
{
    Q_OBJECT
public:
    Line(const Control &control, QObject *parent);
    QLine line() const { return m_line; } // pixels
    QColor colour() const;
    int width() const { return m_width; }

private:
    QLine m_line;
    Colour m_colour;
    int m_width;
};

// A window built from its description, with the lifecycle the windows rely on:
// - load: controls take the description's values, then `load()` (the window's load handler) runs, and only
//   then the window is displayed;
// - unload (its close button, the title bar's close box, `unload()`): the window closes, its controls' state
//   is discarded and the object deletes itself; the next opening builds a new one;
// - a modal show waits until the window is unloaded, while the other windows take no input.
class Form : public QWidget
{
    Q_OBJECT
public:
    explicit Form(const Window &description);
    ~Form() override;
    Q_DISABLE_COPY_MOVE(Form)

    // Loads and displays the window modeless; the caller continues at once.
    void showModeless();
    // Loads and displays the window application-modal without waiting.
    void open();
    // Loads and displays the window application-modal and returns once it has been unloaded.
    void showModal();
    void unload();
    bool isLoaded() const { return m_loaded; }

    const Window &description() const { return m_description; }
    QWidget *client() const { return m_client; }
    QMenuBar *menuBar() const { return m_menuBar; }

    // The control of that name; throws when there is none, so a wrong name fails loudly.
    template<class T>
    T *control(std::u16string_view name, int index = -1) const
    {
        T *found = findChild<T *>(controlName(name, index));
        if (!found)
            throw std::logic_error("no such control");
        return found;
    }
    QAction *menuCommand(std::u16string_view name) const;

    // Creates a window of that type and shows it modally, without an owner; returns once it is unloaded.
    template<class Window, class... Args>
    static void showModalWindow(Args &&...args)
    {
        auto *window = new Window(std::forward<Args>(args)...);
        window->showModal();
    }

    static int loadedCount();
    // Ends the program once no window is loaded after a handler has returned (unloading the last window
    // and showing another inside one handler does not end it).
    static void setEndProgramWhenNoWindowLoaded(bool end);

Q_SIGNALS:
    void unloaded();

protected:
    virtual void load() {}
    // Key preview: a key that produces a character reaches this before any control sees it.
    virtual void keyPreview(QChar) {}

    // Connects a signal to a handler of the derived window. A failing handler ends quietly: one line on
    // stderr, the windows stay as they are.
    template<class Sender, class Signal, class Derived, class... Args>
    void on(Sender *sender, Signal signal, void (Derived::*handler)(Args...))
    {
        connect(sender, signal, this, [this, handler](Args... args) {
            runHandler([&] { (static_cast<Derived *>(this)->*handler)(args...); });
        });
    }

    template<class Handler>
    static void runHandler(Handler &&handler)
    {
        try {
            handler();
        } catch (const std::exception &error) {
            std::fprintf(stderr, "brisolt-chemie: handler ended: %s\n", error.what());
        } catch (...) {
            std::fputs("brisolt-chemie: handler ended by an unknown failure\n", stderr);
        }
    }

    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildMenu();
    QWidget *createControl(const Control &control, QWidget *parent);
    void applyTabOrder();
    void loadAndDisplay(Qt::WindowModality modality);
    void place(QWidget *owner);

    const Window &m_description;
    QWidget *m_client = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QPushButton *m_defaultButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    using TabStop = std::pair<int, QWidget *>; // tab index and control
    QList<TabStop> m_tabOrder;
    QPointer<QWidget> m_previousActive;
    bool m_loaded = false;
    int m_frameWidth = 0; // the dialog frame the window draws itself, where it has no title bar
};

} // namespace ui
