// Generates Zawamori's built-in pictures: the ball tiles, the mascot's greeting and speech pictures and the
// application icon. Run with QT_QPA_PLATFORM=offscreen:
//     make_assets <output-folder> [--preview <folder>]
// The tiles are drawn from hand-made bitmaps, so they come out identical on every machine; the mascot and the
// icon are antialiased vector drawings. After writing, the files are read back and their fixed facts checked;
// the pictures needed before the program's first frame are written once more as raw pixels from them.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>

namespace {

// A tile is 38 by 38 pixels and the strip holds 44 of them side by side, so tile i starts at
// column 38 * i. Tile 0 is the blank ball with two asterisks; tiles 1 to 43 carry their own
// number.
constexpr int TileSize = 38;
constexpr int TileCount = 44;
// Serves both as the paint of the cream tiles and as the reference that the palette and the checks
// compare against exactly, so a change here carries through to all of them.
const QColor Cream(255, 255, 230);
const QColor Balloon(246, 205, 139);

// The message panels of the speech window sit here, in the balloon's colour.
const QRect PanelArea(233, 1, 30, 228);

// Digits 0 to 9 side by side, each 8 wide and 11 high with 2-pixel strokes, corners rounded by hand.
constexpr int GlyphWidth = 8;
// With DigitTop at 15 the digits fill rows 15 to 25, and checkBalls insists on 25 as the last
// black row. A change of this height or of DigitTop must be matched there.
constexpr int GlyphHeight = 11;
// clang-format off
constexpr std::array<std::string_view, GlyphHeight> DigitRows = {{
    "..####.. ....##.. ..####.. ..####.. .....##. .####### ..####.. ######## ..####.. ..####..",
    ".######. ...###.. .######. .######. ....###. .####### .######. ######## .######. .######.",
    "###..### ..####.. ##....## ##....## ...####. .##..... ###...## ......## ##....## ###..###",
    "##....## .##.##.. ......## ......## ..##.##. .##..... ##...... .....### ##....## ##....##",
    "##....## ....##.. .....### ...####. .##..##. .#####.. ##.###.. .....##. .######. ###..###",
    "##....## ....##.. ....###. ...####. ##...##. .######. #######. ....###. .######. .#######",
    "##....## ....##.. ...###.. ......## ##...##. .....### ###..### ....##.. ###..### ..###.##",
    "##....## ....##.. ..###... ......## ######## ......## ##....## ...###.. ##....## ......##",
    "###..### ....##.. .###.... ##....## ######## ##...### ###..### ...##... ###..### ##...###",
    ".######. ....##.. ######## .######. .....##. .######. .######. ...##... .######. .######.",
    "..####.. ....##.. ######## ..####.. .....##. ..####.. ..####.. ...##... ..####.. ..####..",
}};
// clang-format on
static_assert(std::ranges::all_of(DigitRows,
                                  [](std::string_view r) { return r.size() == 10 * (GlyphWidth + 1) - 1; }));

// The blank ball's asterisk, 8 by 8.
// clang-format off
constexpr std::array<std::string_view, 8> Asterisk = {{
    "...##...",
    "##.##.##",
    ".######.",
    "..####..",
    "..####..",
    ".######.",
    "##.##.##",
    "...##...",
}};
// clang-format on

constexpr int DigitTop = 15;
// The left digit covers columns 10 to 17 and the right one 20 to 27, which leaves a gap of two
// columns. The asterisks below cover 11 to 18 and 20 to 27. checkBalls holds these limits as plain
// numbers of its own.
constexpr int LeftDigitX = 10;
constexpr int RightDigitX = 20;
constexpr int AsteriskTop = 16;
constexpr int LeftAsteriskX = 11;
constexpr int RightAsteriskX = 20;

// makeBalls and checkBalls both ask this function, so a wrong entry here would be drawn and then
// accepted; the checks cannot catch it. Tiles not listed, such as 1, 4, 6, 7, 11 and 20 to 43,
// keep a transparent background.
bool isCreamTile(int i)
{
    return i == 0 || i == 2 || i == 3 || i == 5 || i == 8 || i == 9 || i == 10 || (i >= 12 && i <= 19);
}

// Of the cream tiles, 5 and 9 keep their first row; all of them lose the first column.
bool hasClearFirstRow(int i)
{
    return isCreamTile(i) && i != 5 && i != 9;
}

// Paints only the '#' cells and leaves the others as they are, so the tile's background shows
// through between strokes. The caller must keep the glyph inside its tile, because nothing here
// clips it to the tile's 38 columns.
template <typename Rows> void blit(QImage &img, int x0, int y0, const Rows &rows)
{
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x)
            if (rows[y][x] == '#')
                img.setPixelColor(x0 + x, y0 + y, Qt::black);
}

void blitDigit(QImage &img, int x0, int y0, int digit)
{
    // Cuts one glyph out of the shared rows. Glyphs start 9 characters apart, 8 of drawing and 1
    // space, so digit 3 is the 8 characters from position 27. The digit must be 0 to 9.
    std::array<std::string_view, GlyphHeight> rows;
    for (int y = 0; y < GlyphHeight; ++y)
        rows[y] = DigitRows[y].substr(digit * (GlyphWidth + 1), GlyphWidth);
    blit(img, x0, y0, rows);
}

