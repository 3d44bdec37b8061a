// SPDX-FileCopyrightText: 2026 Brisolt-Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the pictures and window icons of Brisolt-Chemie, and the desktop icon.
//
//   drawpictures <handwriting-font.ttf> <sans-bold-font.ttf> <output-directory>
//
// Writes into the output directory:
//   notes.png      491 x 283  handwritten reaction equations on squared paper (becomes splash/notes.gif)
//   molecules.png  200 x 181  ball-and-stick methane and ethane, binary alpha (becomes splash/molecules.gif)
//   mercury.png    32 x 32    16 colours, periodic-table tile of mercury (main window)
//   water.png      32 x 32    black on white, H-O-H under a cloud above a wave (glossary, phrase, series and
//                             compound windows)
//   elemente.png   32 x 32    black on white, "Ele" / "mente" (element data sheet)
//   glassware.png  32 x 32    16 colours, cylinder, Erlenmeyer flask and beaker (help window)
//   beaker.png     32 x 45    16 colours, beaker with two crossed glass rods (about window)
//   <name>@2x.png             each of the five above drawn again at twice the width and height, in the same
//                             colours, for screens scaled to 200 %; Qt picks them up beside the 1x files
//   mercury.svg               the mercury tile as the scalable desktop icon
//   desktop-<n>.png           the mercury tile for the hicolor icon theme, n = 16, 32, 48, 64, 128, 256
//
// The sans-serif face (Liberation Sans Bold) gives the letters of the double-size icons and the desktop icon.
// Everything is deterministic: the "random" wobble of the handwriting comes from a fixed-seed generator,
// so running the program twice gives identical files. Run it with QT_QPA_PLATFORM=offscreen.

#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMatrix4x4>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// ---------------------------------------------------------------------------------------------
// Small deterministic random generator (the same numbers on every machine).

