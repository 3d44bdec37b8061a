#include "clipboard.h"
#include "collation.h"
#include "colours.h"
#include "fonts.h"
#include "form.h"
#include "widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<std::u16string_view, 4> fruit{u"Zitrone", u"apfel", u"Äpfelmus", u"birne"};

constexpr std::array controls{
    ui::Control{.name = u"list",
                .kind = ui::Kind::ListBox,
                .left = 150,
                .top = 150,
                .width = 1500,
                .height = 1500,
                .tabIndex = 0,
                .flags = ui::Sorted,
                .items = fruit},
    ui::Control{.name = u"ok",
                .kind = ui::Kind::PushButton,
                .left = 1800,
                .top = 150,
                .width = 1200,
                .height = 375,
                .text = u"&OK",
                .tabIndex = 1},
    ui::Control{.name = u"caption", .left = 1800, .top = 750, .text = u"Titel", .flags = ui::AutoSize},
    ui::Control{.name = u"tick", .kind = ui::Kind::Timer, .interval = 10},
};

constexpr ui::Window plainWindow{
    .name = u"probe", .caption = u"Probe", .clientWidth = 4500, .clientHeight = 3000, .controls = controls};
constexpr ui::Window previewWindow{.name = u"probe",
                                   .caption = u"Probe",
                                   .clientWidth = 4500,
                                   .clientHeight = 3000,
                                   .keyPreview = true,
                                   .controls = controls};

// Records what the toolkit calls, in order.
class Probe : public ui::Form
{
public:
    explicit Probe(const ui::Window &description = plainWindow)
        : ui::Form(description)
    {}
    QStringList calls;
    QString keys;
    std::function<void()> onLoad;

protected:
    void load() override
    {
        calls << (isVisible() ? u"load while visible"_s : u"load"_s);
        if (onLoad)
            onLoad();
    }
    void keyPreview(QChar character) override { keys += character; }
};

} // namespace

class TestToolkit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ui::registerFonts(); }
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    void collation_data();
    void collation();
    void sortedListKeepsOrderWhateverTheInsertionOrder();
    void loadRunsBeforeDisplayAndEveryOpeningLoadsAfresh();
    void modalShowWaitsUntilUnloaded();
    void closeBoxUnloads();
    void programEndsOnlyWhenNoWindowIsLoadedAfterTheHandler();
    void clearingTheSelectionIsNoPick();
    void keyboardReachesTheFirstRow();
    void keyPreviewSeesOnlyCharacters_data();
    void keyPreviewSeesOnlyCharacters();
    void escapeClosesOnlyThroughACancelButton();
    void failingHandlerEndsQuietly();
    void clipboardKeepsCrLf();
    void coloursAndFonts();
    void controlLookupFailsLoudly();
    void graphicalButtonEndsInItsDarkEdge();
    void tabColumnsListScrollsToItsWidestEntry();
};

void TestToolkit::collation_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("case ignored") << u"absolute Atommasse"_s << u"Aktivierungsenergie"_s;
    QTest::newRow("lower case start among capitals") << u"Atome"_s << u"Autoprotolyse"_s;
    QTest::newRow("blank before letters") << u"chemische Verbindung"_s << u"chemisches Gleichgewicht"_s;
    QTest::newRow("umlaut as base letter") << u"Puffersysteme"_s << u"Überspannung"_s;
    QTest::newRow("umlaut before next letter") << u"Überspannung"_s << u"Verbrennung"_s;
    QTest::newRow("prefix first") << u"Metall"_s << u"Metallbindung"_s;
    QTest::newRow("sharp s as ss") << u"Masse"_s << u"Maßeinheit"_s;
    QTest::newRow("digits before letters") << u"2-Brompropan"_s << u"Aminobenzol"_s;
    QTest::newRow("brackets before digits") << u"(NH4)2SO4"_s << u"1,2-Dibromethan"_s;
    QTest::newRow("Zn after a") << u"a"_s << u"Zn"_s;
    QTest::newRow("digits compare one by one") << u"C12H22O11"_s << u"C2H6"_s;
    QTest::newRow("lower case first on a tie") << u"bor"_s << u"Bor"_s;
    QTest::newRow("base letter first on a tie") << u"Apfel"_s << u"Äpfel"_s;
}

void TestToolkit::collation()
{
    // The order is strict and the same read either way round.
    QFETCH(QString, before);
    QFETCH(QString, after);
    QVERIFY(ui::collatesBefore(before, after));
    QVERIFY(!ui::collatesBefore(after, before));
    QVERIFY(!ui::collatesBefore(before, before));
}

void TestToolkit::sortedListKeepsOrderWhateverTheInsertionOrder()
{
    // Items appended in any order show alphabetically, ignoring case, umlaut as base letter.
    ui::ListBox list;
    list.setSorted(true);
    for (const QString &item : {u"Zitrone"_s, u"apfel"_s, u"Äpfelmus"_s, u"birne"_s, u"Apfel"_s})
        list.addItem(item);
    QStringList shown;
    for (int i = 0; i < list.count(); ++i)
        shown << list.item(i)->text();
    QCOMPARE(shown, (QStringList{u"apfel"_s, u"Apfel"_s, u"Äpfelmus"_s, u"birne"_s, u"Zitrone"_s}));
}