QImage makeBalls()
{
    QImage strip(TileSize * TileCount, TileSize, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the tiles without cream are never painted apart
    // from their digits, so the whole strip has to be cleared first.
    strip.fill(Qt::transparent);
    for (int i = 0; i < TileCount; ++i) {
        const int x0 = TileSize * i;
        if (isCreamTile(i)) {
            // Row 0 is skipped where it must stay clear, and the column loop below starts at 1 for
            // every cream tile. The pixels skipped keep the transparency from the fill.
            const int top = hasClearFirstRow(i) ? 1 : 0;
            for (int y = top; y < TileSize; ++y)
                for (int x = 1; x < TileSize; ++x)
                    strip.setPixelColor(x0 + x, y, Cream);
        }
        if (i == 0) {
            blit(strip, x0 + LeftAsteriskX, AsteriskTop, Asterisk);
            blit(strip, x0 + RightAsteriskX, AsteriskTop, Asterisk);
        } else {
            // Numbers below 10 get a leading zero: tile 7 shows 0 and 7, tile 43 shows 4 and 3.
            blitDigit(strip, x0 + LeftDigitX, DigitTop, i / 10);
            blitDigit(strip, x0 + RightDigitX, DigitTop, i % 10);
        }
    }
    return strip;
}

// The tiles at double resolution: each pixel becomes a 2 x 2 block, whose corners take a neighbour's colour
// where two neighbours that meet there agree (EPX), so the digits' diagonals and rounded corners come out as
// finer steps rather than doubled ones. Only colours of the tile itself appear, and the mask stays all or
// nothing.
QImage scaleTiles2x(const QImage &strip)
{
    // No fill is needed here: the loops write all four pixels of every block, as long as the
    // strip's width is a whole number of tiles.
    QImage out(strip.width() * 2, strip.height() * 2, QImage::Format_ARGB32);
    for (int i = 0; i < strip.width() / TileSize; ++i) {
        const int x0 = TileSize * i;
        // A neighbour outside the tile counts as the pixel itself. Without this, the edge columns
        // would look into the next tile of the strip and its colours would leak across the border.
        auto at = [&](int x, int y, QRgb self) {
            return x < 0 || y < 0 || x >= TileSize || y >= TileSize ? self : strip.pixel(x0 + x, y);
        };
        for (int y = 0; y < TileSize; ++y) {
            for (int x = 0; x < TileSize; ++x) {
                const QRgb p = strip.pixel(x0 + x, y);
                const QRgb up = at(x, y - 1, p), right = at(x + 1, y, p), left = at(x - 1, y, p),
                           down = at(x, y + 1, p);
                // Take a clear pixel with black above and to the left, clear to the right and
                // below: left equals up and both differ from their opposites, so this corner turns
                // black and the other three stay clear. Adjacent corners cannot both change, since
                // this one needs up to differ from right and topRight needs them equal. So at
                // least two corners keep the pixel's colour, which checkBalls2x relies on.
                const QRgb topLeft = left == up && left != down && up != right ? up : p;
                const QRgb topRight = up == right && up != left && right != down ? right : p;
                const QRgb bottomLeft = down == left && down != right && left != up ? left : p;
                const QRgb bottomRight = right == down && right != up && down != left ? down : p;
                const int ox = 2 * (x0 + x), oy = 2 * y;
                out.setPixel(ox, oy, topLeft);
                out.setPixel(ox + 1, oy, topRight);
                out.setPixel(ox, oy + 1, bottomLeft);
                out.setPixel(ox + 1, oy + 1, bottomRight);
            }
        }
    }
    return out;
}

// Declared ahead because withPalette reports through it, while its definition sits with the other
// checks further down.
void expect(bool ok, const QString &what);

// The tiles have three colours: stored with a palette, they are a quarter of the pixels to unpack at
// start-up.
QImage withPalette(const QImage &tiles)
{
    // Index 0 is transparent, 1 is opaque black and 2 is cream. qRgb and rgb() both give full
    // alpha, so only the first entry is see-through.
    const QList<QRgb> colours{qRgba(0, 0, 0, 0), qRgb(0, 0, 0), Cream.rgb()};
    // ThresholdDither picks the closest palette colour without spreading errors to neighbours. A
    // pixel of a fourth colour would silently become one of the three, so the result is converted
    // back and compared with the input to reveal it.
    QImage indexed = tiles.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither);
    expect(indexed.convertToFormat(QImage::Format_ARGB32) == tiles.convertToFormat(QImage::Format_ARGB32),
           "the tiles have colours besides the palette's");
    return indexed;
}

// ---- The mascot
// ---------------------------------------------------------------------------------------------

QColor grey(int v, int alpha = 255)
{
    // Adds 4 to the blue part for a slightly cool tone, capped at 255: grey(205) is (205, 205,
    // 209), and grey(253) has blue 255.
    return QColor(v, v, v + 4 > 255 ? 255 : v + 4, alpha);
}