class Wobble
{
public:
    explicit Wobble(quint32 seed)
        : state(seed)
    {}
    double unit()
    {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    quint32 state;
};

bool saveImage(const QImage &image, const QString &path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Palette PNG writer. Qt stores every indexed image with eight bits per pixel; an icon of two or sixteen
// colours is written here with one or four bits per pixel and its full palette, the transparent
// palette entry (if any) marked in a tRNS chunk.

quint32 crc32(const QByteArray &bytes)
{
    static const std::vector<quint32> table = [] {
        std::vector<quint32> t(256);
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void appendBigEndian(QByteArray &out, quint32 value)
{
    out.append(char(value >> 24));
    out.append(char(value >> 16));
    out.append(char(value >> 8));
    out.append(char(value));
}

void appendChunk(QByteArray &out, const char *type, const QByteArray &body)
{
    appendBigEndian(out, quint32(body.size()));
    const QByteArray typed = QByteArray(type) + body;
    out.append(typed);
    appendBigEndian(out, crc32(typed));
}

bool savePalettePng(const QImage &indexed, const QString &path)
{
    const QList<QRgb> palette = indexed.colorTable();
    const int depth = palette.size() <= 2 ? 1 : palette.size() <= 16 ? 4 : 8;
    const int perByte = 8 / depth;

    QByteArray header;
    appendBigEndian(header, quint32(indexed.width()));
    appendBigEndian(header, quint32(indexed.height()));
    header.append(char(depth));
    header.append(char(3)); // colour type: palette
    header.append(3, '\0'); // deflate, adaptive filtering, no interlace

    QByteArray plte;
    QByteArray trns;
    int lastClear = -1;
    for (int i = 0; i < palette.size(); ++i) {
        plte.append(char(qRed(palette[i])));
        plte.append(char(qGreen(palette[i])));
        plte.append(char(qBlue(palette[i])));
        if (qAlpha(palette[i]) != 255)
            lastClear = i;
    }
    for (int i = 0; i <= lastClear; ++i)
        trns.append(char(qAlpha(palette[i])));

    QByteArray raw;
    for (int y = 0; y < indexed.height(); ++y) {
        raw.append('\0'); // filter type: none
        for (int x = 0; x < indexed.width(); x += perByte) {
            int byte = 0;
            for (int k = 0; k < perByte; ++k) {
                const int index = x + k < indexed.width() ? indexed.pixelIndex(x + k, y) : 0;
                byte |= index << (8 - depth * (k + 1));
            }
            raw.append(char(byte));
        }
    }
    // qCompress gives a zlib stream behind a four-byte length of its own.
    const QByteArray data = qCompress(raw, 9).mid(4);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "PLTE", plte);
    if (!trns.isEmpty())
        appendChunk(png, "tRNS", trns);
    appendChunk(png, "IDAT", data);
    appendChunk(png, "IEND", QByteArray());

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size()) {
        std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Splash background: handwritten notes in blue ink on tilted squared paper.

const QColor kDesk(0xe4, 0xe1, 0xda);
const QColor kPaper(0xfc, 0xfb, 0xf6);
const QColor kGrid(0xbf, 0xcf, 0xe2);
const QColor kInk(0x3c, 0x66, 0xcc);

// Writes text in a handwriting font one letter at a time, each letter slightly lifted, lowered and
// turned, so that the lines do not look typeset. Chemical formulas get lowered, smaller subscripts.
class InkWriter
{
public:
    InkWriter(QPainter &painter, const QString &family, double pixelSize, Wobble &wobble)
        : p(painter)
        , font(family)
        , wobble(wobble)
        , size(pixelSize)
    {
        font.setPixelSize(int(std::lround(pixelSize)));
        small = font;
        small.setPixelSize(int(std::lround(pixelSize * 0.70)));
    }

    void moveTo(double x, double y)
    {
        pos = QPointF(x, y);
        drift = 0.0;
    }

    // Plain words.
    void words(const QString &text)
    {
        for (QChar c : text)
            letter(c, font, 0.0);
    }

    // A reaction equation: "->" becomes an arrow, "^" an upward gas arrow, a digit that follows a
    // letter or a closing bracket is a subscript; coefficients (digits at the start of a formula) stay full size.
    void equation(const QString &text)
    {
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == u'-' && i + 1 < text.size() && text.at(i + 1) == u'>') {
                arrow();
                ++i;
            } else if (c == u'^') {
                gasArrow();
            } else if (c.isDigit() && i > 0 &&
                       (text.at(i - 1).isLetter() || text.at(i - 1) == u')' ||
                        (text.at(i - 1).isDigit() && subscriptRun))) {
                subscriptRun = true;
                letter(c, small, size * 0.22);
            } else {
                subscriptRun = false;
                letter(c, font, 0.0);
            }
        }
        subscriptRun = false;
    }

    // A hand-drawn underline from x0 to the current position, a little below the baseline.
    void underline(double x0)
    {
        QPainterPath path;
        const double y = pos.y() + size * 0.22;
        path.moveTo(x0 - 2, y + wobble.range(-0.6, 0.6));
        const double x1 = pos.x();
        path.cubicTo((2 * x0 + x1) / 3, y + 1.6, (x0 + 2 * x1) / 3, y - 1.4, x1 + 3, y + wobble.range(-0.8, 0.4));
        p.strokePath(path, inkPen(1.5));
    }

private:
    QPen inkPen(double width) const
    {
        QPen pen(kInk, width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }

    void letter(QChar c, const QFont &f, double lowered)
    {
        const QFontMetricsF fm(f);
        const double advance = fm.horizontalAdvance(c);
        if (!c.isSpace()) {
            drift = std::clamp(drift + wobble.range(-0.35, 0.35), -1.2, 1.2);
            p.save();
            p.translate(pos.x(), pos.y() + lowered + drift + wobble.range(-0.4, 0.4));
            p.rotate(wobble.range(-3.0, 3.0));
            p.setFont(f);
            p.setPen(kInk);
            p.drawText(QPointF(0, 0), QString(c));
            p.restore();
        }
        pos.rx() += advance * wobble.range(0.96, 1.04);
    }

    // Reaction arrow: a slightly bent shaft with an open head.
    void arrow()
    {
        const double len = size * 1.35;
        const double y = pos.y() - size * 0.30 + drift;
        const double x0 = pos.x() + size * 0.12;
        const double x1 = x0 + len;
        QPainterPath shaft;
        shaft.moveTo(x0, y + wobble.range(-0.5, 0.5));
        shaft.quadTo((x0 + x1) / 2, y - 1.0, x1, y);
        QPainterPath head;
        head.moveTo(x1 - size * 0.30, y - size * 0.20);
        head.lineTo(x1, y);
        head.lineTo(x1 - size * 0.28, y + size * 0.19);
        p.strokePath(shaft, inkPen(1.4));
        p.strokePath(head, inkPen(1.4));
        pos.rx() = x1 + size * 0.25;
    }

    // Gas escapes: a short upward arrow behind the formula.
    void gasArrow()
    {
        const double x = pos.x() + size * 0.18;
        const double top = pos.y() - size * 0.78;
        const double bottom = pos.y() - size * 0.02;
        QPainterPath path;
        path.moveTo(x, bottom);
        path.lineTo(x + 0.5, top);
        path.moveTo(x - size * 0.16, top + size * 0.24);
        path.lineTo(x + 0.5, top);
        path.lineTo(x + size * 0.17, top + size * 0.23);
        p.strokePath(path, inkPen(1.3));
        pos.rx() = x + size * 0.35;
    }

    QPainter &p;
    QFont font;
    QFont small;
    Wobble &wobble;
    double size;
    QPointF pos;
    double drift = 0.0;
    bool subscriptRun = false;
};

QImage drawNotes(const QString &family)
{
    const int width = 491;
    const int height = 283;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kDesk);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The sheet lies turned a few degrees on the desk; its lower right corner is on the picture.
    p.translate(245, 138);
    p.rotate(-3.5);
    const QRectF sheet(-268, -176, 498, 302);

    // Soft shadow under the sheet, then the sheet itself.
    for (int i = 4; i >= 1; --i)
        p.fillRect(sheet.translated(i * 0.8, i * 0.9), QColor(0x60, 0x58, 0x50, 14));
    p.fillRect(sheet, kPaper);

    // Squares of 5 mm, 10 px wide, every line a hair thick.
    const double step = 10.0;
    p.setPen(QPen(kGrid, 0.8));
    for (double x = sheet.left() + 4; x < sheet.right(); x += step)
        p.drawLine(QPointF(x, sheet.top()), QPointF(x, sheet.bottom()));
    for (double y = sheet.top() + 6; y < sheet.bottom(); y += step)
        p.drawLine(QPointF(sheet.left(), y), QPointF(sheet.right(), y));

    Wobble wobble(1994);
    InkWriter pen(p, family, 17.0, wobble);

    // Baselines sit on grid lines, three squares apart.
    auto baseline = [&](int row) {
        return sheet.top() + 6 + step * row;
    };
    auto column = [&](int col) {
        return sheet.left() + 4 + step * col;
    };

    InkWriter heading(p, family, 20.0, wobble);
    heading.moveTo(column(3), baseline(5));
    heading.words(QStringLiteral("Reaktionsgleichungen"));
    heading.underline(column(3));

    struct Line
    {
        const char *label;
        const char *equation;
        const char *remark;
    };
    const Line lines[] = {
        {"1)", "2 H2 + O2 -> 2 H2O", "Knallgas"},
        {"2)", "CH4 + 2 O2 -> CO2 + 2 H2O", ""},
        {"3)", "NaOH + HCl -> NaCl + H2O", "Neutralisation"},
        {"4)", "Zn + 2 HCl -> ZnCl2 + H2^", ""},
        {"5)", "CaCO3 -> CaO + CO2^", "Kalkbrennen"},
        {"6)", "2 Na + Cl2 -> 2 NaCl", ""},
        {"7)", "Fe + S -> FeS", "exotherm"},
    };
    int row = 8;
    for (const Line &line : lines) {
        pen.moveTo(column(3) + wobble.range(-1.5, 1.5), baseline(row));
        pen.words(QString::fromLatin1(line.label));
        pen.moveTo(column(6) + wobble.range(-1.0, 1.0), baseline(row));
        pen.equation(QString::fromLatin1(line.equation));
        if (*line.remark) {
            pen.moveTo(column(33) + wobble.range(-1.0, 1.0), baseline(row));
            pen.words(QString::fromUtf8(line.remark));
        }
        row += 3;
    }
    p.end();
    return image;
}

// ---------------------------------------------------------------------------------------------
// Splash molecules: methane and ethane as ball-and-stick models.

struct Atom
{
    QVector3D at;
    bool carbon;
};

struct Bond
{
    int a;
    int b;
};

struct Molecule
{
    std::vector<Atom> atoms;
    std::vector<Bond> bonds;
};

// Bond lengths in Angstrom.
constexpr float kCH = 1.09f;
constexpr float kCC = 1.54f;

// Methane standing on three hydrogens, the fourth pointing up.
Molecule methane()
{
    Molecule m;
    m.atoms.push_back({QVector3D(0, 0, 0), true});
    m.atoms.push_back({QVector3D(0, kCH, 0), false});
    m.bonds.push_back({0, 1});
    const double tetra = 109.47 * M_PI / 180.0;
    for (int k = 0; k < 3; ++k) {
        const double phi = k * 120.0 * M_PI / 180.0;
        const QVector3D h(float(std::sin(tetra) * std::cos(phi)), float(std::cos(tetra)),
                          float(std::sin(tetra) * std::sin(phi)));
        m.atoms.push_back({h * kCH, false});
        m.bonds.push_back({0, int(m.atoms.size()) - 1});
    }
    return m;
}

// Ethane in the staggered conformation: carbon on the x axis, hydrogens at the tetrahedral angle.
Molecule ethane()
{
    Molecule m;
    m.atoms.push_back({QVector3D(-kCC / 2, 0, 0), true});
    m.atoms.push_back({QVector3D(kCC / 2, 0, 0), true});
    m.bonds.push_back({0, 1});
    const double tetra = 109.47 * M_PI / 180.0;
    const float along = float(-std::cos(tetra)) * kCH; // distance along the C-C axis, away from the partner
    const float across = float(std::sin(tetra)) * kCH;
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        for (int k = 0; k < 3; ++k) {
            const double phi = (k * 120.0 + side * 60.0) * M_PI / 180.0;
            const QVector3D h(sign * (kCC / 2 + along), across * float(std::cos(phi)), across * float(std::sin(phi)));
            m.atoms.push_back({h, false});
            m.bonds.push_back({side, int(m.atoms.size()) - 1});
        }
    }
    return m;
}

struct Placed
{
    QPointF centre;
    double depth;
    double radius;
    bool carbon;
};

void drawBall(QPainter &p, const Placed &a)
{
    const double r = a.radius;
    QRadialGradient g(a.centre, r, a.centre + QPointF(-0.38 * r, -0.42 * r));
    if (a.carbon) {
        g.setColorAt(0.0, QColor(0x9a, 0x9a, 0x9a));
        g.setColorAt(0.25, QColor(0x48, 0x48, 0x48));
        g.setColorAt(0.7, QColor(0x14, 0x14, 0x14));
        g.setColorAt(1.0, QColor(0x00, 0x00, 0x00));
        p.setPen(QPen(QColor(0x00, 0x00, 0x00), 1.0));
    } else {
        g.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
        g.setColorAt(0.45, QColor(0xf2, 0xf2, 0xf2));
        g.setColorAt(0.85, QColor(0xc4, 0xc4, 0xc4));
        g.setColorAt(1.0, QColor(0x98, 0x98, 0x98));
        p.setPen(QPen(QColor(0x6c, 0x6c, 0x6c), 1.0));
    }
    p.setBrush(g);
    p.drawEllipse(a.centre, r, r);
}

void drawStick(QPainter &p, QPointF from, QPointF to, double width)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 0.5)
        return;
    const QPointF n(-d.y() / len * width / 2, d.x() / len * width / 2);
    const QPointF mid = (from + to) / 2;
    QLinearGradient g(mid - n, mid + n);
    g.setColorAt(0.0, QColor(0x50, 0x50, 0x50));
    g.setColorAt(0.3, QColor(0xd8, 0xd8, 0xd8));
    g.setColorAt(0.55, QColor(0xa8, 0xa8, 0xa8));
    g.setColorAt(1.0, QColor(0x48, 0x48, 0x48));
    QPen pen(QBrush(g), width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(from, to);
}

