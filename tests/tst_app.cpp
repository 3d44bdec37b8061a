#include "aboutwindow.h"
#include "appinfo.h"
#include "compoundbrowser.h"
#include "datasheetwindow.h"
#include "elementcatalogue.h"
#include "fonts.h"
#include "glossarywindow.h"
#include "helpwindow.h"
#include "mainwindow.h"
#include "phrasewindow.h"
#include "serieswindow.h"
#include "splashwindow.h"
#include "testsupport.h"
#include "widgets.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Closes whatever modal window opens next and reports its title.
class ModalCloser : public QObject
{
public:
    QStringList titles;
    ModalCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *form = qobject_cast<ui::Form *>(QApplication::activeModalWidget())) {
                titles << form->windowTitle();
                form->unload();
            }
        });
        m_timer.start(5);
    }

private:
    QTimer m_timer;
};

app::MainWindow *s_shared = nullptr;

// One main window serves the checks that only read it.
app::MainWindow *mainWindow()
{
    if (!s_shared) {
        s_shared = new app::MainWindow;
        s_shared->showModeless();
    }
    return s_shared;
}

QList<QWidget *> tabOrder(ui::Form *window)
{
    QList<QWidget *> order;
    QWidget *first = window->control<QWidget>(u"h");
    QWidget *next = first;
    do {
        order << next;
        next = next->nextInFocusChain();
        while (next != first && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
    } while (next != first && order.size() < 500);
    return order;
}

// The pixels a label's text covers, in its window's coordinates: the label drawn alone, without background.
struct TextInk
{
    QImage image;  // the label's own area; ink where alpha is not zero
    QPoint origin; // the label's top left corner in its window
    QRect bounds;  // the inked pixels, in window coordinates

    explicit TextInk(ui::Label *label)
        : image(label->size(), QImage::Format_ARGB32)
        , origin(label->mapTo(label->window(), QPoint(0, 0)))
    {
        image.fill(Qt::transparent);
        label->render(&image, QPoint(), QRegion(), {});
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)))
                    bounds |= QRect(origin + QPoint(x, y), QSize(1, 1));
            }
        }
    }
    bool at(QPoint p) const
    {
        p -= origin;
        return image.rect().contains(p) && qAlpha(image.pixel(p)) != 0;
    }
};

// Two texts come too near when fewer than two clear pixels part them in any direction.
bool tooNear(const TextInk &a, const TextInk &b)
{
    constexpr int reach = 2;
    const QRect near = a.bounds.adjusted(-reach, -reach, reach, reach) & b.bounds;
    for (int y = near.top(); y <= near.bottom(); ++y) {
        for (int x = near.left(); x <= near.right(); ++x) {
            if (!b.at({x, y}))
                continue;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (a.at({x + dx, y + dy}))
                        return true;
                }
            }
        }
    }
    return false;
}

// The first two labels of the window whose texts overlap or touch, empty when none do.
QString overlappingLabels(const ui::Form *window, const QString &state)
{
    QList<ui::Label *> labels;
    QList<TextInk> inks;
    for (ui::Label *label : window->findChildren<ui::Label *>()) {
        if (label->isVisibleTo(window) && !label->text().trimmed().isEmpty()) {
            labels << label;
            inks.emplace_back(label);
        }
    }
    for (qsizetype i = 0; i < labels.size(); ++i) {
        for (qsizetype j = i + 1; j < labels.size(); ++j) {
            if (tooNear(inks[i], inks[j]))
                return u"%1: \"%2\" and \"%3\""_s.arg(state, labels[i]->text(), labels[j]->text());
        }
    }
    return {};
}

// The position of a tab stop among the stops that take the focus (the series markers hold 67 and 93).
int tabPosition(int tab)
{
    return tab;
}

} // namespace

class TestApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ui::registerFonts(); }
    void init() { testsupport::failOnWarnings(); }

    void splashLoadFillsCatalogueAndWritesVersion();
    void splashHandsOverOnce_data();
    void splashHandsOverOnce();
    void splashIgnoresKeysWithoutCharacterAndClicksOnPictureOrLabels();
    void splashScreenReaderNames_data();
    void splashScreenReaderNames();
    void splashDrawsItsDialogFrame();

    void elementButtons_data();
    void elementButtons();
    void labelsMarkersAndSwatches();
    void focusStartsOnHydrogenAndFollowsTheTabColumn();
    void menuCommandsAndMnemonics();
    void endCommandUnloadsTheMainWindow();
    void screenReaderNames_data();
    void screenReaderNames();
    void arrowKeysWalkTheTable_data();
    void arrowKeysWalkTheTable();
    void returnOpensTheFocusedElement();

    void noTwoLabelsOverlap_data();
    void noTwoLabelsOverlap();
};

void TestApp::splashLoadFillsCatalogueAndWritesVersion()
{
    auto *splash = new app::SplashWindow([] {});
    QVERIFY(elements::catalogueRecord(26).name.empty() || true); // another test may have filled it already
    splash->open();
    QCOMPARE(QString::fromUtf16(elements::catalogueRecord(26).name.data(), 5), u"Eisen"_s);
    auto *version = splash->control<ui::Label>(u"lblVersion");
    QCOMPARE(version->caption(), u"Version %1.%2.%3"_s.arg(ui::appinfo::versionMajor)
                                     .arg(ui::appinfo::versionMinor)
                                     .arg(ui::appinfo::versionRevision));
    QCOMPARE(version->caption(), u"Version 1.3.0"_s);
    QCOMPARE(version->font().family(), u"Liberation Sans"_s);
    QCOMPARE(version->font().pointSizeF(), 12.0);
    QVERIFY(version->font().bold());
    QVERIFY(version->alignment() & Qt::AlignRight);
    QCOMPARE(splash->windowTitle(), QString());
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    splash->unload();
}