QPen roundPen(const QColor &c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawCurl(QPainter &p, QPointF c, qreal r)
{
    // The highlight lies up and to the left, as if lit from there. Its centre is about 0.53 r from
    // the curl's, so the far rim is about 1.53 r away, beyond the gradient's 1.25 r; that
    // lower-right part takes the last stop's colour as a plain shadow.
    QRadialGradient g(c + QPointF(-0.35 * r, -0.4 * r), 1.25 * r);
    g.setColorAt(0.0, grey(236));
    g.setColorAt(0.45, grey(205));
    g.setColorAt(0.85, grey(160));
    g.setColorAt(1.0, grey(140));
    p.setPen(QPen(grey(118, 170), 1.0));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // A short spiral stroke is what makes a round blob read as a perm curl.
    QPainterPath s;
    // Half the width of the spiral. It scales with the radius, so the stroke stays inside the disc
    // at every curl size: for r = 17 it reaches about 8.8 to either side.
    const qreal k = 0.52 * r;
    s.moveTo(c + QPointF(-k, 0.15 * k));
    s.cubicTo(c + QPointF(-k, -k), c + QPointF(k, -k), c + QPointF(k, 0.1 * k));
    s.cubicTo(c + QPointF(k, 0.7 * k), c + QPointF(0.1 * k, 0.8 * k), c + QPointF(-0.1 * k, 0.2 * k));
    p.setPen(roundPen(grey(140, 200), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
}

// Angles run counterclockwise from the right, as in mathematics. The sine is negated because y
// grows downwards in the picture, so 90 degrees gives the top point, (c.x, c.y - ry).
QPointF onEllipse(QPointF c, qreal rx, qreal ry, qreal degrees)
{
    const qreal t = degrees * std::numbers::pi / 180.0;
    return c + QPointF(rx * std::cos(t), -ry * std::sin(t));
}

// The outline runs from the crown down the right side to the chin and back up the left, each left
// curve mirroring a right one. It spans x from -64 to 64 and y from -66 to 88 around the mascot's
// origin; the ears, neck and features are placed by these numbers.
QPainterPath faceOutline()
{
    QPainterPath f;
    f.moveTo(0, -66);
    f.cubicTo(40, -66, 64, -40, 64, -4);
    f.cubicTo(64, 30, 58, 55, 40, 72);
    f.cubicTo(28, 83, 14, 88, 0, 88);
    f.cubicTo(-14, 88, -28, 83, -40, 72);
    f.cubicTo(-58, 55, -64, 30, -64, -4);
    f.cubicTo(-64, -40, -40, -66, 0, -66);
    f.closeSubpath();
    return f;
}

// The third argument moves the brightest point up and to the left of the centre. For the face,
// with radius 86, the shift is 17.2 left and 21.5 up. It is about a third of the radius, so it
// stays well inside the circle.
QBrush skin(QPointF centre, qreal radius)
{
    QRadialGradient g(centre, radius, centre + QPointF(-radius * 0.2, -radius * 0.25));
    g.setColorAt(0.0, QColor(250, 248, 246));
    g.setColorAt(0.6, QColor(236, 232, 230));
    g.setColorAt(1.0, QColor(206, 200, 198));
    return g;
}

const QColor Outline(122, 114, 112);

// Curls of slightly uneven size look less like a wig.
qreal wobble(int n)
{
    // A sine of the curl's index rather than a random number, so each run draws the same hair. The
    // result stays within -1.6 and 1.6, which keeps a curl of nominal radius 17 between 15.4 and
    // 18.6.
    return 1.6 * std::sin(n * 2.4);
}

void drawBackHair(QPainter &p)
{
    // A solid mass first so no white shows between the curls.
    p.setPen(Qt::NoPen);
    p.setBrush(grey(165));
    p.drawEllipse(QPointF(0, -24), 84, 76);
    const QPointF c(0, -22);
    int n = 0;
    // Three rings from the outside in, each painted over the one before: 18, 13 and 7 curls. They
    // leave a gap at the bottom for the neck. The counter runs on through all three, so the uneven
    // sizes do not start over with each ring. The odd tenth in the limits leaves room for rounding
    // in the summed angles.
    for (qreal a = -28; a <= 208.1; a += 13.2)
        drawCurl(p, onEllipse(c, 84, 80, a), 17 + wobble(n++));
    for (qreal a = -12; a <= 192.1; a += 16)
        drawCurl(p, onEllipse(c, 64, 62, a), 16 + wobble(n++));
    for (qreal a = 20; a <= 160.1; a += 23.3)
        drawCurl(p, onEllipse(c, 40, 48, a), 15 + wobble(n++));
    drawCurl(p, QPointF(0, -78), 15);
}

void drawFringe(QPainter &p)
{
    const std::array<QPointF, 7> at = {
        {{-52, -44}, {-36, -54}, {-18, -58}, {0, -58}, {18, -58}, {36, -54}, {52, -44}}};
    // The places are mirrored left and right, but the sizes follow wobble(7) to wobble(13), so the
    // two halves of the fringe are not exact copies.
    int n = 7;
    for (const QPointF &c : at)
        drawCurl(p, c, 14 + wobble(n++));
}

void drawBody(QPainter &p)
{
    QPainterPath body;
    // The body ends at y = 200, which is 328 once the mascot stands at y = 128. That is below the
    // 300-pixel picture, so the lower outline is cut off and the shoulders seem to go on.
    body.moveTo(-122, 200);
    body.cubicTo(-122, 134, -90, 112, -34, 102);
    body.lineTo(34, 102);
    body.cubicTo(90, 112, 122, 134, 122, 200);
    body.closeSubpath();
    QLinearGradient g(0, 102, 0, 170);
    g.setColorAt(0, QColor(172, 170, 186));
    g.setColorAt(1, QColor(140, 138, 156));
    p.setPen(roundPen(QColor(110, 110, 124), 2));
    p.setBrush(g);
    p.drawPath(body);

    // Neck, with the chin's shadow on it.
    QPainterPath neck;
    // The neck starts at y = 60, well above the chin at 88. drawMascot paints the face later,
    // which hides the neck's upper edge and its outline.
    neck.moveTo(-28, 60);
    neck.lineTo(-30, 106);
    neck.quadTo(0, 118, 30, 106);
    neck.lineTo(28, 60);
    neck.closeSubpath();
    QLinearGradient ng(0, 70, 0, 110);
    ng.setColorAt(0, QColor(192, 186, 184));
    ng.setColorAt(0.55, QColor(226, 222, 220));
    ng.setColorAt(1, QColor(234, 230, 228));
    p.setPen(roundPen(Outline, 1.6));
    p.setBrush(ng);
    p.drawPath(neck);

    // A round white collar lying on the shoulders.
    p.setPen(roundPen(QColor(140, 140, 154), 1.6));
    p.setBrush(QColor(248, 248, 252));
    for (int side : {-1, 1}) {
        QPainterPath collar;
        // Multiplying each x by side mirrors the shape. The halves end at x = -3 and x = 3, which
        // leaves a small opening in the middle.
        collar.moveTo(side * 29, 100);
        collar.cubicTo(side * 48, 102, side * 66, 108, side * 62, 120);
        collar.cubicTo(side * 58, 132, side * 22, 134, side * 3, 120);
        collar.cubicTo(side * 14, 118, side * 26, 112, side * 29, 100);
        p.drawPath(collar);
    }

    // Pearl necklace.
    for (int i = -5; i <= 5; ++i) {
        // t goes from -1 to 1 over 11 pearls, and the parabola makes the string hang: the end
        // pearls sit at (-26, 98) and (26, 98), the middle one at (0, 109). They are 5.2 apart
        // across but 7.6 wide, so each overlaps the last. The division must be in floating point,
        // or t would be 0 for all but the ends.
        const qreal t = i / 5.0;
        const QPointF c(t * 26, 98 + 11 * (1 - t * t));
        QRadialGradient pg(c + QPointF(-1.2, -1.4), 4.5);
        pg.setColorAt(0, Qt::white);
        pg.setColorAt(0.6, QColor(236, 236, 240));
        pg.setColorAt(1, QColor(180, 180, 190));
        p.setPen(QPen(QColor(150, 150, 160), 0.8));
        p.setBrush(pg);
        p.drawEllipse(c, 3.8, 3.8);
    }
}

void drawEars(QPainter &p)
{
    for (int side : {-1, 1}) {
        // The centre is almost on the face's side edge at 64, so the face painted afterwards
        // covers the inner half of the ear.
        const QPointF c(side * 62, 10);
        p.setPen(roundPen(Outline, 1.6));
        p.setBrush(skin(c, 16));
        p.drawEllipse(c, 10, 16);
        QPainterPath in;
        in.moveTo(c + QPointF(side * 4, -9));
        in.quadTo(c + QPointF(side * -3, -6), c + QPointF(side * 0, 6));
        p.setPen(roundPen(QColor(160, 152, 150), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(in);
        // Pearl earring.
        const QPointF e = c + QPointF(side * 1, 19);
        QRadialGradient eg(e + QPointF(-1.5, -1.8), 6);
        eg.setColorAt(0, Qt::white);
        eg.setColorAt(0.6, QColor(236, 236, 240));
        eg.setColorAt(1, QColor(176, 176, 186));
        p.setPen(QPen(QColor(140, 140, 150), 0.9));
        p.setBrush(eg);
        p.drawEllipse(e, 5, 5);
    }
}

// Paints in layers, and the order counts: the lenses go over the eyes and the frames over the
// lenses. Pen and brush carry over from one part to the next, so moving a part can change how
// those after it look.
void drawFeatures(QPainter &p, bool talking)
{
    // Pink cheeks, soft-edged.
    for (int side : {-1, 1}) {
        const QPointF c(side * 38, 26);
        QRadialGradient g(c, 18);
        g.setColorAt(0, QColor(255, 128, 150, 175));
        g.setColorAt(0.55, QColor(255, 140, 160, 110));
        // The colour is gone at 18 from the centre, just before the ellipse ends at 19, so the
        // cheek shows no edge at its sides.
        g.setColorAt(1, QColor(255, 160, 175, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 19, 13);
    }

    // Eyebrows: high and gentle.
    p.setBrush(Qt::NoBrush);
    // The cheeks left a gradient brush behind. drawPath fills even an open path, so the brush had
    // to be cleared before the brows, or each would get a filled belly.
    p.setPen(roundPen(QColor(120, 116, 118), 3.2));
    for (int side : {-1, 1}) {
        QPainterPath b;
        b.moveTo(side * 14, -30);
        b.quadTo(side * 28, -38, side * 44, -30);
        p.drawPath(b);
    }

    // Smiling eyes: closed upward arcs with a happy lower lid.
    for (int side : {-1, 1}) {
        const qreal x = side * 28;
        QPainterPath e;
        e.moveTo(x - 9, -2);
        // A quadratic curve goes only halfway towards its control point: from y = -2 with the
        // control at -13, the lid's top is at -7.5.
        e.quadTo(x, -13, x + 9, -2);
        p.setPen(roundPen(QColor(58, 54, 58), 3.2));
        p.drawPath(e);
        QPainterPath lid;
        lid.moveTo(x - 6, 5);
        lid.quadTo(x, 8, x + 6, 5);
        p.setPen(roundPen(QColor(170, 160, 160), 1.3));
        p.drawPath(lid);
        // Laugh lines at the outer corner.
        p.setPen(roundPen(QColor(165, 156, 156), 1.2));
        p.drawLine(QPointF(side * 51, -6), QPointF(side * 56, -9));
        p.drawLine(QPointF(side * 51, -1), QPointF(side * 57, -1));
    }

    // Round glasses.
    for (int side : {-1, 1}) {
        const QPointF c(side * 28, -5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 50));
        p.drawEllipse(c, 20, 19);
        QPainterPath glint;
        // Angles count counterclockwise from the right, so the arc from 110 to 160 degrees lies at
        // the upper left of both lenses. It is not mirrored, since both reflect the same light.
        // arcMoveTo is needed first; otherwise arcTo would join the path's start at (0, 0) to the
        // arc with a line.
        glint.arcMoveTo(QRectF(c.x() - 15, c.y() - 14, 30, 28), 110);
        glint.arcTo(QRectF(c.x() - 15, c.y() - 14, 30, 28), 110, 50);
        p.setPen(roundPen(QColor(255, 255, 255, 220), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glint);
        p.setPen(roundPen(QColor(88, 86, 94), 2.6));
        p.drawEllipse(c, 20, 19);
        p.drawLine(QPointF(side * 48, -8), QPointF(side * 60, -10));
    }
    // The bridge takes the frame's pen and the empty brush that the loop above set last, so it has
    // to follow the loop directly.
    QPainterPath bridge;
    bridge.moveTo(-8, -9);
    bridge.quadTo(0, -15, 8, -9);
    p.drawPath(bridge);

    // Nose.
    p.setPen(roundPen(QColor(140, 132, 130), 2.2));
    QPainterPath n;
    n.moveTo(-5, 19);
    n.quadTo(0, 25, 5, 19);
    p.drawPath(n);
    p.setPen(roundPen(QColor(190, 182, 180), 1.4));
    QPainterPath ridge;
    ridge.moveTo(3, 4);
    ridge.quadTo(6, 12, 5, 17);
    p.drawPath(ridge);

    // Smile lines.
    p.setPen(roundPen(QColor(182, 174, 172), 1.5));
    for (int side : {-1, 1}) {
        QPainterPath l;
        l.moveTo(side * 18, 24);
        l.quadTo(side * 28, 34, side * 27, 46);
        p.drawPath(l);
    }

    if (talking) {
        QPainterPath m;
        m.moveTo(-19, 37);
        m.cubicTo(-8, 42, 8, 42, 19, 37);
        m.cubicTo(17, 58, 8, 64, 0, 64);
        m.cubicTo(-8, 64, -17, 58, -19, 37);
        m.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(96, 56, 62));
        p.drawPath(m);
        // The clip keeps tongue and teeth inside the mouth, so their shapes may overshoot: the
        // teeth begin at y = 30 although the mouth begins at 37. restore() lifts the clip again
        // for the parts drawn later.
        p.save();
        p.setClipPath(m);
        p.setBrush(QColor(236, 128, 140));
        p.drawEllipse(QPointF(0, 63), 15, 10);
        p.setBrush(QColor(252, 252, 252));
        QPainterPath teeth;
        teeth.moveTo(-20, 30);
        teeth.lineTo(20, 30);
        teeth.lineTo(20, 43);
        teeth.cubicTo(8, 47, -8, 47, -20, 43);
        teeth.closeSubpath();
        p.drawPath(teeth);
        p.restore();
        // The outline comes last and unclipped, so its full width covers the edges of the tongue
        // and teeth. restore() has brought back the mouth's dark brush, which must be cleared
        // again or this call would paint over the teeth.
        p.setPen(roundPen(QColor(88, 66, 68), 2.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(m);
    } else {
        // The closed smile is a set of open strokes. It sets no brush of its own and relies on the
        // empty one left by the glasses.
        QPainterPath m;
        m.moveTo(-20, 40);
        m.cubicTo(-10, 53, 10, 53, 20, 40);
        p.setPen(roundPen(QColor(92, 76, 78), 3.0));
        p.drawPath(m);
        p.setPen(roundPen(QColor(150, 136, 136), 1.6));
        p.drawLine(QPointF(-22, 37), QPointF(-19, 41));
        p.drawLine(QPointF(22, 37), QPointF(19, 41));
        QPainterPath lip;
        lip.moveTo(-6, 57);
        lip.quadTo(0, 59.5, 6, 57);
        p.setPen(roundPen(QColor(196, 184, 184), 1.4));
        p.drawPath(lip);
    }

    // Soft chin.
    QPainterPath chin;
    chin.moveTo(-11, 76);
    chin.quadTo(0, 80, 11, 76);
    p.setPen(roundPen(QColor(200, 192, 190), 1.4));
    p.drawPath(chin);
}

// Paints from back to front: hair, body, ears, face, features, and finally the fringe, which must
// fall over the forehead. The origin is the point all the coordinates above are measured from,
// close to the middle of the face.
void drawMascot(QPainter &p, QPointF origin, bool talking)
{
    // Keeps the caller's painter state: makeSpeech goes on to draw the balloon in picture
    // coordinates, which would be shifted by the origin without the restore.
    p.save();
    p.translate(origin);
    drawBackHair(p);
    drawBody(p);
    drawEars(p);
    const QPainterPath face = faceOutline();
    p.setPen(roundPen(Outline, 2));
    p.setBrush(skin(QPointF(0, 6), 86));
    p.drawPath(face);
    drawFeatures(p, talking);
    drawFringe(p);
    p.restore();
}

// Both pictures are 300 x 300 design pixels, drawn at `scale` device pixels each.
QImage makeGreeting(int scale)
{
    QImage img(300 * scale, 300 * scale, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter rather than the finished picture enlarges curves and pen widths alike,
    // so the double-size picture is drawn with real detail.
    p.scale(scale, scale);
    // At y = 128 the top curls, up to about 121 above the origin, still end a few pixels below the
    // picture's top edge.
    drawMascot(p, QPointF(146, 128), false);
    return img;
}

QImage makeSpeech(int scale)
{
    QImage img(300 * scale, 300 * scale, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // The mascot stands further left than in the greeting: its hair reaches to about x = 213 at
    // most, short of the balloon's straight left edge at 225.
    drawMascot(p, QPointF(110, 128), true);

    // The balloon runs off the top edge; the tail leaves its left side and flows into the bottom edge.
    QPainterPath balloon;
    balloon.moveTo(225, -10);
    // The straight sides at x = 225 and 278 must stay outside the panel area and its margin, which
    // cover x from 229 to 266 and y from 0 to 232. The lower curves also pass close to that area,
    // so reshaping the balloon can make checkSpeech fail.
    balloon.lineTo(225, 170);
    balloon.quadTo(225, 196, 182, 204);
    balloon.quadTo(214, 238, 250, 240);
    balloon.lineTo(260, 240);
    balloon.quadTo(278, 240, 278, 222);
    balloon.lineTo(278, -10);
    balloon.closeSubpath();
    p.setPen(roundPen(QColor(214, 158, 86), 2.0));
    // A flat colour, not a gradient: checkSpeech compares every pixel behind the panels with it
    // exactly.
    p.setBrush(Balloon);
    p.drawPath(balloon);
    return img;
}

// ---- The icon
// -----------------------------------------------------------------------------------------------

QImage makeIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Designed on a 32-unit grid.
    p.scale(size / 32.0, size / 32.0);
    const QPointF c(16, 16);
    QRadialGradient g(QPointF(13, 12), 18.5);
    g.setColorAt(0.0, Qt::white);
    g.setColorAt(0.5, Qt::white);
    g.setColorAt(0.78, QColor(228, 228, 234));
    g.setColorAt(1.0, QColor(150, 150, 162));
    // Pen widths are in grid units and grow with the icon. A width of 0.9 is just under a pixel at
    // size 32 but would be 7.2 pixels at 256, where 0.5 gives 4. The marks below switch at the
    // same size.
    p.setPen(QPen(QColor(112, 112, 124), size >= 64 ? 0.5 : 0.9));
    p.setBrush(g);
    p.drawEllipse(c, 15.2, 15.2);

    struct Mark {
        QPointF at;
        qreal r;
        QColor fill;
    };
    const std::array<Mark, 6> marks = {{
        {{10.2, 10.0}, 2.7, QColor(226, 40, 48)},
        {{20.6, 8.6}, 2.4, QColor(40, 92, 220)},
        {{23.4, 18.2}, 2.6, QColor(250, 200, 20)},
        {{11.0, 21.4}, 2.6, QColor(34, 168, 72)},
        {{18.4, 24.6}, 2.3, QColor(150, 60, 196)},
        {{16.2, 15.2}, 2.0, QColor(226, 40, 48)},
    }};
    for (const Mark &m : marks) {
        QRadialGradient mg(m.at + QPointF(-0.35 * m.r, -0.4 * m.r), 1.3 * m.r);
        mg.setColorAt(0, m.fill.lighter(135));
        mg.setColorAt(0.5, m.fill);
        mg.setColorAt(1, m.fill.darker(125));
        p.setPen(QPen(m.fill.darker(160), size >= 64 ? 0.3 : 0.5));
        p.setBrush(mg);
        p.drawEllipse(m.at, m.r, m.r);
    }
    return img;
}

// ---- Checks and previews
// ------------------------------------------------------------------------------------

int failures = 0;

// Counts a failure and goes on, so that one run reports all that is wrong. main turns a count
// above zero into exit code 1.
void expect(bool ok, const QString &what)
{
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "check failed: %s\n", qPrintable(what));
    }
}

// Length of the run of opaque black pixels through (x, y) along (dx, dy).
int runLength(const QImage &t, int x, int y, int dx, int dy)
{
    auto black = [&](int px, int py) {
        return px >= 0 && py >= 0 && px < t.width() && py < t.height() &&
               t.pixelColor(px, py) == QColor(Qt::black);
    };
    // Starts at 1 for the pixel (x, y) itself, which is not tested: the caller must pass a black
    // one. Pixels outside the image count as not black, which ends both walks at the border.
    int n = 1;
    for (int px = x + dx, py = y + dy; black(px, py); px += dx, py += dy)
        ++n;
    for (int px = x - dx, py = y - dy; black(px, py); px -= dx, py -= dy)
        ++n;
    return n;
}

void checkBalls(const QImage &strip)
{
    expect(strip.size() == QSize(TileSize * TileCount, TileSize), "balls.png size");
    expect(strip.hasAlphaChannel(), "balls.png has alpha");
    for (int i = 0; i < TileCount; ++i) {
        const QImage t = strip.copy(TileSize * i, 0, TileSize, TileSize);
        const QString tile = QStringLiteral("tile %1: ").arg(i);
        // The box starts inside out, so a tile without any black pixel keeps left = 38 and right =
        // -1 and fails the position checks below.
        int left = TileSize, right = -1, top = TileSize, bottom = -1;
        bool strokes = true;
        for (int y = 0; y < TileSize; ++y) {
            for (int x = 0; x < TileSize; ++x) {
                const QColor c = t.pixelColor(x, y);
                expect(c.alpha() == 0 || c.alpha() == 255, tile + "partial alpha");
                if (c.alpha() == 0)
                    continue;
                if (c == QColor(Qt::black)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    // Every black pixel belongs to a stroke at least 2 wide one way or the other.
                    strokes = strokes && (runLength(t, x, y, 1, 0) >= 2 || runLength(t, x, y, 0, 1) >= 2);
                } else {
                    expect(isCreamTile(i) && c == Cream, tile + "opaque pixel neither black nor cream");
                }
            }
        }
        expect(strokes, tile + "stroke thinner than 2 pixels");
        if (i == 0) {
            expect(left == 11 && right == 27 && top == 16 && bottom == 23, tile + "asterisks off place");
        } else {
            expect(left >= 10 && right <= 27 && (top == 14 || top == 15) && bottom == 25,
                   tile + QStringLiteral("digits off place (%1..%2, %3..%4)")
                              .arg(left)
                              .arg(right)
                              .arg(top)
                              .arg(bottom));
            // The digit 1 is the narrowest and sets these limits: its ink covers columns 1 to 5 of
            // the glyph, so tile 11 runs from 10 + 1 = 11 to 20 + 5 = 25.
            expect(left <= 11 && right >= 25, tile + "digits not spread over the tile");
        }
        const bool cream = isCreamTile(i);
        // Comparing two truth values checks both ways: a cream tile must have cream here, and a
        // clear tile must not.
        expect((t.pixelColor(37, 37) == Cream) == cream, tile + "background of the bottom-right corner");
        expect(t.pixelColor(0, 37).alpha() == 0 && t.pixelColor(0, 0).alpha() == 0, tile + "first column");
        expect((t.pixelColor(1, 0) == Cream) == (i == 5 || i == 9), tile + "first row");
        expect((t.pixelColor(1, 1) == Cream) == cream, tile + "top-left inner corner");
        // Compares each tile with all those before it, so a glyph drawn twice by mistake is
        // reported with both tile numbers.
        for (int j = 0; j < i; ++j)
            expect(t != strip.copy(TileSize * j, 0, TileSize, TileSize),
                   tile + QStringLiteral("same as tile %1").arg(j));
    }
}

void checkSpeech(const QImage &img, int scale)
{
    expect(img.size() == QSize(300, 300) * scale, "speech picture size");
    // The panel area plus a margin of 4 pixels (the top edge has none to give) is pure balloon colour.
    const QRect margined = PanelArea.adjusted(-4, -1, 4, 4);
    // Scales corner and size separately, because a QRect's right and bottom are the last pixel
    // inside, not one past it. The 38 by 233 area becomes 76 by 466 at double resolution.
    const QRect area(margined.topLeft() * scale, margined.size() * scale);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y).rgb() != Balloon.rgb()) {
                // One report is enough: a balloon out of place would otherwise print a line for
                // each of thousands of pixels.
                expect(false,
                       QStringLiteral("speech picture: (%1, %2) is not the balloon colour").arg(x).arg(y));
                return;
            }
}

// The double-resolution tiles against the tiles: the same colours, an all-or-nothing mask, every 2 x 2 block
// keeping its source pixel in at least two corners, and finer than plain doubling somewhere.
void checkBalls2x(const QImage &strip2x, const QImage &strip)
{
    expect(strip2x.size() == strip.size() * 2, "balls@2x.png size");
    bool finer = false;
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            const QRgb source = strip.pixel(x, y);
            int kept = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb p = strip2x.pixel(2 * x + dx, 2 * y + dy);
                    kept += p == source;
                    expect(qAlpha(p) == 0 || qAlpha(p) == 255, QStringLiteral("balls@2x.png: partial alpha"));
                    // The colour made from a QRgb ignores its alpha, so clear pixels are let
                    // through first and partial alpha is caught by the check above.
                    expect(qAlpha(p) == 0 || QColor(p) == QColor(Qt::black) || QColor(p) == Cream,
                           QStringLiteral("balls@2x.png: a colour the tiles do not have"));
                }
            }
            expect(kept >= 2, QStringLiteral("balls@2x.png: block (%1, %2) lost its pixel").arg(x).arg(y));
            finer = finer || kept < 4;
        }
    }
    expect(finer, "balls@2x.png is plain doubling");
}