// Draws one molecule turned by the given angles, scaled to pixels per Angstrom, centred at `centre`.
void drawMolecule(QPainter &p, const Molecule &m, QPointF centre, double pixelsPerAngstrom, float turnX, float turnY,
                  float turnZ)
{
    QMatrix4x4 turn;
    turn.rotate(turnZ, 0, 0, 1);
    turn.rotate(turnY, 0, 1, 0);
    turn.rotate(turnX, 1, 0, 0);

    auto ballRadius = [](bool carbon) {
        return carbon ? 0.40f : 0.29f;
    };
    auto project = [&](const QVector3D &v) {
        return centre + QPointF(v.x() * pixelsPerAngstrom, -v.y() * pixelsPerAngstrom);
    };
    std::vector<QVector3D> turned;
    std::vector<Placed> placed;
    for (const Atom &a : m.atoms) {
        const QVector3D v = turn.map(a.at);
        turned.push_back(v);
        const double r = ballRadius(a.carbon) * pixelsPerAngstrom * (1.0 + 0.06 * v.z());
        placed.push_back({project(v), v.z(), r, a.carbon});
    }

    // Painter's order: everything from the back to the front; a stick counts at the depth of its middle.
    struct Item
    {
        double depth;
        int atom;
        int bond;
    };
    std::vector<Item> items;
    for (int i = 0; i < int(placed.size()); ++i)
        items.push_back({placed[i].depth, i, -1});
    for (int i = 0; i < int(m.bonds.size()); ++i)
        items.push_back({(placed[m.bonds[i].a].depth + placed[m.bonds[i].b].depth) / 2, -1, i});
    std::stable_sort(items.begin(), items.end(), [](const Item &x, const Item &y) { return x.depth < y.depth; });

    const double stick = 0.19 * pixelsPerAngstrom;
    for (const Item &item : items) {
        if (item.atom >= 0) {
            drawBall(p, placed[item.atom]);
        } else {
            // The stick runs from surface to surface, so that where it meets a ball lying further back
            // it ends on that ball's skin instead of reaching across its face to the centre.
            const Bond &b = m.bonds[item.bond];
            const QVector3D dir = (turned[b.b] - turned[b.a]).normalized();
            const QVector3D from = turned[b.a] + dir * ballRadius(m.atoms[b.a].carbon) * 0.97f;
            const QVector3D to = turned[b.b] - dir * ballRadius(m.atoms[b.b].carbon) * 0.97f;
            drawStick(p, project(from), project(to), stick);
        }
    }
}

// The picture has one transparent colour, so every pixel is either fully covered or fully clear. Edge pixels
// are blended against the paper the picture lies on, which keeps the outlines smooth without a dark fringe.
QImage drawMolecules()
{
    QImage art(200, 181, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    drawMolecule(p, methane(), QPointF(50, 52), 37.0, 30.0f, 20.0f, -4.0f);
    drawMolecule(p, ethane(), QPointF(134, 122), 37.0, 25.0f, 28.0f, -22.0f);
    p.end();

    QImage out = art.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            const int a = qAlpha(c);
            if (a < 110) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            auto mix = [a](int fg, int bg) {
                return (fg * a + bg * (255 - a) + 127) / 255;
            };
            line[x] =
                qRgba(mix(qRed(c), kPaper.red()), mix(qGreen(c), kPaper.green()), mix(qBlue(c), kPaper.blue()), 255);
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Pixel art for the icons: an indexed canvas, Bresenham lines and hand-set letters.

// The sixteen standard colours of a 16-colour icon.
enum Vga : int {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White
};

QList<QRgb> vgaPalette()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// For the glassware pictures olive is not needed; its slot becomes the transparent background.
constexpr int Clear = Olive;

QList<QRgb> vgaPaletteWithClear()
{
    QList<QRgb> pal = vgaPalette();
    pal[Clear] = qRgba(0, 0, 0, 0);
    return pal;
}

class Canvas
{
public:
    Canvas(int w, int h, const QList<QRgb> &palette, int background)
        : img(w, h, QImage::Format_Indexed8)
    {
        img.setColorTable(palette);
        img.fill(uint(background));
    }

    int width() const { return img.width(); }
    int height() const { return img.height(); }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < img.width() && y < img.height(); }
    int at(int x, int y) const { return inside(x, y) ? img.pixelIndex(x, y) : -1; }

    void set(int x, int y, int c)
    {
        if (inside(x, y))
            img.setPixel(x, y, uint(c));
    }
    void fill(int x0, int y0, int x1, int y1, int c)
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                set(x, y, c);
    }
    void hline(int x0, int x1, int y, int c) { fill(x0, y, x1, y, c); }
    void vline(int x, int y0, int y1, int c) { fill(x, y0, x, y1, c); }

    void line(int x0, int y0, int x1, int y1, int c)
    {
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            set(x0, y0, c);
            if (x0 == x1 && y0 == y1)
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }

    // Filled disc of pixels whose centres lie within the radius.
    void disc(double cx, double cy, double r, int c)
    {
        for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
            for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x)
                if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r)
                    set(x, y, c);
    }

    // Sets the pixels marked '#' in a glyph whose top left corner is at (x, y).
    void glyph(const std::vector<const char *> &rows, int x, int y, int c)
    {
        for (int j = 0; j < int(rows.size()); ++j)
            for (int i = 0; rows[j][i] != '\0'; ++i)
                if (rows[j][i] == '#')
                    set(x + i, y + j, c);
    }

    static int glyphWidth(const std::vector<const char *> &rows)
    {
        int w = 0;
        for (const char *r : rows)
            w = std::max(w, int(std::strlen(r)));
        return w;
    }

    // A row of glyphs with one pixel between them; returns the x after the last glyph.
    int text(const std::vector<std::vector<const char *>> &glyphs, int x, int y, int c, int spacing = 1)
    {
        for (const auto &g : glyphs) {
            glyph(g, x, y, c);
            x += glyphWidth(g) + spacing;
        }
        return x - spacing;
    }

    static int textWidth(const std::vector<std::vector<const char *>> &glyphs, int spacing = 1)
    {
        int w = 0;
        for (const auto &g : glyphs)
            w += glyphWidth(g) + spacing;
        return w - spacing;
    }

    // Pixels whose centre lies within distance r of the segment from a to b: a rod with round ends.
    void capsule(QPointF a, QPointF b, double r, int c)
    {
        const QPointF d = b - a;
        const double lengthSquared = QPointF::dotProduct(d, d);
        for (int y = int(std::floor(std::min(a.y(), b.y()) - r)); y <= int(std::ceil(std::max(a.y(), b.y()) + r)); ++y)
            for (int x = int(std::floor(std::min(a.x(), b.x()) - r)); x <= int(std::ceil(std::max(a.x(), b.x()) + r));
                 ++x) {
                const QPointF p(x + 0.5, y + 0.5);
                const double t = std::clamp(QPointF::dotProduct(p - a, d) / lengthSquared, 0.0, 1.0);
                const QPointF q = p - (a + t * d);
                if (QPointF::dotProduct(q, q) <= r * r)
                    set(x, y, c);
            }
    }

    // Sets the pixels an aliased painter covers with the path: shapes keep the palette's hard edges.
    void fillPath(const QPainterPath &path, int c)
    {
        QImage mask(img.size(), QImage::Format_ARGB32);
        mask.fill(Qt::transparent);
        QPainter p(&mask);
        p.fillPath(path, Qt::black);
        p.end();
        stamp(mask, 0, 0, c);
    }

    // Sets the pixels that are opaque in a mask whose top left corner goes to (x, y).
    void stamp(const QImage &mask, int x, int y, int c)
    {
        for (int j = 0; j < mask.height(); ++j)
            for (int i = 0; i < mask.width(); ++i)
                if (qAlpha(mask.pixel(i, j)) >= 128)
                    set(x + i, y + j, c);
    }

    QImage image() const { return img; }