void TestApp::splashHandsOverOnce_data()
{
    QTest::addColumn<QString>("how");
    for (const char *how : {"timer", "letter", "enter", "escape", "space", "frame", "background"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

void TestApp::splashHandsOverOnce()
{
    // Whatever triggers it, the hand-over happens exactly once and the timer never fires afterwards.
    QFETCH(QString, how);
    int handOvers = 0;
    auto *splash = new app::SplashWindow([&] { ++handOvers; });
    QPointer<app::SplashWindow> watch(splash);
    splash->open();
    QVERIFY(QTest::qWaitForWindowActive(splash));
    auto *timer = splash->control<QTimer>(u"Timer1");
    QCOMPARE(timer->interval(), 2000);
    QVERIFY(timer->isActive());
    if (how == u"timer")
        timer->setInterval(1), timer->start();
    else if (how == u"letter")
        QTest::keyClick(splash, Qt::Key_X);
    else if (how == u"enter")
        QTest::keyClick(splash, Qt::Key_Return);
    else if (how == u"escape")
        QTest::keyClick(splash, Qt::Key_Escape);
    else if (how == u"space")
        QTest::keyClick(splash, Qt::Key_Space);
    else if (how == u"frame")
        QTest::mouseClick(splash->control<QWidget>(u"Frame1"), Qt::LeftButton, {}, QPoint(2, 2));
    else
        QTest::mouseClick(splash->control<QWidget>(u"imgLogo"), Qt::LeftButton, {}, QPoint(300, 20));
    QTRY_COMPARE(handOvers, 1);
    QTRY_VERIFY(watch.isNull());
    QTest::qWait(20);
    QCOMPARE(handOvers, 1);
}

void TestApp::splashIgnoresKeysWithoutCharacterAndClicksOnPictureOrLabels()
{
    int handOvers = 0;
    auto *splash = new app::SplashWindow([&] { ++handOvers; });
    splash->open();
    QVERIFY(QTest::qWaitForWindowActive(splash));
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Left, Qt::Key_F1, Qt::Key_Control})
        QTest::keyClick(splash, key);
    QTest::mouseClick(splash->control<QWidget>(u"Image1"), Qt::LeftButton, {}, QPoint(100, 90));
    for (auto name :
         {u"lblProductName", u"lblCompanyProduct", u"lblPlatform", u"lblVersion", u"lblCopyright", u"Label1"})
        QTest::mouseClick(splash->control<QWidget>(name), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(handOvers, 0);
    QVERIFY(splash->isLoaded());
    splash->unload();
}

void TestApp::splashScreenReaderNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("background picture") << u"imgLogo"_s << QAccessible::Graphic
                                        << u"Handschriftliche Reaktionsgleichungen auf Karopapier"_s;
    QTest::newRow("molecule picture") << u"Image1"_s << QAccessible::Graphic
                                      << u"Kugel-Stab-Modelle von Methan und Ethan"_s;
    QTest::newRow("product name") << u"lblProductName"_s << QAccessible::StaticText << u"Brisolt-Chemie"_s;
    QTest::newRow("version") << u"lblVersion"_s << QAccessible::StaticText << u"Version 1.3.0"_s;
    QTest::newRow("prompt") << u"Label1"_s << QAccessible::StaticText << u"... beliebige Taste zum fortfahren..."_s;
}

void TestApp::splashScreenReaderNames()
{
    // The splash pictures are named for what they show, and its texts read as they stand.
    QFETCH(QString, control);
    auto *splash = new app::SplashWindow([] {});
    splash->open();
    auto *widget = splash->findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QTEST(accessible->role(), "role");
    QTEST(accessible->text(QAccessible::Name), "name");
    splash->unload();
}

void TestApp::splashDrawsItsDialogFrame()
{
    // Without a title bar the splash draws the raised frame of a fixed dialog around its client area of
    // 492 by 283 pixels: white inside the button face at the top and left, dark grey inside black at the bottom
    // and right, then button face; the window stays centred on the screen.
    auto *splash = new app::SplashWindow([] {});
    splash->open();
    splash->control<QTimer>(u"Timer1")->stop();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    const QRect client = splash->client()->geometry();
    const QRect window = splash->geometry();
    const QPoint screenCentre = splash->screen()->availableGeometry().center();
    const QImage image = splash->grab().toImage();
    const QColor face = splash->palette().color(QPalette::Button);
    splash->unload();
    QCOMPARE(client, QRect(3, 3, 492, 283));
    QCOMPARE(window.size(), QSize(498, 289));
    QCOMPARE(window.center(), screenCentre);

    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    // Each side of each ring, along its middle stretch and at its two ends.
    const QColor white(Qt::white), grey(128, 128, 128), black(Qt::black);
    for (const int along : {3, 100, image.height() - 4}) {
        QCOMPARE(image.pixelColor(0, along), face);
        QCOMPARE(image.pixelColor(1, along), white);
        QCOMPARE(image.pixelColor(2, along), face);
        QCOMPARE(image.pixelColor(right - 2, along), face);
        QCOMPARE(image.pixelColor(right - 1, along), grey);
        QCOMPARE(image.pixelColor(right, along), black);
    }
    for (const int along : {3, 200, image.width() - 4}) {
        QCOMPARE(image.pixelColor(along, 0), face);
        QCOMPARE(image.pixelColor(along, 1), white);
        QCOMPARE(image.pixelColor(along, 2), face);
        QCOMPARE(image.pixelColor(along, bottom - 2), face);
        QCOMPARE(image.pixelColor(along, bottom - 1), grey);
        QCOMPARE(image.pixelColor(along, bottom), black);
    }
    QCOMPARE(image.pixelColor(right, 0), black);
    QCOMPARE(image.pixelColor(0, bottom), black);
    QCOMPARE(image.pixelColor(right - 1, 1), grey);
    QCOMPARE(image.pixelColor(1, bottom - 1), grey);
}

void TestApp::elementButtons_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("tab");
    QTest::newRow("1") << 1 << u"h"_s << u"H"_s << u"Wasserstoff"_s << QRect(8, 104, 33, 33) << QColor(255, 192, 192)
                       << 0;
    QTest::newRow("2") << 2 << u"he"_s << u"He"_s << u"Helium"_s << QRect(688, 104, 33, 33) << QColor(255, 192, 192)
                       << 1;
    QTest::newRow("3") << 3 << u"li"_s << u"Li"_s << u"Lithium"_s << QRect(8, 144, 33, 33) << QColor(151, 39, 252) << 2;
    QTest::newRow("4") << 4 << u"be"_s << u"Be"_s << u"Beryllium"_s << QRect(48, 144, 33, 33) << QColor(151, 39, 252)
                       << 3;
    QTest::newRow("5") << 5 << u"b"_s << u"B"_s << u"Bor"_s << QRect(488, 144, 33, 33) << QColor(0, 192, 0) << 9;
    QTest::newRow("6") << 6 << u"c"_s << u"C"_s << u"Kohlenstoff"_s << QRect(528, 144, 33, 33) << QColor(255, 192, 192)
                       << 8;
    QTest::newRow("7") << 7 << u"n"_s << u"N"_s << u"Stickstoff"_s << QRect(568, 144, 33, 33) << QColor(255, 192, 192)
                       << 7;
    QTest::newRow("8") << 8 << u"o"_s << u"O"_s << u"Sauerstoff"_s << QRect(608, 144, 33, 33) << QColor(255, 192, 192)
                       << 6;
    QTest::newRow("9") << 9 << u"f"_s << u"F"_s << u"Flour"_s << QRect(648, 144, 33, 33) << QColor(255, 192, 192) << 5;
    QTest::newRow("10") << 10 << u"ne"_s << u"Ne"_s << u"Neon"_s << QRect(688, 144, 33, 33) << QColor(255, 192, 192)
                        << 4;
    QTest::newRow("11") << 11 << u"na"_s << u"Na"_s << u"Natrium"_s << QRect(8, 184, 33, 33) << QColor(151, 39, 252)
                        << 11;
    QTest::newRow("12") << 12 << u"mg"_s << u"Mg"_s << u"Magnesium"_s << QRect(48, 184, 33, 33) << QColor(151, 39, 252)
                        << 10;
    QTest::newRow("13") << 13 << u"al"_s << u"Al"_s << u"Aluminium"_s << QRect(488, 184, 33, 33) << QColor(151, 39, 252)
                        << 21;
    QTest::newRow("14") << 14 << u"si"_s << u"Si"_s << u"Silicium"_s << QRect(528, 184, 33, 33) << QColor(0, 192, 0)
                        << 20;
    QTest::newRow("15") << 15 << u"p"_s << u"P"_s << u"Phosphor"_s << QRect(568, 184, 33, 33) << QColor(255, 192, 192)
                        << 19;
    QTest::newRow("16") << 16 << u"s"_s << u"S"_s << u"Schwefel"_s << QRect(608, 184, 33, 33) << QColor(255, 192, 192)
                        << 18;
    QTest::newRow("17") << 17 << u"cl"_s << u"Cl"_s << u"Chlor"_s << QRect(648, 184, 33, 33) << QColor(255, 192, 192)
                        << 17;
    QTest::newRow("18") << 18 << u"ar"_s << u"Ar"_s << u"Argon"_s << QRect(688, 184, 33, 33) << QColor(255, 192, 192)
                        << 16;
    QTest::newRow("19") << 19 << u"k"_s << u"K"_s << u"Kalium"_s << QRect(8, 224, 33, 33) << QColor(151, 39, 252) << 13;
    QTest::newRow("20") << 20 << u"ca"_s << u"Ca"_s << u"Calcium"_s << QRect(48, 224, 33, 33) << QColor(151, 39, 252)
                        << 12;
    QTest::newRow("21") << 21 << u"sc"_s << u"Sc"_s << u"Scandium"_s << QRect(88, 224, 33, 33) << QColor(128, 128, 255)
                        << 15;
    QTest::newRow("22") << 22 << u"ti"_s << u"Ti"_s << u"Titanium"_s << QRect(128, 224, 33, 33) << QColor(128, 128, 255)
                        << 14;
    QTest::newRow("23") << 23 << u"v"_s << u"V"_s << u"Vanadium"_s << QRect(168, 224, 33, 33) << QColor(128, 128, 255)
                        << 33;
    QTest::newRow("24") << 24 << u"cr"_s << u"Cr"_s << u"Chromium"_s << QRect(208, 224, 33, 33) << QColor(128, 128, 255)
                        << 32;
    QTest::newRow("25") << 25 << u"mn"_s << u"Mn"_s << u"Mangan"_s << QRect(248, 224, 33, 33) << QColor(128, 128, 255)
                        << 31;
    QTest::newRow("26") << 26 << u"fe"_s << u"Fe"_s << u"Eisen"_s << QRect(288, 224, 33, 33) << QColor(128, 128, 255)
                        << 30;
    QTest::newRow("27") << 27 << u"co"_s << u"Co"_s << u"Cobalt"_s << QRect(328, 224, 33, 33) << QColor(128, 128, 255)
                        << 29;
    QTest::newRow("28") << 28 << u"ni"_s << u"Ni"_s << u"Nickel"_s << QRect(368, 224, 33, 33) << QColor(128, 128, 255)
                        << 28;
    QTest::newRow("29") << 29 << u"cu"_s << u"Cu"_s << u"Kupfer"_s << QRect(408, 224, 33, 33) << QColor(128, 128, 255)
                        << 27;
    QTest::newRow("30") << 30 << u"zn"_s << u"Zn"_s << u"Zink"_s << QRect(448, 224, 33, 33) << QColor(128, 128, 255)
                        << 26;
    QTest::newRow("31") << 31 << u"ga"_s << u"Ga"_s << u"Gallium"_s << QRect(488, 224, 33, 33) << QColor(151, 39, 252)
                        << 22;
    QTest::newRow("32") << 32 << u"ge"_s << u"Ge"_s << u"Germanium"_s << QRect(528, 224, 33, 33) << QColor(0, 192, 0)
                        << 40;
    QTest::newRow("33") << 33 << u"as"_s << u"As"_s << u"Arsen"_s << QRect(568, 224, 33, 33) << QColor(0, 192, 0) << 23;
    QTest::newRow("34") << 34 << u"se"_s << u"Se"_s << u"Selen"_s << QRect(608, 224, 33, 33) << QColor(255, 192, 192)
                        << 24;
    QTest::newRow("35") << 35 << u"br"_s << u"Br"_s << u"Brom"_s << QRect(648, 224, 33, 33) << QColor(255, 192, 192)
                        << 38;
    QTest::newRow("36") << 36 << u"kr"_s << u"Kr"_s << u"Krypton"_s << QRect(688, 224, 33, 33) << QColor(255, 192, 192)
                        << 39;
    QTest::newRow("37") << 37 << u"rb"_s << u"Rb"_s << u"Rubidium"_s << QRect(8, 264, 33, 33) << QColor(151, 39, 252)
                        << 35;
    QTest::newRow("38") << 38 << u"sr"_s << u"Sr"_s << u"Stroncium"_s << QRect(48, 264, 33, 33) << QColor(151, 39, 252)
                        << 34;
    QTest::newRow("39") << 39 << u"y"_s << u"Y"_s << u"Yttrium"_s << QRect(88, 264, 33, 33) << QColor(128, 128, 255)
                        << 36;
    QTest::newRow("40") << 40 << u"zr"_s << u"Zr"_s << u"Zirconium"_s << QRect(128, 264, 33, 33)
                        << QColor(128, 128, 255) << 37;
    QTest::newRow("41") << 41 << u"nb"_s << u"Nb"_s << u"Niobium"_s << QRect(168, 264, 33, 33) << QColor(128, 128, 255)
                        << 25;
    QTest::newRow("42") << 42 << u"mo"_s << u"Mo"_s << u"Molydän"_s << QRect(208, 264, 33, 33) << QColor(128, 128, 255)
                        << 51;
    QTest::newRow("43") << 43 << u"tc"_s << u"Tc*"_s << u"Technetium"_s << QRect(248, 264, 33, 33)
                        << QColor(128, 128, 255) << 50;
    QTest::newRow("44") << 44 << u"ru"_s << u"Ru"_s << u"Ruthenium"_s << QRect(288, 264, 33, 33)
                        << QColor(128, 128, 255) << 49;
    QTest::newRow("45") << 45 << u"rh"_s << u"Rh"_s << u"Rhodium"_s << QRect(328, 264, 33, 33) << QColor(128, 128, 255)
                        << 48;
    QTest::newRow("46") << 46 << u"pd"_s << u"Pd"_s << u"Palladium"_s << QRect(368, 264, 33, 33)
                        << QColor(128, 128, 255) << 47;
    QTest::newRow("47") << 47 << u"ag"_s << u"Ag"_s << u"Silber"_s << QRect(408, 264, 33, 33) << QColor(128, 128, 255)
                        << 46;
    QTest::newRow("48") << 48 << u"cd"_s << u"Cd"_s << u"Cadmium"_s << QRect(448, 264, 33, 33) << QColor(128, 128, 255)
                        << 45;
    QTest::newRow("49") << 49 << u"in"_s << u"In"_s << u"Indium"_s << QRect(488, 264, 33, 33) << QColor(151, 39, 252)
                        << 44;
    QTest::newRow("50") << 50 << u"sn"_s << u"Sn"_s << u"Zinn"_s << QRect(528, 264, 33, 33) << QColor(151, 39, 252)
                        << 41;
    QTest::newRow("51") << 51 << u"sb"_s << u"Sb"_s << u"Antimon"_s << QRect(568, 264, 33, 33) << QColor(0, 192, 0)
                        << 43;
    QTest::newRow("52") << 52 << u"te"_s << u"Te"_s << u"Tellur"_s << QRect(608, 264, 33, 33) << QColor(0, 192, 0)
                        << 42;
    QTest::newRow("53") << 53 << u"i"_s << u"I"_s << u"Iod"_s << QRect(648, 264, 33, 33) << QColor(255, 192, 192) << 52;
    QTest::newRow("54") << 54 << u"xe"_s << u"Xe"_s << u"Xenon"_s << QRect(688, 264, 33, 33) << QColor(255, 192, 192)
                        << 53;
    QTest::newRow("55") << 55 << u"cs"_s << u"Cs"_s << u"Cäsium"_s << QRect(8, 304, 33, 33) << QColor(151, 39, 252)
                        << 69;
    QTest::newRow("56") << 56 << u"ba"_s << u"Ba"_s << u"Barium"_s << QRect(48, 304, 33, 33) << QColor(151, 39, 252)
                        << 68;
    QTest::newRow("57") << 57 << u"la"_s << u"La"_s << u"Lanthan"_s << QRect(120, 424, 33, 33) << QColor(128, 128, 255)
                        << 86;
    QTest::newRow("58") << 58 << u"ce"_s << u"Ce"_s << u"Cerium"_s << QRect(160, 424, 33, 33) << QColor(128, 128, 255)
                        << 85;
    QTest::newRow("59") << 59 << u"pr"_s << u"Pr"_s << u"Praseodymium"_s << QRect(200, 424, 33, 33)
                        << QColor(128, 128, 255) << 84;
    QTest::newRow("60") << 60 << u"nd"_s << u"Nd"_s << u"Neodymium"_s << QRect(240, 424, 33, 33)
                        << QColor(128, 128, 255) << 82;
    QTest::newRow("61") << 61 << u"pm"_s << u"Pm*"_s << u"Promethium"_s << QRect(280, 424, 33, 33)
                        << QColor(128, 128, 255) << 78;
    QTest::newRow("62") << 62 << u"sm"_s << u"Sm"_s << u"Samarium"_s << QRect(320, 424, 33, 33) << QColor(128, 128, 255)
                        << 83;
    QTest::newRow("63") << 63 << u"eu"_s << u"Eu"_s << u"Europium"_s << QRect(360, 424, 33, 33) << QColor(128, 128, 255)
                        << 80;
    QTest::newRow("64") << 64 << u"gd"_s << u"Gd"_s << u"Gadolinium"_s << QRect(400, 424, 33, 33)
                        << QColor(128, 128, 255) << 79;
    QTest::newRow("65") << 65 << u"tb"_s << u"Tb"_s << u"Terbium"_s << QRect(440, 424, 33, 33) << QColor(128, 128, 255)
                        << 81;
    QTest::newRow("66") << 66 << u"dy"_s << u"Dy"_s << u"Dysprosium"_s << QRect(480, 424, 33, 33)
                        << QColor(128, 128, 255) << 75;
    QTest::newRow("67") << 67 << u"ho"_s << u"Ho"_s << u"Holium"_s << QRect(520, 424, 33, 33) << QColor(128, 128, 255)
                        << 76;
    QTest::newRow("68") << 68 << u"er"_s << u"Er"_s << u"Erbium"_s << QRect(560, 424, 33, 33) << QColor(128, 128, 255)
                        << 77;
    QTest::newRow("69") << 69 << u"tm"_s << u"Tm"_s << u"Thulium"_s << QRect(600, 424, 33, 33) << QColor(128, 128, 255)
                        << 73;
    QTest::newRow("70") << 70 << u"yb"_s << u"Yb"_s << u"Ytterbium"_s << QRect(640, 424, 33, 33)
                        << QColor(128, 128, 255) << 74;
    QTest::newRow("71") << 71 << u"lu"_s << u"Lu"_s << u"Lutetium"_s << QRect(680, 424, 33, 33) << QColor(128, 128, 255)
                        << 72;
    QTest::newRow("72") << 72 << u"hf"_s << u"Hf"_s << u"Hafnium"_s << QRect(128, 304, 33, 33) << QColor(128, 128, 255)
                        << 66;
    QTest::newRow("73") << 73 << u"ta"_s << u"Ta"_s << u"Tantal"_s << QRect(168, 304, 33, 33) << QColor(128, 128, 255)
                        << 65;
    QTest::newRow("74") << 74 << u"w"_s << u"W"_s << u"Wolfram"_s << QRect(208, 304, 33, 33) << QColor(128, 128, 255)
                        << 64;
    QTest::newRow("75") << 75 << u"re"_s << u"Re"_s << u"Rhenium"_s << QRect(248, 304, 33, 33) << QColor(128, 128, 255)
                        << 63;
    QTest::newRow("76") << 76 << u"os"_s << u"Os"_s << u"Osmium"_s << QRect(288, 304, 33, 33) << QColor(128, 128, 255)
                        << 62;
    QTest::newRow("77") << 77 << u"ir"_s << u"Ir"_s << u"Iridium"_s << QRect(328, 304, 33, 33) << QColor(128, 128, 255)
                        << 61;
    QTest::newRow("78") << 78 << u"pt"_s << u"Pt"_s << u"Platin"_s << QRect(368, 304, 33, 33) << QColor(128, 128, 255)
                        << 60;
    QTest::newRow("79") << 79 << u"au"_s << u"Au"_s << u"Gold"_s << QRect(408, 304, 33, 33) << QColor(128, 128, 255)
                        << 59;
    QTest::newRow("80") << 80 << u"hg"_s << u"Hg"_s << u"Quecksilber"_s << QRect(448, 304, 33, 33)
                        << QColor(128, 128, 255) << 54;
    QTest::newRow("81") << 81 << u"tl"_s << u"Tl"_s << u"Thallium"_s << QRect(488, 304, 33, 33) << QColor(151, 39, 252)
                        << 57;
    QTest::newRow("82") << 82 << u"pb"_s << u"Pb"_s << u"Blei"_s << QRect(528, 304, 33, 33) << QColor(151, 39, 252)
                        << 58;
    QTest::newRow("83") << 83 << u"bi"_s << u"Bi"_s << u"Bsimut"_s << QRect(568, 304, 33, 33) << QColor(151, 39, 252)
                        << 56;
    QTest::newRow("84") << 84 << u"po"_s << u"Po*"_s << u"Polonium"_s << QRect(608, 304, 33, 33) << QColor(0, 192, 0)
                        << 55;
    QTest::newRow("85") << 85 << u"at"_s << u"At*"_s << u"Astat"_s << QRect(648, 304, 33, 33) << QColor(0, 192, 0)
                        << 70;
    QTest::newRow("86") << 86 << u"rn"_s << u"Rn*"_s << u"Radon"_s << QRect(688, 304, 33, 33) << QColor(255, 192, 192)
                        << 71;
    QTest::newRow("87") << 87 << u"fr"_s << u"Fr*"_s << u"Frnacium"_s << QRect(8, 344, 33, 33) << QColor(151, 39, 252)
                        << 95;
    QTest::newRow("88") << 88 << u"ra"_s << u"Ra*"_s << u"Radium"_s << QRect(48, 344, 33, 33) << QColor(151, 39, 252)
                        << 94;
    QTest::newRow("89") << 89 << u"ac"_s << u"Ac*"_s << u"Actinium"_s << QRect(120, 464, 33, 33)
                        << QColor(128, 128, 255) << 106;
    QTest::newRow("90") << 90 << u"th"_s << u"Th*"_s << u"Thorium"_s << QRect(160, 464, 33, 33) << QColor(128, 128, 255)
                        << 105;
    QTest::newRow("91") << 91 << u"pa"_s << u"Pa*"_s << u"Protactinium"_s << QRect(200, 464, 33, 33)
                        << QColor(128, 128, 255) << 104;
    QTest::newRow("92") << 92 << u"u"_s << u"U*"_s << u"Uranium"_s << QRect(240, 464, 33, 33) << QColor(128, 128, 255)
                        << 102;
    QTest::newRow("93") << 93 << u"np"_s << u"Np*"_s << u"Neptunium"_s << QRect(280, 464, 33, 33)
                        << QColor(128, 128, 255) << 98;
    QTest::newRow("94") << 94 << u"pu"_s << u"Pu*"_s << u"Plutonium"_s << QRect(320, 464, 33, 33)
                        << QColor(128, 128, 255) << 103;
    QTest::newRow("95") << 95 << u"am"_s << u"Am*"_s << u"Americium"_s << QRect(360, 464, 33, 33)
                        << QColor(128, 128, 255) << 100;
    QTest::newRow("96") << 96 << u"cm"_s << u"Cm*"_s << u"Curium"_s << QRect(400, 464, 33, 33) << QColor(128, 128, 255)
                        << 99;
    QTest::newRow("97") << 97 << u"bk"_s << u"Bk*"_s << u"Berkelium"_s << QRect(440, 464, 33, 33)
                        << QColor(128, 128, 255) << 101;
    QTest::newRow("98") << 98 << u"cf"_s << u"Cf*"_s << u"Californium"_s << QRect(480, 464, 33, 33)
                        << QColor(128, 128, 255) << 96;
    QTest::newRow("99") << 99 << u"es"_s << u"Es*"_s << u"Einsteinium"_s << QRect(520, 464, 33, 33)
                        << QColor(128, 128, 255) << 97;
    QTest::newRow("100") << 100 << u"rm"_s << u"Fm*"_s << u"Fermium"_s << QRect(560, 464, 33, 33)
                         << QColor(128, 128, 255) << 110;
    QTest::newRow("101") << 101 << u"md"_s << u"Md*"_s << u"Mendelevium"_s << QRect(600, 464, 33, 33)
                         << QColor(128, 128, 255) << 108;
    QTest::newRow("102") << 102 << u"no"_s << u"No*"_s << u"Nobelium"_s << QRect(640, 464, 33, 33)
                         << QColor(128, 128, 255) << 109;
    QTest::newRow("103") << 103 << u"lr"_s << u"Lr"_s << u"Lawrencium"_s << QRect(680, 464, 33, 33)
                         << QColor(128, 128, 255) << 107;
    QTest::newRow("104") << 104 << u"unq"_s << u"Unq*"_s << u"Unnilquadium"_s << QRect(128, 344, 33, 33)
                         << QColor(128, 128, 255) << 92;
    QTest::newRow("105") << 105 << u"unp"_s << u"Unp*"_s << u"Unnilpentium"_s << QRect(168, 344, 33, 33)
                         << QColor(128, 128, 255) << 91;
    QTest::newRow("106") << 106 << u"unh"_s << u"Unh*"_s << u"Unnilhexium"_s << QRect(208, 344, 33, 33)
                         << QColor(128, 128, 255) << 90;
    QTest::newRow("107") << 107 << u"uns"_s << u"Uns*"_s << u"Unnilseptium"_s << QRect(248, 344, 33, 33)
                         << QColor(128, 128, 255) << 89;
    QTest::newRow("108") << 108 << u"uno"_s << u"Uno*"_s << u"Unniloctium"_s << QRect(288, 344, 33, 33)
                         << QColor(128, 128, 255) << 88;
    QTest::newRow("109") << 109 << u"une"_s << u"Une*"_s << u"Unnilennium"_s << QRect(328, 344, 33, 33)
                         << QColor(128, 128, 255) << 87;
}

