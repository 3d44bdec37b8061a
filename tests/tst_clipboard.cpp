#include "clipboard.h"
#include "compoundbrowser.h"
#include "datasheetwindow.h"
#include "elementcatalogue.h"
#include "glossarywindow.h"
#include "testsupport.h"
#include "widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Records and confirms every message box that opens while it lives.
class MessageWatch : public QObject
{
public:
    QStringList messages;
    MessageWatch()
    {
        connect(&m_timer, &QTimer::timeout, this, &MessageWatch::confirm);
        m_timer.start(5);
    }

private:
    void confirm()
    {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            messages << box->text();
            box->accept();
        }
    }

    QTimer m_timer;
};

enum class Window { DataSheet, Compounds, Glossary };

struct Opened
{
    QPointer<ui::Form> window;
    QPushButton *copyButton = nullptr;
    // What a copy that arrives puts on the clipboard.
    QString expected;
};

// Opens the window and chooses something to copy, as a user would before pressing the copy button.
Opened openWithContent(Window which)
{
    Opened opened;
    switch (which) {
    case Window::DataSheet: {
        auto *sheet = new elements::DataSheetWindow(elements::catalogueRecord(26));
        sheet->open();
        opened = {sheet, testsupport::control<QPushButton>(sheet, u"cmd_druck"), sheet->copyText()};
        break;
    }
    case Window::Compounds: {
        auto *browser = new compounds::CompoundBrowser;
        browser->open();
        auto *list = testsupport::control<ui::ListBox>(browser, u"lb_name", 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        opened = {browser, testsupport::control<QPushButton>(browser, u"Command1"), browser->buildCopyText()};
        break;
    }
    case Window::Glossary: {
        auto *glossary = new reference::GlossaryWindow;
        glossary->open();
        auto *list = testsupport::control<ui::ListBox>(glossary, u"lb_wort");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        opened = {glossary, testsupport::control<QPushButton>(glossary, u"copy"),
                  testsupport::control<ui::TextBox>(glossary, u"Text")->text()};
        break;
    }
    }
    return opened;
}

} // namespace

class TestClipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { testsupport::failOnWarnings(); }
    void cleanup() { testsupport::unloadEveryWindow(); }

    void putOnClipboardTellsWhetherTheTextArrived();
    void copyThatDoesNotArriveIsNotConfirmed_data();
    void copyThatDoesNotArriveIsNotConfirmed();
};

void TestClipboard::putOnClipboardTellsWhetherTheTextArrived()
{
    // True when the clipboard holds the text afterwards, false when another owner holds it instead.
    const QString text = u"Eisen\r\nFe"_s;
    QVERIFY(ui::putOnClipboard(text));
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    {
        testsupport::ClipboardTaker taker;
        QVERIFY(!ui::putOnClipboard(text));
        QCOMPARE(QGuiApplication::clipboard()->text(), testsupport::otherOwnersText);
        QVERIFY(!ui::putOnClipboard(testsupport::otherOwnersText + u'.'));
    }
    QVERIFY(ui::putOnClipboard(text));
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

void TestClipboard::copyThatDoesNotArriveIsNotConfirmed_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QStringList>("confirmations");
    const QString confirmation = u"Die Daten zum Element wurden in die Zwischenablage kopiert und stehen nun in "
                                 u"anderen Anwendungen zur Verfügung."_s;
    QTest::newRow("data sheet") << Window::DataSheet << QStringList{confirmation};
    QTest::newRow("compound browser") << Window::Compounds << QStringList{};
    QTest::newRow("glossary") << Window::Glossary << QStringList{};
}

void TestClipboard::copyThatDoesNotArriveIsNotConfirmed()
{
    // While another program holds on to the clipboard, the copy button ends quietly: no confirmation, the
    // window stays open and usable. Once the clipboard is free again the same button copies, and the data
    // sheet confirms that copy once.
    QFETCH(Window, window);
    QFETCH(QStringList, confirmations);
    const Opened opened = openWithContent(window);
    QVERIFY(opened.window);
    QVERIFY(QTest::qWaitForWindowExposed(opened.window));
    QVERIFY(!opened.expected.isEmpty());

    MessageWatch watch;
    {
        testsupport::ClipboardTaker taker;
        // A confirmation would open inside the click, in the message box's own event loop.
        QTest::mouseClick(opened.copyButton, Qt::LeftButton);
        QCOMPARE(watch.messages, QStringList());
        QCOMPARE(QGuiApplication::clipboard()->text(), testsupport::otherOwnersText);
        QVERIFY(opened.window);
        QVERIFY(opened.window->isLoaded());
        QVERIFY(opened.window->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), opened.window.data());
    }

    QTest::mouseClick(opened.copyButton, Qt::LeftButton);
    QCOMPARE(watch.messages, confirmations);
    QCOMPARE(QGuiApplication::clipboard()->text(), opened.expected);
    QVERIFY(opened.window->isLoaded());
    opened.window->unload();
    QTRY_VERIFY(opened.window.isNull());
}

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