private:
    QImage img;
};

// ---------------------------------------------------------------------------------------------
// Letters for the double-size icons: Liberation Sans Bold, hinted and without antialiasing, the way a
// bold sans-serif face looks on screen at a fixed size. The family is set once in main().

QString &sansFamily()
{
    static QString family;
    return family;
}

QFont iconFont(int pixelSize, int stretch = 100)
{
    QFont font(sansFamily());
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setStretch(stretch);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The text's pixels, cut to their ink: placing a word by its ink, not by its advance, is what the
// hand-set glyphs of the small icons do as well.
QImage ink(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    QImage canvas(metrics.horizontalAdvance(text) + 2 * metrics.height(), 3 * metrics.height(), QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(metrics.height(), 2 * metrics.height()), text);
    p.end();
    QRect box;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(canvas.pixel(x, y)) >= 128)
                box |= QRect(x, y, 1, 1);
    return canvas.copy(box);
}

// The largest pixel size whose capital H (or another probe letter) is at most `height` pixels tall.
int pixelSizeFor(int height, const QString &probe = QStringLiteral("H"), int stretch = 100)
{
    int size = height;
    while (ink(iconFont(size + 1, stretch), probe).height() <= height)
        ++size;
    return size;
}

// The text set so that its probe letter is `height` pixels tall, narrowed in steps of 2 % until it is at
// most `width` pixels wide.
QImage inkWithin(const QString &text, const QString &probe, int height, int width)
{
    for (int stretch = 100;; stretch -= 2) {
        const QImage letters = ink(iconFont(pixelSizeFor(height, probe, stretch), stretch), text);
        if (letters.width() <= width || stretch <= 50)
            return letters;
    }
}

using Glyph = std::vector<const char *>;