void checkIcon(const QImage &img, int size)
{
    const QString name = QStringLiteral("icon %1: ").arg(size);
    expect(img.size() == QSize(size, size), name + "size");
    expect(img.pixelColor(0, 0).alpha() == 0 && img.pixelColor(size - 1, size - 1).alpha() == 0,
           name + "corners not transparent");
    // This point is (16, 8) on the design grid, 8 units above the middle of a disc of radius 15.2,
    // so it is inside the disc at every size.
    expect(img.pixelColor(size / 2, size / 4).alpha() == 255, name + "disc not opaque");
}

void writePreviews(const QImage &strip, const QString &dir)
{
    // The tiles at 4x on white (as the program shows them), on cream and on blue (to see the mask).
    const int s = 4;
    const int cols = 11;
    const std::array<QColor, 3> grounds = {QColor(Qt::white), Cream, QColor(190, 230, 255)};
    // A cell is 38 * 4 + 2 = 154 pixels, the 2 being a grey gap. 11 columns by 4 rows hold the 44
    // tiles once, and there are three such bands, so the sheet is 1694 by 1848.
    QImage out((TileSize * s + 2) * cols, (TileSize * s + 2) * 4 * 3, QImage::Format_RGB32);
    out.fill(QColor(128, 128, 128));
    QPainter p(&out);
    for (int band = 0; band < 3; ++band) {
        for (int i = 0; i < TileCount; ++i) {
            // Tile 13 in the second band is in column 2 and row 4 + 1 = 5, so its corner is at
            // (308, 770).
            const QRect r(((i % cols)) * (TileSize * s + 2), (band * 4 + i / cols) * (TileSize * s + 2),
                          TileSize * s, TileSize * s);
            p.fillRect(r, grounds[band]);
            p.drawImage(r, strip.copy(TileSize * i, 0, TileSize, TileSize));
        }
    }
    // The painter has to finish before the image is saved, since it is still alive at that point.
    p.end();
    out.save(dir + QStringLiteral("/balls-preview.png"));
}