void TestToolkit::loadRunsBeforeDisplayAndEveryOpeningLoadsAfresh()
{
    // The controls hold the description's values when the load handler runs, the window shows only after it,
    // and a window opened again after an unload has lost everything the previous one was given.
    QString captionAtLoad;
    auto *first = new Probe;
    first->onLoad = [&] {
        captionAtLoad = first->control<ui::Label>(u"caption")->caption();
    };
    QCOMPARE(first->calls, QStringList());
    first->open();
    QCOMPARE(first->calls, QStringList{u"load"_s});
    QCOMPARE(captionAtLoad, u"Titel"_s);
    QVERIFY(first->isVisible());
    QCOMPARE(ui::Form::loadedCount(), 1);
    first->control<ui::Label>(u"caption")->setCaption(u"geändert"_s);
    QPointer<Probe> gone(first);
    first->unload();
    QCOMPARE(ui::Form::loadedCount(), 0);
    QTRY_VERIFY(gone.isNull());

    auto *second = new Probe;
    second->onLoad = [&] {
        captionAtLoad = second->control<ui::Label>(u"caption")->caption();
    };
    second->open();
    QCOMPARE(second->calls, QStringList{u"load"_s});
    QCOMPARE(captionAtLoad, u"Titel"_s);
    second->unload();
}

void TestToolkit::modalShowWaitsUntilUnloaded()
{
    // showModal returns only once the window has been unloaded, and the window is application-modal.
    auto *probe = new Probe;
    QPointer<Probe> watch(probe);
    bool wasModal = false;
    QTimer::singleShot(0, this, [&] {
        wasModal = watch && watch->isModal() && watch->isVisible();
        watch->control<QPushButton>(u"ok")->setFocus();
        watch->unload();
    });
    probe->showModal();
    QVERIFY(wasModal);
    QCOMPARE(ui::Form::loadedCount(), 0);
}

void TestToolkit::closeBoxUnloads()
{
    auto *probe = new Probe;
    QPointer<Probe> watch(probe);
    probe->open();
    QVERIFY(probe->close());
    QVERIFY(!probe->isLoaded());
    QCOMPARE(ui::Form::loadedCount(), 0);
    QTRY_VERIFY(watch.isNull());
}

void TestToolkit::programEndsOnlyWhenNoWindowIsLoadedAfterTheHandler()
{
    // Unloading one window and showing another inside one handler keeps the program running; unloading the
    // last one ends it once the handler has returned.
    ui::Form::setEndProgramWhenNoWindowLoaded(true);
    auto *first = new Probe;
    first->open();
    Probe *second = nullptr;
    QTimer::singleShot(0, this, [&] {
        first->unload();
        second = new Probe;
        second->showModeless();
    });
    QTimer::singleShot(50, this, [&] { second->unload(); });
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(second != nullptr);
    QVERIFY(clock.elapsed() >= 45);
    ui::Form::setEndProgramWhenNoWindowLoaded(false);
}

void TestToolkit::clearingTheSelectionIsNoPick()
{
    ui::ListBox list;
    list.addItem(u"eins"_s);
    list.addItem(u"zwei"_s);
    QSignalSpy picks(&list, &ui::ListBox::picked);
    list.setCurrentRow(1); // as a click would
    QCOMPARE(picks.count(), 1);
    QCOMPARE(list.selectedText(), u"zwei"_s);
    list.clearPick();
    QCOMPARE(picks.count(), 1);
    QCOMPARE(list.selectedText(), QString());
}

void TestToolkit::keyboardReachesTheFirstRow()
{
    // A list that gets the focus with nothing selected selects its first row on Down, and on Home.
    auto *probe = new Probe;
    probe->open();
    QVERIFY(QTest::qWaitForWindowActive(probe));
    auto *list = probe->control<ui::ListBox>(u"list");
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QSignalSpy picks(list, &ui::ListBox::picked);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->selectedText(), u"apfel"_s);
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->selectedText(), u"Zitrone"_s);
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->selectedText(), u"apfel"_s);
    QCOMPARE(picks.count(), 3);
    list->clearPick();
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->selectedText(), u"apfel"_s);
    probe->unload();
}

void TestToolkit::keyPreviewSeesOnlyCharacters_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("seen");
    QTest::newRow("letter") << int(Qt::Key_A) << u"a"_s;
    QTest::newRow("space") << int(Qt::Key_Space) << u" "_s;
    QTest::newRow("enter") << int(Qt::Key_Return) << u"\r"_s;
    QTest::newRow("escape") << int(Qt::Key_Escape) << u"\x1b"_s;
    QTest::newRow("shift") << int(Qt::Key_Shift) << QString();
    QTest::newRow("arrow") << int(Qt::Key_Left) << QString();
    QTest::newRow("function key") << int(Qt::Key_F5) << QString();
}