// Small 3 x 5 digits for the numbers on the element tile.
const std::map<char, Glyph> &tinyDigits()
{
    static const std::map<char, Glyph> digits = {
        {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#", "##", ".#", ".#", ".#"}},
        {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", ".##", "..#", "###"}},
        {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
        {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", "..#", ".#.", ".#."}},
        {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
        {'.', {".", ".", ".", ".", "#"}},
    };
    return digits;
}

std::vector<Glyph> tinyNumber(const char *text)
{
    std::vector<Glyph> glyphs;
    for (const char *c = text; *c; ++c)
        glyphs.push_back(tinyDigits().at(*c));
    return glyphs;
}

// ---------------------------------------------------------------------------------------------
// Main window icon: the periodic-table tile of mercury, 80 Hg 200.59.

QImage drawMercury()
{
    Canvas c(32, 32, vgaPalette(), Grey);
    // Tile with a raised edge: light top and left, dark bottom and right, black outline.
    c.fill(0, 0, 31, 31, Black);
    c.fill(1, 1, 30, 30, Grey);
    c.hline(1, 29, 1, Silver);
    c.vline(1, 1, 29, Silver);
    c.hline(2, 30, 30, Black);
    c.vline(30, 2, 30, Black);

    // Atomic number at the top left.
    c.text(tinyNumber("80"), 4, 3, Silver);

    // The symbol, large and yellow with a black shadow.
    const Glyph bigH = {
        "##....##", "##....##", "##....##", "##....##", "########", "########",
        "##....##", "##....##", "##....##", "##....##", "##....##",
    };
    const Glyph bigG = {
        "",        "",        "",        "",        ".######", "##...##", "##...##", "##...##",
        "##...##", "##...##", ".######", ".....##", ".....##", "##...##", ".#####.",
    };
    const std::vector<Glyph> symbol = {bigH, bigG};
    const int sx = (32 - Canvas::textWidth(symbol, 2)) / 2;
    c.text(symbol, sx + 1, 10, Black, 2);
    c.text(symbol, sx, 9, Yellow, 2);

    // Atomic mass at the bottom.
    const auto mass = tinyNumber("200.59");
    c.text(mass, (32 - Canvas::textWidth(mass)) / 2, 25, Silver);
    return c.image();
}

// The same tile drawn at 64 x 64 for a screen at twice the density: edges twice as wide, the bevel's light
// and shadow meeting in a mitre at the corners, letters cut from the bold sans face.
QImage drawMercury2x()
{
    Canvas c(64, 64, vgaPalette(), Grey);
    c.fill(0, 0, 63, 63, Black);
    c.fill(2, 2, 61, 61, Grey);
    for (int y = 2; y <= 61; ++y)
        for (int x = 2; x <= 61; ++x) {
            const bool lightBand = x <= 3 || y <= 3;
            const bool darkBand = x >= 60 || y >= 60;
            if (lightBand && darkBand)
                c.set(x, y, x + y < 63 ? Silver : Black);
            else if (lightBand)
                c.set(x, y, Silver);
            else if (darkBand)
                c.set(x, y, Black);
        }

    c.stamp(ink(iconFont(pixelSizeFor(10, QStringLiteral("8"))), QStringLiteral("80")), 8, 6, Silver);

    const QImage symbol = ink(iconFont(pixelSizeFor(22)), QStringLiteral("Hg"));
    const int sx = (64 - symbol.width() - 2) / 2;
    c.stamp(symbol, sx + 2, 20, Black);
    c.stamp(symbol, sx, 18, Yellow);

    const QImage mass = ink(iconFont(pixelSizeFor(10, QStringLiteral("2"))), QStringLiteral("200.59"));
    c.stamp(mass, (64 - mass.width()) / 2, 50, Silver);
    return c.image();
}

// ---------------------------------------------------------------------------------------------
// Desktop icon: the mercury tile as one vector drawing on a 64-unit square. It is written out as SVG with
// the letters as outlines, so it looks the same without the font, and painted at each size of the hicolor
// theme. Painting puts the tile's edges on whole pixels and sets the letters at a whole pixel size with
// the font's own hinting, so that every size is sharp. Below 48 pixels the small numbers would be a grey
// smear: 32 pixels takes the hand-set digits of the window icon, 16 pixels is set by hand entirely.

namespace tile {

constexpr double kMargin = 1.0; // clear border around the tile
constexpr double kEdge = 2.0;   // black edge
constexpr double kRadius = 3.0; // outer corner
constexpr double kLight = 2.0;  // silver light along the top and the left of the face
constexpr double kShadow = 1.5; // offset of the symbol's black shadow

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kFace(0x80, 0x80, 0x80);
const QColor kSilver(0xc0, 0xc0, 0xc0);
const QColor kYellow(0xff, 0xff, 0x00);

struct Label
{
    const char *text;
    double size; // font size in units
    double x;    // left end, or middle when centred
    double baseline;
    bool centred;
    QColor colour;
};

const Label kNumber{"80", 11.0, 8.0, 15.0, false, kSilver};
const Label kSymbol{"Hg", 30.0, 32.0, 44.0, true, kYellow};
const Label kMass{"200.59", 10.5, 32.0, 58.0, true, kSilver};

QFont labelFont(int pixelSize)
{
    QFont font(sansFamily());
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The label's letters as outlines in units, from the font's unhinted shapes at a large size.
QPainterPath outline(const Label &label)
{
    const int design = 1000;
    const QFont font = labelFont(design);
    const QString text = QString::fromLatin1(label.text);
    const double scale = label.size / design;
    const double left = label.centred ? label.x - QFontMetricsF(font).horizontalAdvance(text) * scale / 2 : label.x;
    QPainterPath path;
    path.addText(0, 0, font, text);
    return QTransform(scale, 0, 0, scale, left, label.baseline).map(path);
}

QString number(double value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == u"-0" ? QStringLiteral("0") : text;
}

QString svgPath(const QPainterPath &path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (!d.isEmpty())
                d += u'Z';
            d += u'M';
        } else if (e.isLineTo()) {
            d += u'L';
        } else if (e.isCurveTo()) {
            d += u'C';
        } else {
            d += u' ';
        }
        d += number(e.x) + u' ' + number(e.y);
    }
    return d + u'Z';
}

QString svgColour(const QColor &colour)
{
    return colour.name(QColor::HexRgb);
}

QByteArray svg()
{
    const double outer = 64.0 - 2 * kMargin;
    const double face = outer - 2 * kEdge;
    const double inner = kRadius - kEdge;
    const double faceStart = kMargin + kEdge;
    const double lightEnd = faceStart + face - kLight;
    QString out;
    out += u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"_s;
    out += u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 64 64\">\n"_s;
    out += u"  <title>Brisolt-Chemie: Quecksilber, Hg</title>\n"_s;
    out += u"  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" fill=\"%4\"/>\n"_s.arg(
        number(kMargin), number(outer), number(kRadius), svgColour(kBlack));
    out += u"  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" fill=\"%4\"/>\n"_s.arg(
        number(faceStart), number(face), number(inner), svgColour(kFace));
    out += u"  <path d=\"M%1 %2V%3A%4 %4 0 0 1 %3 %1H%2V%5H%5V%2Z\" fill=\"%6\"/>\n"_s.arg(
        number(faceStart), number(lightEnd), number(faceStart + inner), number(inner), number(faceStart + kLight),
        svgColour(kSilver));
    const QPainterPath symbol = outline(kSymbol);
    const struct
    {
        QPainterPath path;
        QColor colour;
    } shapes[] = {
        {outline(kNumber), kNumber.colour},
        {symbol.translated(kShadow, kShadow), kBlack},
        {symbol, kSymbol.colour},
        {outline(kMass), kMass.colour},
    };
    for (const auto &shape : shapes)
        out += u"  <path d=\"%1\" fill=\"%2\"/>\n"_s.arg(svgPath(shape.path), svgColour(shape.colour));
    out += u"</svg>\n"_s;
    return out.toUtf8();
}

// A row of hand-set glyphs as a mask, one pixel apart.
QImage glyphMask(const std::vector<Glyph> &glyphs)
{
    Canvas c(Canvas::textWidth(glyphs), 16, {qRgba(0, 0, 0, 0), qRgb(0, 0, 0)}, 0);
    c.text(glyphs, 0, 0, 1);
    return c.image();
}

void stamp(QImage &image, const QImage &mask, int x, int y, const QColor &colour)
{
    for (int j = 0; j < mask.height(); ++j)
        for (int i = 0; i < mask.width(); ++i)
            if (qAlpha(mask.pixel(i, j)) >= 128 && image.rect().contains(x + i, y + j))
                image.setPixelColor(x + i, y + j, colour);
}

// A label set with the hinted font at the whole pixel size nearest its size at this scale.
void paintLabel(QPainter &p, const Label &label, double scale, QPointF shift, const QColor &colour)
{
    const QFont font = labelFont(int(std::lround(label.size * scale)));
    const QString text = QString::fromLatin1(label.text);
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    const double x = std::round(label.x * scale - (label.centred ? advance / 2 : 0.0));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPointF(x, std::round(label.baseline * scale)) + shift, text);
}

QImage paint(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double scale = size / 64.0;
    auto pixels = [scale](double units) {
        return std::max(1, int(std::lround(units * scale)));
    };
    const int margin = int(kMargin * scale);
    const int edge = pixels(kEdge);
    const int light = pixels(kLight);

    const QRectF outer(margin, margin, size - 2 * margin, size - 2 * margin);
    QPainterPath tile;
    tile.addRoundedRect(outer, kRadius * scale, kRadius * scale);
    p.fillPath(tile, kBlack);
    const QRectF face = outer.adjusted(edge, edge, -edge, -edge);
    const double inner = std::max(0.0, kRadius * scale - edge);
    QPainterPath facePath;
    facePath.addRoundedRect(face, inner, inner);
    p.fillPath(facePath, kFace);
    p.save();
    p.setClipPath(facePath);
    p.fillRect(QRectF(face.left(), face.top(), face.width() - light, light), kSilver);
    p.fillRect(QRectF(face.left(), face.top(), light, face.height() - light), kSilver);
    p.restore();

    if (size >= 48) {
        const QPointF shadow(pixels(kShadow), pixels(kShadow));
        paintLabel(p, kSymbol, scale, shadow, kBlack);
        paintLabel(p, kSymbol, scale, QPointF(), kSymbol.colour);
        paintLabel(p, kNumber, scale, QPointF(), kNumber.colour);
        paintLabel(p, kMass, scale, QPointF(), kMass.colour);
    }
    p.end();
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (size < 48) {
        // Antialiased letters of 11 pixels and less go soft, so the symbol is cut from the hinted face
        // without antialiasing and the numbers are the window icon's hand-set digits, placed as there.
        const QImage symbol = ink(iconFont(pixelSizeFor(11)), QStringLiteral("Hg"));
        const int sx = (size - symbol.width() - 1) / 2;
        stamp(image, symbol, sx + 1, 10, kBlack);
        stamp(image, symbol, sx, 9, kSymbol.colour);
        stamp(image, glyphMask(tinyNumber("80")), 4, 3, kNumber.colour);
        const QImage mass = glyphMask(tinyNumber("200.59"));
        stamp(image, mass, (size - mass.width()) / 2, 25, kMass.colour);
    }
    return image;
}

// Sixteen pixels leave no room for the numbers: the tile, its light edge and the symbol, set by hand.
QImage paint16()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(kBlack);
    for (int y = 1; y <= 14; ++y)
        for (int x = 1; x <= 14; ++x)
            image.setPixelColor(x, y, x == 1 || y == 1 ? (x < 14 && y < 14 ? kSilver : kFace) : kFace);
    for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
        image.setPixelColor(corner, QColor(0, 0, 0, 96));
    const Glyph h = {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
    const Glyph g = {"", "", ".###", "#..#", "#..#", "#..#", ".###", "...#", "###."};
    const QImage symbol = glyphMask({h, g});
    stamp(image, symbol, 4, 5, kBlack);
    stamp(image, symbol, 3, 4, kSymbol.colour);
    return image;
}

} // namespace tile

// ---------------------------------------------------------------------------------------------
// Icon of the glossary, phrase, series and compound windows: H-O-H between a black cloud and a wave.
// Two colours: index 0 white, index 1 black.

QImage drawWater()
{
    Canvas c(32, 32, {qRgb(255, 255, 255), qRgb(0, 0, 0)}, 0);
    // Cloud: four puffs of different size over a flat, rounded base.
    c.disc(7.0, 7.6, 3.4, 1);
    c.disc(13.0, 5.2, 4.6, 1);
    c.disc(20.2, 5.0, 4.0, 1);
    c.disc(25.6, 7.8, 3.3, 1);
    c.fill(6, 8, 26, 11, 1);
    c.disc(5.5, 9.2, 2.4, 1);
    c.disc(27.5, 9.2, 2.4, 1);

    const Glyph h = {"##..##", "##..##", "##..##", "##..##", "######",
                     "######", "##..##", "##..##", "##..##", "##..##"};
    const Glyph o = {"..###..", ".#####.", "##...##", "##...##", "##...##",
                     "##...##", "##...##", "##...##", ".#####.", "..###.."};
    const Glyph dash = {"", "", "", "", "###", "###"};
    const std::vector<Glyph> water = {h, dash, o, dash, h};
    c.text(water, (32 - Canvas::textWidth(water)) / 2, 15, 1);

    // Wave: three crests across the width, two pixels thick.
    int previous = 0;
    for (int x = 0; x < 32; ++x) {
        const int y = int(std::lround(28.0 + 1.6 * std::sin((x + 2.0) * 2.0 * M_PI / 10.67)));
        c.vline(x, x == 0 ? y : std::min(y, previous), (x == 0 ? y : std::max(y, previous)) + 1, 1);
        previous = y;
    }
    return c.image();
}

// Water at 64 x 64: rounder puffs, a wave that rises and falls smoothly, letters of the bold face narrowed
// to the width the small icon gives them.
QImage drawWater2x()
{
    Canvas c(64, 64, {qRgb(255, 255, 255), qRgb(0, 0, 0)}, 0);
    c.disc(14.0, 15.2, 6.8, 1);
    c.disc(26.0, 10.4, 9.2, 1);
    c.disc(40.4, 10.0, 8.0, 1);
    c.disc(51.2, 15.6, 6.6, 1);
    c.fill(12, 12, 53, 23, 1);
    c.disc(11.0, 18.4, 4.8, 1);
    c.disc(55.0, 18.4, 4.8, 1);

    const QImage letters = inkWithin(QStringLiteral("H-O-H"), QStringLiteral("H"), 20, 58);
    c.stamp(letters, (64 - letters.width()) / 2, 30, 1);

    // The small icon's wave fills rows y and y + 1 of column x, y = 28 + 1.6 sin((x + 2) 2 pi / 10.67);
    // its middle line, 29 + 1.6 sin((x + 1.5) 2 pi / 10.67) in continuous coordinates, doubled here.
    QPainterPath wave;
    for (int i = 0; i <= 272; ++i) {
        const double x = -2.0 + i * 0.25;
        const QPointF point(x, 2.0 * (29.0 + 1.6 * std::sin((x / 2.0 + 1.5) * 2.0 * M_PI / 10.67)));
        if (i == 0)
            wave.moveTo(point);
        else
            wave.lineTo(point);
    }
    QPainterPathStroker band;
    band.setWidth(3.8);
    c.fillPath(band.createStroke(wave), 1);
    return c.image();
}

// ---------------------------------------------------------------------------------------------
// Icon of the element data sheet: the word "Elemente" in two rows.

QImage drawElemente()
{
    Canvas c(32, 32, {qRgb(255, 255, 255), qRgb(0, 0, 0)}, 0);
    const Glyph bigE = {"########", "########", "##......", "##......", "##......", "#######.",
                        "#######.", "##......", "##......", "##......", "########", "########"};
    const Glyph bigL = {"##", "##", "##", "##", "##", "##", "##", "##", "##", "##", "##", "##"};
    const Glyph bigLowE = {"",        "",        "",        "",        ".#####.", "##...##",
                           "##...##", "#######", "##.....", "##.....", "##...##", ".#####."};
    const std::vector<Glyph> top = {bigE, bigL, bigLowE};
    c.text(top, (32 - Canvas::textWidth(top, 2)) / 2, 3, 1, 2);

    // Lower row smaller and narrower, still with stems two pixels wide; the t rises above the others.
    const Glyph m = {"",         "",         "#######.", "########", "##.##.##",
                     "##.##.##", "##.##.##", "##.##.##", "##.##.##", "##.##.##"};
    const Glyph n = {"", "", "####.", "#####", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##"};
    const Glyph e = {"", "", ".###.", "##.##", "##.##", "#####", "##...", "##...", "##.##", ".###."};
    const Glyph t = {".##.", ".##.", "####", "####", ".##.", ".##.", ".##.", ".##.", ".##.", "..##"};
    const std::vector<Glyph> bottom = {m, e, n, t, e};
    c.text(bottom, (32 - Canvas::textWidth(bottom)) / 2, 19, 1);
    return c.image();
}

// "Elemente" at 64 x 64: the upper row in the bold face, the lower one narrowed until it fits the width.
QImage drawElemente2x()
{
    Canvas c(64, 64, {qRgb(255, 255, 255), qRgb(0, 0, 0)}, 0);
    const QImage top = ink(iconFont(pixelSizeFor(24, QStringLiteral("E"))), QStringLiteral("Ele"));
    c.stamp(top, (64 - top.width()) / 2, 6, 1);

    const QImage bottom = inkWithin(QStringLiteral("mente"), QStringLiteral("m"), 16, 62);
    c.stamp(bottom, (64 - bottom.width()) / 2, 58 - bottom.height(), 1);
    return c.image();
}

// ---------------------------------------------------------------------------------------------
// Icon of the help window: measuring cylinder, Erlenmeyer flask and beaker.

QImage drawGlassware()
{
    Canvas c(32, 32, vgaPaletteWithClear(), Clear);
    const int base = 30; // lowest row of all three vessels

    // Measuring cylinder with magenta liquid: narrow, tall, on a wide foot, with a pouring lip.
    c.fill(1, 1, 6, base - 2, Black);
    c.fill(2, 1, 5, base - 2, White);
    c.vline(5, 1, base - 2, Silver);
    c.set(0, 0, Black);
    c.set(1, 0, Black);
    const int cylinderLevel = 11;
    c.fill(2, cylinderLevel, 5, base - 2, Fuchsia);
    c.hline(2, 5, cylinderLevel, Purple);
    c.vline(5, cylinderLevel, base - 2, Purple);
    c.vline(2, cylinderLevel + 1, base - 3, White);
    for (int y = 3; y <= base - 4; y += 3)
        c.set(3, y, y > cylinderLevel ? Purple : Grey);
    c.fill(0, base - 1, 7, base, Black);
    c.hline(1, 6, base - 1, Grey);

    // Erlenmeyer flask with green liquid: neck, cone widening downwards, flat bottom.
    const int axis = 15;
    const int rim = 9;
    const int neckEnd = 15;
    const int flaskLevel = 22;
    auto halfWidth = [&](int y) {
        return y <= neckEnd ? 2 : 3 + (y - neckEnd - 1) / 3;
    };
    for (int y = rim + 1; y < base; ++y) {
        const int h = halfWidth(y);
        const bool wet = y >= flaskLevel;
        c.hline(axis - h + 1, axis + h - 1, y, wet ? Lime : White);
        c.set(axis + h - 1, y, wet ? Green : Silver);
        if (wet && y > flaskLevel)
            c.set(axis - h + 1, y, White);
    }
    c.hline(axis - halfWidth(flaskLevel) + 1, axis + halfWidth(flaskLevel) - 1, flaskLevel, Green);
    // Stirring rod standing in the flask and leaning out of its mouth.
    c.line(axis - 3, base - 2, axis + 3, 2, Grey);
    for (int y = flaskLevel; y < base; ++y)
        for (int x = axis - 7; x <= axis + 7; ++x)
            if (c.at(x, y) == Grey)
                c.set(x, y, Green);
    // Outline last, so that the glass edge stays closed.
    for (int y = rim + 1; y < base; ++y) {
        const int h = halfWidth(y);
        c.set(axis - h, y, Black);
        c.set(axis + h, y, Black);
    }
    c.hline(axis - 3, axis + 3, rim, Black);
    c.hline(axis - halfWidth(base - 1), axis + halfWidth(base - 1), base, Black);

    // Beaker with blue-green liquid: wide, with a spout on the left and a scale on the right.
    const int top = 12;
    c.fill(24, top, 31, base, Black);
    c.fill(25, top, 30, base - 1, White);
    c.vline(30, top, base - 1, Silver);
    c.set(23, top - 1, Black);
    c.set(24, top - 1, Black);
    const int beakerLevel = 20;
    c.fill(25, beakerLevel, 30, base - 1, Teal);
    c.hline(25, 30, beakerLevel, Aqua);
    c.vline(25, beakerLevel + 1, base - 2, Aqua);
    for (int y = top + 2; y <= base - 3; y += 3)
        c.hline(28, 29, y, y > beakerLevel ? Black : Grey);
    return c.image();
}

// The three vessels at 64 x 64: the flask's walls run as smooth slopes, the liquids curve up at the glass,
// the scales have long and short marks.
QImage drawGlassware2x()
{
    Canvas c(64, 64, vgaPaletteWithClear(), Clear);
    const int base = 61; // lowest row of all three vessels

    // Measuring cylinder with magenta liquid, on a wide foot, with a pouring lip.
    c.fill(2, 2, 13, 57, Black);
    c.fill(4, 2, 11, 57, White);
    c.fill(10, 2, 11, 57, Silver);
    c.capsule(QPointF(3.0, 2.0), QPointF(1.0, 1.0), 1.0, Black);
    const int cylinderLevel = 22;
    c.fill(4, cylinderLevel, 11, 57, Fuchsia);
    c.fill(10, cylinderLevel, 11, 57, Purple);
    c.hline(4, 11, cylinderLevel, Purple);
    c.set(4, cylinderLevel - 1, Purple);
    c.set(11, cylinderLevel - 1, Purple);
    c.vline(4, cylinderLevel + 2, 56, White);
    for (int y = 6; y <= 54; y += 3) {
        const bool major = y % 6 == 0;
        c.hline(5, major ? 7 : 6, y, y > cylinderLevel ? Purple : Grey);
    }
    c.fill(0, 58, 15, base, Black);
    c.fill(2, 58, 13, 59, Grey);
    c.set(0, base, Clear);
    c.set(15, base, Clear);

    // Erlenmeyer flask with green liquid: straight neck, cone widening downwards, flat bottom.
    const double axis = 31.0;
    const int rim = 18;
    const int neckEnd = 31;
    const int flaskLevel = 44;
    auto outer = [&](int y) { // outer half width of the glass at row y
        return y <= neckEnd ? 5.0 : 7.0 + (y + 0.5 - (neckEnd + 1)) * 8.0 / (base - 1 - (neckEnd + 1));
    };
    auto offset = [&](int x) {
        return x + 0.5 - axis;
    };
    for (int y = rim + 2; y < base - 1; ++y) {
        const bool wet = y >= flaskLevel;
        for (int x = 0; x < 64; ++x) {
            const double d = offset(x);
            if (std::abs(d) >= outer(y) - 2.0)
                continue;
            int colour = wet ? Lime : White;
            if (d > outer(y) - 4.0)
                colour = wet ? Green : Silver;
            else if (wet && y > flaskLevel + 1 && d < -(outer(y) - 3.0))
                colour = White;
            c.set(x, y, colour);
        }
    }
    for (int x = 0; x < 64; ++x)
        if (std::abs(offset(x)) < outer(flaskLevel) - 2.0)
            c.set(x, flaskLevel, Green);
    c.set(int(axis - outer(flaskLevel - 1) + 2.0), flaskLevel - 1, Green);
    c.set(int(axis + outer(flaskLevel - 1) - 3.0), flaskLevel - 1, Green);
    // Stirring rod standing in the flask and leaning out of its mouth.
    Canvas rod(64, 64, vgaPaletteWithClear(), Clear);
    rod.capsule(QPointF(25.0, 57.0), QPointF(37.0, 5.0), 1.1, Grey);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (rod.at(x, y) == Grey)
                c.set(x, y, y >= flaskLevel ? Green : Grey);
    // Outline last, so that the glass edge stays closed.
    for (int y = rim + 2; y < base - 1; ++y)
        for (int x = 0; x < 64; ++x) {
            const double d = std::abs(offset(x));
            if (d < outer(y) && d >= outer(y) - 2.0)
                c.set(x, y, Black);
        }
    c.fill(int(axis) - 7, rim, int(axis) + 6, rim + 1, Black);
    c.fill(int(axis - outer(base - 2)), base - 1, int(axis + outer(base - 2)) - 1, base, Black);

    // Beaker with blue-green liquid: wide, with a spout on the left and a scale on the right.
    const int top = 24;
    c.fill(48, top, 63, base, Black);
    c.fill(50, top, 61, base - 2, White);
    c.fill(60, top, 61, base - 2, Silver);
    c.capsule(QPointF(49.0, 24.0), QPointF(47.0, 23.0), 1.0, Black);
    const int beakerLevel = 41;
    c.fill(50, beakerLevel, 61, base - 2, Teal);
    c.hline(50, 61, beakerLevel, Aqua);
    c.set(50, beakerLevel - 1, Aqua);
    c.set(61, beakerLevel - 1, Aqua);
    c.vline(50, beakerLevel + 2, base - 4, Aqua);
    for (int y = top + 4; y <= base - 6; y += 3) {
        const bool major = (y - top - 4) % 6 == 0;
        c.hline(major ? 55 : 57, 58, y, y > beakerLevel ? Black : Grey);
    }
    c.set(48, base, Clear);
    c.set(63, base, Clear);
    return c.image();
}

// ---------------------------------------------------------------------------------------------
// About window picture: a beaker with two crossed glass rods.

QImage drawBeaker()
{
    Canvas c(32, 45, vgaPaletteWithClear(), Clear);
    const int rim = 15;
    const int bottom = 43;
    const int level = 32;
    const int left = 3;
    const int right = 28;

    // Glass: white inside with a grey shade along the right wall, blue-green liquid in the lower part.
    c.fill(left + 1, rim, right - 1, bottom - 1, White);
    c.vline(right - 2, rim + 1, bottom - 1, Silver);
    c.vline(right - 1, rim + 1, bottom - 1, Silver);
    c.fill(left + 1, level, right - 1, bottom - 1, Teal);
    c.hline(left + 1, right - 1, level, Aqua);

    // Two glass rods standing in the beaker and crossing each other: grey edges, light core.
    // Above the rim they are drawn in the light of the room, in the liquid their core turns blue-green.
    auto rod = [&](double xTop, int yTop, double xBottom, int yBottom) {
        for (int y = yTop; y <= yBottom; ++y) {
            const int x = int(std::lround(xTop + (xBottom - xTop) * (y - yTop) / double(yBottom - yTop)));
            const bool wet = y > level;
            const int edge = wet ? Black : Grey;
            const int core = wet ? Aqua : (y < rim ? White : Silver);
            c.set(x - 1, y, edge);
            c.set(x, y, core);
            c.set(x + 1, y, edge);
        }
        const int xt = int(std::lround(xTop));
        c.hline(xt - 1, xt + 1, yTop - 1, Grey); // rounded, fire-polished ends
        c.set(xt, yTop - 1, Grey);
    };
    rod(6.0, 2, 22.0, bottom - 2);
    rod(25.0, 3, 8.0, bottom - 2);

    // Scale on the right wall.
    for (int y = rim + 5; y <= bottom - 4; y += 4)
        c.hline(right - 6, right - 4, y, y > level ? Aqua : Grey);

    // Outline: walls, bottom, rim bead, pouring spout on the left.
    c.vline(left, rim, bottom, Black);
    c.vline(right, rim, bottom, Black);
    c.hline(left, right, bottom, Black);
    c.hline(left - 2, left, rim - 1, Black);
    c.set(left - 2, rim - 2, Black);
    c.hline(right, right + 1, rim - 1, Black);
    return c.image();
}

// The about picture at 64 x 90: the rods are round glass with polished ends, the liquid curves up at the
// walls, the scale has long and short marks and the beaker's foot is rounded.
QImage drawBeaker2x()
{
    Canvas c(64, 90, vgaPaletteWithClear(), Clear);
    const int rim = 30;
    const int bottom = 86; // the floor is two rows, 86 and 87
    const int level = 64;
    const int left = 6; // walls are two columns: 6-7 and 56-57
    const int right = 56;

    c.fill(left + 2, rim, right - 1, bottom - 1, White);
    c.fill(right - 4, rim + 2, right - 1, bottom - 1, Silver);
    c.fill(left + 2, level, right - 1, bottom - 1, Teal);
    c.hline(left + 2, right - 1, level, Aqua);
    c.set(left + 2, level - 1, Aqua);
    c.set(right - 1, level - 1, Aqua);

    // A glass rod: dark edges round a light core, drawn from its distance to the rod's axis.
    auto rod = [&](QPointF from, QPointF to) {
        Canvas edge(64, 90, vgaPaletteWithClear(), Clear);
        edge.capsule(from, to, 3.0, Black);
        Canvas core(64, 90, vgaPaletteWithClear(), Clear);
        core.capsule(from, to, 1.6, Black);
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 64; ++x) {
                if (edge.at(x, y) != Black)
                    continue;
                const bool wet = y > level;
                if (core.at(x, y) == Black)
                    c.set(x, y, wet ? Aqua : (y < rim ? White : Silver));
                else
                    c.set(x, y, wet ? Black : Grey);
            }
    };
    rod(QPointF(13.0, 5.0), QPointF(45.0, 82.5));
    rod(QPointF(51.0, 7.0), QPointF(17.0, 82.5));

    for (int y = rim + 10; y <= bottom - 8; y += 4) {
        const bool major = (y - rim - 10) % 8 == 0;
        c.hline(major ? right - 12 : right - 10, right - 8, y, y > level ? Aqua : Grey);
    }

    // Outline: walls, floor with rounded corners, rim bead and a pouring spout curving out to the left.
    c.fill(left, rim, left + 1, bottom + 1, Black);
    c.fill(right, rim, right + 1, bottom + 1, Black);
    c.fill(left, bottom, right + 1, bottom + 1, Black);
    c.set(left, bottom + 1, Clear);
    c.set(right + 1, bottom + 1, Clear);
    c.capsule(QPointF(left + 1.0, rim), QPointF(left - 2.0, rim - 1.0), 1.0, Black);
    c.capsule(QPointF(left - 2.0, rim - 1.0), QPointF(left - 3.5, rim - 3.0), 1.0, Black);
    c.capsule(QPointF(right + 1.0, rim - 1.0), QPointF(right + 3.0, rim - 1.0), 1.1, Black);
    return c.image();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: drawpictures <handwriting-font.ttf> <sans-bold-font.ttf> <output-directory>\n");
        return 2;
    }
    auto loadFont = [](const char *file) {
        const QStringList families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(QString::fromLocal8Bit(file)));
        if (families.isEmpty())
            std::fprintf(stderr, "drawpictures: cannot load font %s\n", file);
        return families.isEmpty() ? QString() : families.first();
    };
    const QString handwriting = loadFont(argv[1]);
    sansFamily() = loadFont(argv[2]);
    if (handwriting.isEmpty() || sansFamily().isEmpty())
        return 1;
    const QString dir = QString::fromLocal8Bit(argv[3]) + u'/';

    bool ok = saveImage(drawNotes(handwriting), dir + "notes.png");
    ok = saveImage(drawMolecules(), dir + "molecules.png") && ok;
    ok = savePalettePng(drawMercury(), dir + "mercury.png") && ok;
    ok = savePalettePng(drawWater(), dir + "water.png") && ok;
    ok = savePalettePng(drawElemente(), dir + "elemente.png") && ok;
    ok = savePalettePng(drawGlassware(), dir + "glassware.png") && ok;
    ok = savePalettePng(drawBeaker(), dir + "beaker.png") && ok;
    ok = savePalettePng(drawMercury2x(), dir + "mercury@2x.png") && ok;
    ok = savePalettePng(drawWater2x(), dir + "water@2x.png") && ok;
    ok = savePalettePng(drawElemente2x(), dir + "elemente@2x.png") && ok;
    ok = savePalettePng(drawGlassware2x(), dir + "glassware@2x.png") && ok;
    ok = savePalettePng(drawBeaker2x(), dir + "beaker@2x.png") && ok;
    ok = saveImage(tile::paint16(), dir + "desktop-16.png") && ok;
    for (int size : {32, 48, 64, 128, 256})
        ok = saveImage(tile::paint(size), dir + u"desktop-%1.png"_s.arg(size)) && ok;

    QFile svg(dir + "mercury.svg");
    if (!svg.open(QIODevice::WriteOnly) || svg.write(tile::svg()) < 0) {
        std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(svg.fileName()));
        ok = false;
    }
    return ok ? 0 : 1;
}