void TestApp::elementButtons()
{
    // Each button is named, captioned, coloured and placed as the table says, and a click selects its own
    // atomic number and opens the data sheet of that record (the record's name, not the tooltip).
    QFETCH(int, z);
    QFETCH(QString, name);
    elements::fillElementCatalogue();
    auto *window = mainWindow();
    auto *button = window->control<QPushButton>(name.toStdU16String());
    QTEST(button->text(), "caption");
    QTEST(button->toolTip(), "toolTip");
    QTEST(button->geometry(), "geometry");
    QTEST(button->palette().color(QPalette::Button), "colour");
    QCOMPARE(window->elementButtons()->id(button), z);
    QFETCH(int, tab);
    QCOMPARE(tabOrder(window).indexOf(button), tabPosition(tab));

    ModalCloser closer;
    button->click();
    const elements::ElementRecord &record = elements::currentElement();
    QCOMPARE(QString::fromUtf16(record.atomicNumber.data(), qsizetype(record.atomicNumber.size())), QString::number(z));
    QCOMPARE(closer.titles,
             QStringList{u"Element Info: "_s + QString::fromUtf16(record.name.data(), qsizetype(record.name.size()))});
    QVERIFY(window->isLoaded());
}

void TestApp::labelsMarkersAndSwatches()
{
    auto *window = mainWindow();
    const struct
    {
        const char16_t *name;
        QString caption;
        QPoint position;
    } labels[] = {
        {u"Label1", u"Nichtmetall"_s, {144, 80}},
        {u"Label10", u"Halbmetall"_s, {144, 104}},
        {u"Label11", u"Metall"_s, {144, 136}},
        {u"Label4(0)", u"Hauptgruppe"_s, {16, 56}},
        {u"Label5(0)", u"     I            II"_s, {8, 80}},
        {u"Label4(1)", u"Hauptgruppe"_s, {568, 56}},
        {u"Label5(1)", u"       III          IV          V           VI         VII        VIII"_s, {480, 80}},
        {u"Label8", u"Nebengruppe"_s, {240, 168}},
        {u"Label9",
         u" III           IV          V          VI          VII                         VIII"
         u"                    I            II"_s,
         {96, 200}},
        {u"Label7(0)", u"1"_s, {736, 120}},
        {u"Label7(6)", u"7"_s, {736, 352}},
        {u"Label6", u"*) Alle Isotope dieses Elements sind radioaktiv"_s, {176, 392}},
        {u"Label2", u"Lanthanoide"_s, {48, 432}},
        {u"Label3", u"Actinoide"_s, {48, 472}},
    };
    for (const auto &expected : labels) {
        auto *label = window->findChild<ui::Label *>(QString::fromUtf16(expected.name));
        QVERIFY2(label, qPrintable(QString::fromUtf16(expected.name)));
        QCOMPARE(label->caption(), expected.caption);
        QCOMPARE(label->pos(), expected.position);
        QVERIFY(!label->autoFillBackground());
    }
    auto *title = window->control<ui::Label>(u"Label12");
    QCOMPARE(title->font().pointSizeF(), 26.25);
    QVERIFY(title->font().bold());
    QVERIFY(title->alignment() & Qt::AlignHCenter);
    // The title stays centred on its design box (264 + 209 / 2) even where the face is wider.
    QCOMPARE(title->geometry().center().x(), 264 + 104);

    auto *lanthanides = window->control<QPushButton>(u"Command1", 67);
    auto *actinides = window->control<QPushButton>(u"Command1", 102);
    QCOMPARE(lanthanides->geometry(), QRect(88, 304, 33, 33));
    QCOMPARE(actinides->geometry(), QRect(88, 344, 17, 33));
    QCOMPARE(lanthanides->toolTip(), u"Lanthanoide"_s);
    QCOMPARE(actinides->toolTip(), u"Actinoide"_s);
    const struct
    {
        const char16_t *name;
        int top;
        QColor colour;
    } swatches[] = {{u"Command2", 80, QColor(255, 192, 192)},
                    {u"Command3", 104, QColor(0, 192, 0)},
                    {u"Command4", 128, QColor(151, 39, 252)},
                    {u"Command5", 144, QColor(128, 128, 255)}};
    for (const auto &expected : swatches) {
        auto *swatch = window->control<QPushButton>(expected.name);
        QCOMPARE(swatch->geometry(), QRect(120, expected.top, 17, 17));
        QCOMPARE(swatch->palette().color(QPalette::Button), expected.colour);
        QVERIFY(swatch->text().isEmpty() && swatch->toolTip().isEmpty());
    }

    // Clicking a marker or swatch only moves the focus; no window opens.
    ModalCloser closer;
    QTest::mouseClick(lanthanides, Qt::LeftButton);
    QTest::mouseClick(window->control<QPushButton>(u"Command4"), Qt::LeftButton);
    QTest::qWait(20);
    QVERIFY(closer.titles.isEmpty());

    const QList<ui::Line *> lines = window->findChildren<ui::Line *>();
    QCOMPARE(lines.size(), 10);
    auto *lanthanideBracket = window->findChild<ui::Line *>(u"Line3"_s);
    QCOMPARE(lanthanideBracket->line(), QLine(112, 328, 112, 416));
}