void TestToolkit::keyPreviewSeesOnlyCharacters()
{
    QFETCH(int, key);
    QFETCH(QString, seen);
    auto *probe = new Probe(previewWindow);
    probe->open();
    QVERIFY(QTest::qWaitForWindowActive(probe));
    QTest::keyClick(probe->control<ui::ListBox>(u"list"), Qt::Key(key));
    QCOMPARE(probe->keys, seen);
    probe->unload();
}

void TestToolkit::escapeClosesOnlyThroughACancelButton()
{
    // A window without a cancel button stays open on Escape.
    auto *probe = new Probe;
    probe->open();
    QVERIFY(QTest::qWaitForWindowActive(probe));
    QTest::keyClick(probe->control<ui::ListBox>(u"list"), Qt::Key_Escape);
    QTest::keyClick(probe, Qt::Key_Escape);
    QVERIFY(probe->isLoaded());
    QVERIFY(probe->isVisible());
    probe->unload();
}

void TestToolkit::failingHandlerEndsQuietly()
{
    // A handler that fails ends; the window stays as it was and the program goes on.
    auto *probe = new Probe;
    probe->onLoad = [] {
        throw std::runtime_error("load failed");
    };
    QPointer<Probe> watch(probe);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, probe->showModal());
    QVERIFY(!watch || !watch->isLoaded());
    QCOMPARE(ui::Form::loadedCount(), 0);
}

void TestToolkit::clipboardKeepsCrLf()
{
    const QString text = u"Zeile 1\r\nZeile 2\r\n\r\n"_s;
    QVERIFY(ui::putOnClipboard(text));
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

void TestToolkit::coloursAndFonts()
{
    QCOMPARE(ui::decodeColour(0x00D5CCC4), QColor(196, 204, 213));
    QCOMPARE(ui::decodeColour(0x000000FF), QColor(255, 0, 0));
    QCOMPARE(ui::decodeColour(0x80000005), QApplication::palette().color(QPalette::Base));
    // Every face the windows name resolves to a bundled Liberation face.
    for (const auto face : {u"MS Sans Serif", u"Arial", u"Tahoma"})
        QCOMPARE(QFontInfo(ui::fontFor({.face = face, .points = 12})).family(), u"Liberation Sans"_s);
    QCOMPARE(QFontInfo(ui::fontFor({.face = u"Times New Roman", .points = 12, .bold = true})).family(),
             u"Liberation Serif"_s);
}

void TestToolkit::controlLookupFailsLoudly()
{
    Probe probe;
    QVERIFY(probe.control<QPushButton>(u"ok"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, probe.control<QPushButton>(u"okay"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, probe.control<QPushButton>(u"list"));
}

void TestToolkit::graphicalButtonEndsInItsDarkEdge()
{
    // The bevel of a graphical button fills it to its last pixel: the last column and the last row are black,
    // dark grey lies inside them, white along the top and left; no strip of the button's colour lies outside.
    ui::Button button(u"Li"_s);
    button.setGraphical(true);
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, QColor(151, 39, 252));
    button.setPalette(palette);
    button.resize(33, 33);
    const QImage image = button.grab().toImage();
    QCOMPARE(image.size(), QSize(33, 33));
    for (int i = 0; i < 33; ++i) {
        QCOMPARE(image.pixelColor(32, i), QColor(Qt::black));
        QCOMPARE(image.pixelColor(i, 32), QColor(Qt::black));
    }
    for (int i = 1; i < 32; ++i) {
        QCOMPARE(image.pixelColor(31, i), QColor(128, 128, 128));
        QCOMPARE(image.pixelColor(i, 31), QColor(128, 128, 128));
    }
    for (int i = 0; i < 32; ++i) {
        QCOMPARE(image.pixelColor(0, i), QColor(Qt::white));
        QCOMPARE(image.pixelColor(i, 0), QColor(Qt::white));
    }
    QCOMPARE(image.pixelColor(2, 2), QColor(151, 39, 252));
}

void TestToolkit::tabColumnsListScrollsToItsWidestEntry()
{
    // A list with tab columns scrolls sideways as far as its widest entry reaches, wherever that entry stands.
    ui::ListBox list;
    list.setTabColumns(true);
    list.addItem(u"R\t17\tSelbstentzündlich an der Luft"_s);
    list.addItem(u"R\t18\tBei Gebrauch Bildung explosionsfähiger/leichtentzündlicher Dampf-Luftgemische möglich"_s);
    list.addItem(u"R\t19\tKann explosionsfähige Peroxide bilden"_s);
    list.addItem(u"R\t20\tGesundheitsschädlich beim Einatmen"_s);
    list.resize(400, 120);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QTRY_VERIFY(list.horizontalScrollBar()->isVisible());
    // Scrolled to the end, the widest entry's last letter stands at the right edge, short of it by no more
    // than the item's margin: the entry is measured by the tab stops it is drawn with.
    list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum());
    const QRect row = list.visualItemRect(list.item(1)) & list.viewport()->rect();
    const QImage image = list.viewport()->grab(row).toImage();
    const QRgb background = image.pixel(image.width() - 1, 0);
    int rightmost = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = rightmost + 1; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                rightmost = x;
        }
    }
    QCOMPARE_GE(rightmost, image.width() - 10);
}

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
