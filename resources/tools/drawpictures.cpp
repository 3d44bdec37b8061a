// Draws the pictures and window icons of Brisolt-Chemie.
//
//   drawpictures <handwriting-font.ttf> <output-directory>
//
// Writes into the output directory:
//   notes.png      491 x 283  handwritten reaction equations on squared paper (becomes splash/notes.gif)
//   molecules.png  200 x 181  ball-and-stick methane and ethane, binary alpha (becomes splash/molecules.gif)
//   mercury.png    32 x 32    16 colours, periodic-table tile of mercury (main window)
//   mercury.svg               the same tile as a scalable desktop icon
//   water.png      32 x 32    black on white, H-O-H under a cloud above a wave (glossary, phrase, series and
//                             compound windows)
//   elemente.png   32 x 32    black on white, "Ele" / "mente" (element data sheet)
//   glassware.png  32 x 32    16 colours, cylinder, Erlenmeyer flask and beaker (help window)
//   beaker.png     32 x 45    16 colours, beaker with two crossed glass rods (about window)
//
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

namespace {

// ---------------------------------------------------------------------------------------------
// Small deterministic random generator (the same numbers on every machine).

class Wobble
{
public:
    explicit Wobble(quint32 seed) : state(seed) {}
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
        : p(painter), font(family), wobble(wobble), size(pixelSize)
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
            } else if (c.isDigit() && i > 0 && (text.at(i - 1).isLetter() || text.at(i - 1) == u')' ||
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
    auto baseline = [&](int row) { return sheet.top() + 6 + step * row; };
    auto column = [&](int col) { return sheet.left() + 4 + step * col; };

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
        const QVector3D h(float(std::sin(tetra) * std::cos(phi)), float(std::cos(tetra)), float(std::sin(tetra) * std::sin(phi)));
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

    auto ballRadius = [](bool carbon) { return carbon ? 0.40f : 0.29f; };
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
            auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
            line[x] = qRgba(mix(qRed(c), kPaper.red()), mix(qGreen(c), kPaper.green()), mix(qBlue(c), kPaper.blue()),
                            255);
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
    Canvas(int w, int h, const QList<QRgb> &palette, int background) : img(w, h, QImage::Format_Indexed8)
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

    QImage image() const { return img; }

private:
    QImage img;
};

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
        "", "", "", "", ".######", "##...##", "##...##", "##...##", "##...##", "##...##",
        ".######", ".....##", ".....##", "##...##", ".#####.",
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

QByteArray mercurySvg()
{
    return QByteArrayLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 64 64">
  <title>Brisolt-Chemie: Quecksilber, Hg</title>
  <rect x="1" y="1" width="62" height="62" rx="3" fill="#000000"/>
  <rect x="3" y="3" width="58" height="58" rx="1.5" fill="#808080"/>
  <path d="M3.5 59 V4.5 A1 1 0 0 1 4.5 3.5 H59" fill="none" stroke="#c0c0c0" stroke-width="2"/>
  <g font-family="Liberation Sans, Arial, Helvetica, sans-serif" font-weight="bold" stroke="none">
    <text x="8" y="15" font-size="11" fill="#c0c0c0">80</text>
    <text x="33.5" y="45.5" font-size="30" text-anchor="middle" fill="#000000">Hg</text>
    <text x="32" y="44" font-size="30" text-anchor="middle" fill="#ffff00">Hg</text>
    <text x="32" y="58" font-size="10.5" text-anchor="middle" fill="#c0c0c0">200.59</text>
  </g>
</svg>
)");
}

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

    const Glyph h = {"##..##", "##..##", "##..##", "##..##", "######", "######", "##..##", "##..##",
                     "##..##", "##..##"};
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

// ---------------------------------------------------------------------------------------------
// Icon of the element data sheet: the word "Elemente" in two rows.

QImage drawElemente()
{
    Canvas c(32, 32, {qRgb(255, 255, 255), qRgb(0, 0, 0)}, 0);
    const Glyph bigE = {"########", "########", "##......", "##......", "##......", "#######.",
                        "#######.", "##......", "##......", "##......", "########", "########"};
    const Glyph bigL = {"##", "##", "##", "##", "##", "##", "##", "##", "##", "##", "##", "##"};
    const Glyph bigLowE = {"", "", "", "", ".#####.", "##...##", "##...##", "#######",
                           "##.....", "##.....", "##...##", ".#####."};
    const std::vector<Glyph> top = {bigE, bigL, bigLowE};
    c.text(top, (32 - Canvas::textWidth(top, 2)) / 2, 3, 1, 2);

    // Lower row smaller and narrower, still with stems two pixels wide; the t rises above the others.
    const Glyph m = {"", "", "#######.", "########", "##.##.##", "##.##.##", "##.##.##", "##.##.##", "##.##.##",
                     "##.##.##"};
    const Glyph n = {"", "", "####.", "#####", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##"};
    const Glyph e = {"", "", ".###.", "##.##", "##.##", "#####", "##...", "##...", "##.##", ".###."};
    const Glyph t = {".##.", ".##.", "####", "####", ".##.", ".##.", ".##.", ".##.", ".##.", "..##"};
    const std::vector<Glyph> bottom = {m, e, n, t, e};
    c.text(bottom, (32 - Canvas::textWidth(bottom)) / 2, 19, 1);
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
    auto halfWidth = [&](int y) { return y <= neckEnd ? 2 : 3 + (y - neckEnd - 1) / 3; };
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

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: drawpictures <handwriting-font.ttf> <output-directory>\n");
        return 2;
    }
    const int fontId = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]));
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    if (fontId < 0 || families.isEmpty()) {
        std::fprintf(stderr, "drawpictures: cannot load font %s\n", argv[1]);
        return 1;
    }
    const QString dir = QString::fromLocal8Bit(argv[2]) + u'/';

    bool ok = saveImage(drawNotes(families.first()), dir + "notes.png");
    ok = saveImage(drawMolecules(), dir + "molecules.png") && ok;
    ok = savePalettePng(drawMercury(), dir + "mercury.png") && ok;
    ok = savePalettePng(drawWater(), dir + "water.png") && ok;
    ok = savePalettePng(drawElemente(), dir + "elemente.png") && ok;
    ok = savePalettePng(drawGlassware(), dir + "glassware.png") && ok;
    ok = savePalettePng(drawBeaker(), dir + "beaker.png") && ok;

    QFile svg(dir + "mercury.svg");
    if (!svg.open(QIODevice::WriteOnly) || svg.write(mercurySvg()) < 0) {
        std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(svg.fileName()));
        ok = false;
    }
    return ok ? 0 : 1;
}