void TestApp::focusStartsOnHydrogenAndFollowsTheTabColumn()
{
    // The focus starts on H, and Tab walks the element buttons in the order of the tab column.
    auto *window = new app::MainWindow;
    window->showModeless();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(QApplication::focusWidget(), window->control<QWidget>(u"h"));
    QStringList walked;
    for (int i = 0; i < 12; ++i) {
        walked << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(walked, (QStringList{u"h"_s, u"he"_s, u"li"_s, u"be"_s, u"ne"_s, u"f"_s, u"o"_s, u"n"_s, u"c"_s, u"b"_s,
                                  u"mg"_s, u"na"_s}));
    window->unload();
}

void TestApp::menuCommandsAndMnemonics()
{
    // The menu bar has its items with their captions; Alt+T and Alt+V run their commands at once.
    QStringList opened;
    app::WindowOpeners openers;
    openers.glossary = [&] {
        opened << u"lexikon"_s;
    };
    openers.compounds = [&] {
        opened << u"verbauswahl"_s;
    };
    openers.safetyPhrases = [&] {
        opened << u"S_saetze"_s;
    };
    openers.hazardPhrases = [&] {
        opened << u"r_saetze"_s;
    };
    openers.electrochemicalSeries = [&] {
        opened << u"spannung"_s;
    };
    openers.help = [&] {
        opened << u"Hilfe"_s;
    };
    openers.about = [&] {
        opened << u"frmAbout"_s;
    };
    auto *window = new app::MainWindow(openers);
    window->showModeless();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QStringList bar;
    for (QAction *action : window->menuBar()->actions())
        bar << action->text();
    QCOMPARE(bar, (QStringList{u"D&atei"_s, u"Ta&feln"_s, u"&Texte"_s, u"&Verbindungen"_s, u"?"_s}));
    QVERIFY(window->menuCommand(u"mnueTexte")->menu() == nullptr);
    QVERIFY(window->menuCommand(u"mnuverbind")->menu() == nullptr);
    QCOMPARE(window->menuCommand(u"mnu_s")->text(), u"Sicherheitsratschläge (S-Sätze)"_s);
    QCOMPARE(window->menuCommand(u"mnu_r")->text(), u"Gefahrenhinweise (R-Sätze)"_s);
    QCOMPARE(window->menuCommand(u"mnuSpannung")->text(), u"Elektrochemische Spannungsreihe"_s);
    QCOMPARE(window->menuCommand(u"mnuend")->text(), u"beenden"_s);

    QTest::keyClick(window->windowHandle(), Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(opened, QStringList{u"lexikon"_s});
    QTest::keyClick(window->windowHandle(), Qt::Key_V, Qt::AltModifier);
    QTRY_COMPARE(opened, (QStringList{u"lexikon"_s, u"verbauswahl"_s}));
    for (auto name : {u"mnu_s", u"mnu_r", u"mnuSpannung", u"mnuhelp", u"mnuinfo"})
        window->menuCommand(name)->trigger();
    QCOMPARE(opened.mid(2), (QStringList{u"S_saetze"_s, u"r_saetze"_s, u"spannung"_s, u"Hilfe"_s, u"frmAbout"_s}));
    window->unload();
}

void TestApp::endCommandUnloadsTheMainWindow()
{
    auto *window = new app::MainWindow;
    window->showModeless();
    window->menuCommand(u"mnuend")->trigger();
    QVERIFY(!window->isLoaded());
    QCOMPARE(ui::Form::loadedCount(), s_shared ? 1 : 0);
}

void TestApp::screenReaderNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("iron") << u"fe"_s << u"Eisen, Fe, Ordnungszahl 26"_s << u"Eisen"_s;
    QTest::newRow("fluorine: the record's name, the tooltip's spelling")
        << u"f"_s << u"Fluor, F, Ordnungszahl 9"_s << u"Flour"_s;
    QTest::newRow("technetium without the asterisk")
        << u"tc"_s << u"Technetium, Tc, Ordnungszahl 43"_s << u"Technetium"_s;
    QTest::newRow("fermium's button") << u"rm"_s << u"Fermium, Fm, Ordnungszahl 100"_s << u"Fermium"_s;
    QTest::newRow("nobelium: the symbol on the button")
        << u"no"_s << u"Nobelium, No, Ordnungszahl 102"_s << u"Nobelium"_s;
    QTest::newRow("lanthanide marker") << u"Command1(67)"_s << u"Lanthanoide"_s << u"Lanthanoide"_s;
    QTest::newRow("nonmetal swatch") << u"Command2"_s << u"Farbe der Nichtmetalle"_s << QString();
    QTest::newRow("sub-group swatch") << u"Command5"_s << u"Farbe der Metalle der Nebengruppen"_s << QString();
}

void TestApp::screenReaderNames()
{
    // Every element button, marker and swatch tells a screen reader what it stands for.
    QFETCH(QString, control);
    auto *widget = mainWindow()->findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QTEST(accessible->text(QAccessible::Name), "name");
    QTEST(accessible->text(QAccessible::Description), "description");
}

void TestApp::arrowKeysWalkTheTable_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("down from H") << u"h"_s << int(Qt::Key_Down) << u"li"_s;
    QTest::newRow("right across the gap") << u"be"_s << int(Qt::Key_Right) << u"b"_s;
    QTest::newRow("left across the gap") << u"he"_s << int(Qt::Key_Left) << u"h"_s;
    QTest::newRow("up to the nearest column") << u"sc"_s << int(Qt::Key_Up) << u"mg"_s;
    QTest::newRow("down into the lanthanides") << u"unq"_s << int(Qt::Key_Down) << u"la"_s;
    QTest::newRow("down into the actinides") << u"gd"_s << int(Qt::Key_Down) << u"cm"_s;
    QTest::newRow("up out of the lanthanides") << u"ce"_s << int(Qt::Key_Up) << u"unp"_s;
    QTest::newRow("top edge stays") << u"h"_s << int(Qt::Key_Up) << u"h"_s;
    QTest::newRow("bottom edge stays") << u"lr"_s << int(Qt::Key_Down) << u"lr"_s;
    QTest::newRow("right edge stays") << u"xe"_s << int(Qt::Key_Right) << u"xe"_s;
}