bool save(const QImage &img, const QString &path)
{
    const bool ok = img.save(path, "PNG");
    expect(ok, QStringLiteral("could not write ") + path);
    return ok;
}

// The pictures the program shows before its first frame, once more as raw pixels, for it to copy rather
// than decode (forms/Assets.cpp reads them): "ZPX1", then the width, the height, the QImage format and the
// number of colours, each a 32-bit little-endian number, the colours (QRgb, the same), and the rows without
// padding, as a little-endian machine holds them.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the rows are written as this machine holds them");
bool savePixels(const QImage &img, const QString &path)
{
    QByteArray bytes("ZPX1");
    auto word = [&bytes](quint32 value) {
        const quint32 le = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char *>(&le), sizeof le);
    };
    // The order of these four numbers is the file's layout and must match the reader. With the
    // mark they make 20 bytes; an image without a palette has a colour count of 0, so its rows
    // follow at once.
    for (quint32 value :
         {quint32(img.width()), quint32(img.height()), quint32(img.format()), quint32(img.colorCount())})
        word(value);
    for (QRgb colour : img.colorTable())
        word(colour);
    // QImage pads each scan line to a multiple of 4 bytes, so only the used part is written.
    // Rounding up covers depths below 8 bits; at depth 8 the 1672-pixel strip gives 1672 bytes a
    // row, at depth 32 four times that.
    const qsizetype rowBytes = (qsizetype(img.width()) * img.depth() + 7) / 8;
    for (int y = 0; y < img.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(img.constScanLine(y)), rowBytes);
    QFile file(path);
    // A short write counts as a failure just as a failed open does, so a truncated file is
    // reported.
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    expect(ok, QStringLiteral("could not write ") + path);
    return ok;
}

} // namespace