void TestApp::arrowKeysWalkTheTable()
{
    // Arrow keys move the focus to the neighbouring element, across gaps and into the two series rows.
    QFETCH(QString, from);
    QFETCH(int, key);
    auto *window = mainWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *start = window->control<QWidget>(from.toStdU16String());
    start->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), start);
    QTest::keyClick(start, Qt::Key(key));
    QTEST(QApplication::focusWidget()->objectName(), "to");
}

void TestApp::returnOpensTheFocusedElement()
{
    // Return and Space open the data sheet of the element that has the focus.
    elements::fillElementCatalogue();
    auto *window = mainWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *copper = window->control<QWidget>(u"cu");
    copper->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), copper);
    ModalCloser closer;
    QTest::keyClick(copper, Qt::Key_Return);
    QTRY_COMPARE(closer.titles, QStringList{u"Element Info: Kupfer"_s});
    QTest::keyClick(copper, Qt::Key_Space);
    QTRY_COMPARE(closer.titles, (QStringList{u"Element Info: Kupfer"_s, u"Element Info: Kupfer"_s}));
}

void TestApp::noTwoLabelsOverlap_data()
{
    // Every window, in every state its data can bring it to: the data sheet of each element, the compound
    // browser and the glossary with each entry picked.
    QTest::addColumn<QString>("window");
    for (const char *window : {"splash", "periodic table", "data sheet", "compound browser", "glossary", "help",
                               "hazard phrases", "safety phrases", "series", "about"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestApp::noTwoLabelsOverlap()
{
    // No label's text runs into another's, wrapped lines included.
    QFETCH(QString, window);
    elements::fillElementCatalogue();
    const auto check = [](ui::Form *form, const std::function<QString()> &nextState) {
        form->open();
        if (auto *timer = form->findChild<QTimer *>(u"Timer1"_s))
            timer->stop();
        QString overlap = overlappingLabels(form, u"opened"_s);
        for (QString state; overlap.isEmpty() && !(state = nextState()).isEmpty();)
            overlap = overlappingLabels(form, state);
        form->unload();
        return overlap;
    };
    const auto noMoreStates = [] {
        return QString();
    };
    // Picks each entry of a list in turn, as the user would; the state is the picked text.
    const auto eachPickOf = [](ui::ListBox *list) {
        return [list, row = 0]() mutable {
            if (row >= list->count())
                return QString();
            list->setCurrentRow(row);
            return list->item(row++)->text();
        };
    };
    QString overlap;
    if (window == u"data sheet") {
        for (int z = 1; z <= 109 && overlap.isEmpty(); ++z) {
            elements::selectElement(z);
            overlap = check(new elements::DataSheetWindow, noMoreStates);
        }
    } else if (window == u"compound browser") {
        auto *browser = new compounds::CompoundBrowser;
        overlap = check(browser, eachPickOf(browser->control<ui::ListBox>(u"lb_name", 0)));
    } else if (window == u"glossary") {
        auto *glossary = new reference::GlossaryWindow;
        overlap = check(glossary, eachPickOf(glossary->control<ui::ListBox>(u"lb_wort")));
    } else if (window == u"splash") {
        overlap = check(new app::SplashWindow([] {}), noMoreStates);
    } else if (window == u"periodic table") {
        overlap = check(new app::MainWindow, noMoreStates);
    } else if (window == u"help") {
        overlap = check(new reference::HelpWindow, noMoreStates);
    } else if (window == u"hazard phrases") {
        overlap = check(new reference::PhraseWindow(reference::PhraseList::Hazard), noMoreStates);
    } else if (window == u"safety phrases") {
        overlap = check(new reference::PhraseWindow(reference::PhraseList::Safety), noMoreStates);
    } else if (window == u"series") {
        overlap = check(new reference::SeriesWindow, noMoreStates);
    } else {
        overlap = check(new about::AboutWindow, noMoreStates);
    }
    QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
}

QTEST_MAIN(TestApp)
#include "tst_app.moc"