// Writes all PNG files first, then reads them back for the checks, the raw copies and the preview.
// Exit code 2 means wrong arguments, 1 a folder that could not be made or a failed check, 0
// success.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QStringLiteral("--preview"))) {
        std::fprintf(stderr, "usage: make_assets <output-folder> [--preview <folder>]\n");
        return 2;
    }
    const QDir out(args[1]);
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    // Each picture at the design's size, and at double resolution for screens of device pixel ratio 2. The
    // icon also at the sizes desktops ask for.
    const QImage tiles = makeBalls();
    // Sizes 32 and 64 must stay in this list: their files are opened again near the end to make
    // the raw copies.
    const std::array<int, 7> iconSizes{16, 24, 32, 48, 64, 128, 256};
    save(withPalette(tiles), out.filePath(QStringLiteral("balls.png")));
    save(withPalette(scaleTiles2x(tiles)), out.filePath(QStringLiteral("balls@2x.png")));
    for (int scale : {1, 2}) {
        // Qt looks for a file with this suffix beside the plain one on high-density screens, so
        // the two names must differ in nothing else.
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        save(makeGreeting(scale), out.filePath(QStringLiteral("qumbo%1.png").arg(suffix)));
        save(makeSpeech(scale), out.filePath(QStringLiteral("qumbo_speak%1.png").arg(suffix)));
    }
    auto iconName = [](int size) {
        // Size 32 has the plain name and the others carry their size. Writing and checking both go
        // through this function, so they cannot disagree on a name.
        return size == 32 ? QStringLiteral("zawamori.png") : QStringLiteral("zawamori-%1.png").arg(size);
    };
    for (int size : iconSizes)
        save(makeIcon(size), out.filePath(iconName(size)));

    // Check what was written, not what was drawn.
    const QImage balls =
        QImage(out.filePath(QStringLiteral("balls.png"))).convertToFormat(QImage::Format_ARGB32);
    checkBalls(balls);
    checkBalls2x(QImage(out.filePath(QStringLiteral("balls@2x.png"))).convertToFormat(QImage::Format_ARGB32),
                 balls);
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        checkSpeech(QImage(out.filePath(QStringLiteral("qumbo_speak%1.png").arg(suffix))), scale);
        expect(QImage(out.filePath(QStringLiteral("qumbo%1.png").arg(suffix))).size() ==
                   QSize(300, 300) * scale,
               "greeting picture size");
    }
    for (int size : iconSizes)
        checkIcon(QImage(out.filePath(iconName(size))), size);
    // From the files as read back: what a decoder gives the program.
    for (const QString &name : {QStringLiteral("balls"), QStringLiteral("balls@2x"),
                                QStringLiteral("zawamori"), QStringLiteral("zawamori-64")})
        savePixels(QImage(out.filePath(name + QStringLiteral(".png"))),
                   out.filePath(name + QStringLiteral(".pixels")));

    // Comes before the failure count is looked at, so the preview is there to look at even when
    // checks failed.
    if (args.size() == 4)
        writePreviews(balls, args[3]);

    if (failures > 0) {
        std::fprintf(stderr, "%d check(s) failed\n", failures);
        return 1;
    }
    return 0;
}
