// The currency converter's flag pictures (flag_<name>.png, 60 x 40 pixels, drawn at 30 x 20 points):
// simple flat flags described by a few drawing steps each.
//
// A description is a list of steps separated by "|"; sizes are fractions of the flag's width (x, w) and
// height (y, h, r):
//   h C...           equal horizontal stripes, top to bottom      v C...        equal vertical stripes
//   rect C x y w h   a rectangle                                   disc C x y r  a circle
//   star C x y r     a five-pointed star                           crescent C x y r
//   tri C d          a triangle at the hoist, d deep               poly C x,y x,y ...
//   nordic C [C2]    a Nordic cross (C2 inside)                    cross C t     a centred cross
//   saltire C t      a diagonal cross                              diag C t [down]  a band corner to corner
//   uk x y w h       the Union flag in a box                       ring C x y r n   n stars on a circle
//   grid C x y w h cols rows   small stars in a box                taeguk x y r  a red and blue circle
// Colours are names of the table below or #rrggbb.
#include "Artwork.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cmath>
#include <map>

namespace {

// Pixel size of every flag image. Each fraction in a description is multiplied by one of these
// two, so ".5" means 30 px across or 20 px down.
constexpr int kWidth = 60;
constexpr int kHeight = 40;

// Looks the short name up in the table first. Any other text goes to QColor's own name parsing,
// which is how "#rrggbb" colours in a description are read.
QColor colour(const QString& name) {
    // Built once, on the first call, and shared by every step of every flag.
    static const std::map<QString, QColor> named = {
        {"r", QColor(0xce, 0x11, 0x26)},  {"w", Qt::white},
        {"b", QColor(0x00, 0x38, 0x93)},  {"g", QColor(0x00, 0x8a, 0x45)},
        {"y", QColor(0xfc, 0xd1, 0x16)},  {"k", QColor(0x11, 0x11, 0x11)},
        {"lb", QColor(0x6c, 0xac, 0xe4)}, {"o", QColor(0xff, 0x88, 0x1a)},
        {"m", QColor(0x8d, 0x1b, 0x3d)},  {"aqua", QColor(0x00, 0xab, 0xc9)},
    };
    const auto found = named.find(name);
    return found != named.end() ? found->second : QColor(name);
}

double num(const QStringList& parts, int index, double fallback = 0) {
    return index < parts.size() ? parts[index].toDouble() : fallback;
}

// Makes a five-pointed star from ten points that alternate between the full radius and 0.4 of it.
// The first point is straight above the centre (-π/2), and each next one is 36° further on. For
// radius 10, point 1 lies 4 px from the centre at -54°.
QPainterPath starPath(QPointF centre, double radius) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? radius : radius * 0.4;
        const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        // The first point opens the path and each later one extends it. closeSubpath then joins
        // the tenth point back to the first.
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// Draws one thick line across `box` from corner to corner: top-left to bottom-right when `down`,
// bottom-left to top-right otherwise. `thickness` is a fraction of the box's height, so 0.2 on a
// 40 px box gives an 8 px band.
void band(QPainter& p, const QColor& c, double thickness, bool down, const QRectF& box) {
    const QPointF from = down ? box.topLeft() : box.bottomLeft();
    const QPointF to = down ? box.bottomRight() : box.topRight();
    p.setPen(QPen(c, thickness * box.height(), Qt::SolidLine, Qt::FlatCap));
    // The line is extended by a fifth of its length past both corners, so the square flat caps
    // cover each corner fully. Whatever lands outside the image or clip is simply not drawn.
    p.drawLine(from - (to - from) * 0.2, to + (to - from) * 0.2);
    // Leaves the painter with no pen, so the fills and polygons of later steps get no outline.
    p.setPen(Qt::NoPen);
}

// Paints the Union flag pattern into `box`. The clip keeps its diagonals inside the box, and
// save/restore removes that clip again for the flag's later steps.
void unionFlag(QPainter& p, const QRectF& box) {
    p.save();
    p.setClipRect(box);
    p.fillRect(box, colour("b").darker(130));
    // Order matters: wide white diagonals first, then thinner ones in the table's "r" over them,
    // then the straight white cross, then the narrower "r" cross. Each later layer sits centred on
    // the one before it.
    band(p, Qt::white, 0.2, true, box);
    band(p, Qt::white, 0.2, false, box);
    band(p, colour("r"), 0.07, true, box);
    band(p, colour("r"), 0.07, false, box);
    // Every straight cross width comes from the box's height. For "uk 0 0 .5 .5" the box is 30 x
    // 20, so t = 20: the white bars are 6.8 px and the inner bars 4 px.
    const double t = box.height();
    p.fillRect(QRectF(box.left(), box.center().y() - t * 0.17, box.width(), t * 0.34), Qt::white);
    p.fillRect(QRectF(box.center().x() - t * 0.17, box.top(), t * 0.34, box.height()), Qt::white);
    p.fillRect(QRectF(box.left(), box.center().y() - t * 0.1, box.width(), t * 0.2), colour("r"));
    p.fillRect(QRectF(box.center().x() - t * 0.1, box.top(), t * 0.2, box.height()), colour("r"));
    p.restore();
}

// Runs one drawing step. simplified() trims the text and collapses runs of spaces, so single
// spaces are enough to split on. An empty step becomes one empty field that matches no operation,
// so nothing is drawn.
void step(QPainter& p, const QString& text) {
    const QStringList parts = text.simplified().split(QLatin1Char(' '));
    if (parts.isEmpty()) {
        return;
    }
    const QString& op = parts[0];
    // Kept as doubles so that fractions and the stripe divisions below are not cut to whole
    // pixels.
    const double W = kWidth;
    const double H = kHeight;
    // Each shape is filled without an outline. Steps that use setBrush rely on this pen.
    p.setPen(Qt::NoPen);
    // Every field after the operation is one stripe colour, so n is the number of fields minus
    // one. Each stripe is made half a pixel longer, so it overlaps the next one and no antialiased
    // seam shows. For "h g w k", n = 3 and the stripes start at y = 0, 13.3 and 26.7, each 13.8 px
    // high.
    if (op == "h" || op == "v") {
        const int n = static_cast<int>(parts.size()) - 1;
        for (int i = 0; i < n; ++i) {
            const QRectF stripe =
                op == "h" ? QRectF(0, H * i / n, W, H / n + 0.5) : QRectF(W * i / n, 0, W / n + 0.5, H);
            p.fillRect(stripe, colour(parts[i + 1]));
        }
    } else if (op == "rect") {
        // x and width scale by the flag's width; y and height scale by its height.
        p.fillRect(QRectF(num(parts, 2) * W, num(parts, 3) * H, num(parts, 4) * W, num(parts, 5) * H),
                   colour(parts[1]));
    } else if (op == "disc") {
        p.setBrush(colour(parts[1]));
        // Both radii scale by the height, so the disc stays round on the 3:2 flag.
        p.drawEllipse(QPointF(num(parts, 2) * W, num(parts, 3) * H), num(parts, 4) * H, num(parts, 4) * H);
    } else if (op == "star") {
        p.fillPath(starPath(QPointF(num(parts, 2) * W, num(parts, 3) * H), num(parts, 4) * H),
                   colour(parts[1]));
    } else if (op == "crescent") {
        // The outer circle minus a circle of 0.8 of its radius, moved right by 0.35 of the radius,
        // so the opening faces the fly. For r = .25, the outer radius is 10 px and the inner is 8
        // px, centred 3.5 px further right.
        const QPointF c(num(parts, 2) * W, num(parts, 3) * H);
        const double r = num(parts, 4) * H;
        QPainterPath outer;
        outer.addEllipse(c, r, r);
        QPainterPath inner;
        inner.addEllipse(c + QPointF(r * 0.35, 0), r * 0.8, r * 0.8);
        p.fillPath(outer.subtracted(inner), colour(parts[1]));
    } else if (op == "tri") {
        p.setBrush(colour(parts[1]));
        // The base runs along the whole hoist edge (x = 0), and the tip lies on the middle line at
        // d times the width. "tri r .45" puts the tip at x = 27.
        p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(num(parts, 2) * W, H / 2), QPointF(0, H)}));
    } else if (op == "poly") {
        QPolygonF polygon;
        // Points start at field 2, each written "x,y" as fractions. A point without a comma reads
        // its missing y as 0, because value() returns an empty string.
        for (int i = 2; i < parts.size(); ++i) {
            const QStringList xy = parts[i].split(QLatin1Char(','));
            polygon << QPointF(xy.value(0).toDouble() * W, xy.value(1).toDouble() * H);
        }
        p.setBrush(colour(parts[1]));
        p.drawPolygon(polygon);
    } else if (op == "nordic") {
        // The upright bar is centred at 0.36 of the width, left of the middle. Both bars take
        // their thickness from the height, so the arms match: 8 px across, the upright spanning x
        // = 17.6 to 25.6 and the crossbar y = 16 to 24.
        const double x = W * 0.36;
        p.fillRect(QRectF(x - H * 0.1, 0, H * 0.2, H), colour(parts[1]));
        p.fillRect(QRectF(0, H * 0.4, W, H * 0.2), colour(parts[1]));
        // An optional second colour is laid inside at half the thickness, centred on the same
        // lines.
        if (parts.size() > 2) {
            p.fillRect(QRectF(x - H * 0.05, 0, H * 0.1, H), colour(parts[2]));
            p.fillRect(QRectF(0, H * 0.45, W, H * 0.1), colour(parts[2]));
        }
    } else if (op == "cross") {
        // Thickness is a fraction of the height and defaults to 0.2 (8 px), for both the upright
        // and the crossbar.
        const double t = num(parts, 2, 0.2) * H;
        p.fillRect(QRectF(W / 2 - t / 2, 0, t, H), colour(parts[1]));
        p.fillRect(QRectF(0, H / 2 - t / 2, W, t), colour(parts[1]));
    } else if (op == "saltire") {
        // Both diagonals over the whole flag, with a thickness fraction that defaults to 0.15.
        band(p, colour(parts[1]), num(parts, 2, 0.15), true, QRectF(0, 0, W, H));
        band(p, colour(parts[1]), num(parts, 2, 0.15), false, QRectF(0, 0, W, H));
    } else if (op == "diag") {
        // A single diagonal whose thickness defaults to 0.2. Only a fourth field reading "down"
        // makes it fall from top-left; any other value rises from bottom-left.
        band(p, colour(parts[1]), num(parts, 2, 0.2), parts.size() > 3 && parts[3] == "down",
             QRectF(0, 0, W, H));
    } else if (op == "uk") {
        // This operation takes no colour, so the box fractions start at field 1.
        unionFlag(p, QRectF(num(parts, 1) * W, num(parts, 2) * H, num(parts, 3) * W, num(parts, 4) * H));
    } else if (op == "ring") {
        const QPointF c(num(parts, 2) * W, num(parts, 3) * H);
        const double r = num(parts, 4) * H;
        // Places n stars (12 by default) clockwise from the top of a circle, using sin for x and
        // -cos for y. Each star has a radius of 0.05 of the height, 2 px. With n = 12, the stars
        // are 30° apart.
        const int n = static_cast<int>(num(parts, 5, 12));
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            p.fillPath(starPath(c + QPointF(r * std::sin(a), -r * std::cos(a)), H * 0.05), colour(parts[1]));
        }
    } else if (op == "grid") {
        const QRectF box(num(parts, 2) * W, num(parts, 3) * H, num(parts, 4) * W, num(parts, 5) * H);
        // Puts one star in the centre of each cell of a cols x rows grid, each defaulting to 1.
        // For "grid w 0 0 .4 .54 5 4", the box is 24 x 21.6 px and holds 20 stars in cells of 4.8
        // x 5.4 px; the first is centred at (2.4, 2.7).
        const int cols = static_cast<int>(num(parts, 6, 1));
        const int rows = static_cast<int>(num(parts, 7, 1));
        for (int i = 0; i < cols; ++i) {
            for (int j = 0; j < rows; ++j) {
                const QPointF c(box.left() + box.width() * (i + 0.5) / cols,
                                box.top() + box.height() * (j + 0.5) / rows);
                p.fillPath(starPath(c, H * 0.04), colour(parts[1]));
            }
        }
    } else if (op == "taeguk") {
        const QPointF c(num(parts, 1) * W, num(parts, 2) * H);
        const double r = num(parts, 3) * H;
        // A full disc in the table's "b", then a chord in "r" over it. Qt counts the chord's
        // angles in sixteenths of a degree, counter-clockwise from three o'clock, so 0 to 180*16
        // covers the upper half.
        p.setBrush(colour("b"));
        p.drawEllipse(c, r, r);
        p.setBrush(colour("r"));
        p.drawChord(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    }
}

// One picture: `name` becomes part of the file name, and `steps` is the "|"-separated description
// read by step().
struct Flag {
    const char* name;
    const char* steps;
};

// Each entry becomes flag_<name>.png. Steps run left to right, so later shapes cover earlier ones.
// Long descriptions are split across adjacent string literals, which the compiler joins back into
// one.
constexpr Flag kFlags[] = {
    {"ae", "h g w k | rect r 0 0 .25 1"},
    {"af", "v k r g | disc w .5 .5 .15"},
    {"al", "h r | star k .5 .5 .3"},
    {"am", "h r b o"},
    {"ao", "h r k | star y .5 .5 .2"},
    {"ar", "h lb w lb | disc y .5 .5 .12"},
    {"au",
     "h b | uk 0 0 .5 .5 | star w .25 .75 .13 | star w .75 .25 .08 | star w .85 .55 .08 | star w .68 .7 .08"},
    {"aw", "h lb | rect y 0 .62 1 .06 | rect y 0 .75 1 .06 | star r .15 .22 .12"},
    {"az", "h lb r g | crescent w .47 .5 .17 | star w .58 .5 .06"},
    {"ba", "h b | poly y .28,0 .78,0 .78,1 | grid w .22 .05 .4 .9 1 6"},
    {"bb", "v b y b | poly k .5,.25 .44,.7 .56,.7"},
    {"bd", "h g | disc r .45 .5 .3"},
    {"bg", "h w g r"},
    {"bh", "h r | poly w 0,0 .3,0 .4,.1 .3,.2 .4,.3 .3,.4 .4,.5 .3,.6 .4,.7 .3,.8 .4,.9 .3,1 0,1"},
    {"bi", "h r | poly g 0,0 .5,.5 0,1 | poly g 1,0 .5,.5 1,1 | saltire w .14 | disc w .5 .5 .28 | star r .5 "
           ".5 .12"},
    {"bm", "h r | uk 0 0 .5 .5"},
    {"bn", "h y | diag w .22 down | diag k .1 down | disc r .5 .5 .2"},
    {"bo", "h r y g"},
    {"br", "h g | poly y .5,.1 .92,.5 .5,.9 .08,.5 | disc b .5 .5 .22"},
    {"bs", "h aqua y aqua | tri k .4"},
    {"bt", "h y | poly o 1,0 1,1 0,1 | disc w .5 .5 .15"},
    {"bw", "h lb | rect w 0 .38 1 .24 | rect k 0 .42 1 .16"},
    {"by", "h r r g | rect w 0 0 .1 1"},
    {"bz", "h b | rect r 0 0 1 .1 | rect r 0 .9 1 .1 | disc w .5 .5 .3"},
    {"ca", "v r w w r | star r .5 .5 .25"},
    {"cd", "h lb | diag y .3 | diag r .2 | star y .15 .2 .12"},
    {"ch", "h r | rect w .42 .2 .16 .6 | rect w .3 .4 .4 .2"},
    {"cl", "h w r | rect b 0 0 .33 .5 | star w .165 .25 .12"},
    {"cn", "h r | star y .17 .28 .15 | star y .33 .12 .05 | star y .4 .22 .05 | star y .4 .38 .05 | star y "
           ".33 .48 .05"},
    {"co", "h y y b r"},
    {"cr", "h b w r r w b"},
    {"cu", "h b w b w b | tri r .45 | star w .15 .5 .12"},
    {"cv", "h b b b w r w b b | ring y .38 .62 .18 10"},
    {"cw", "h b | rect y 0 .62 1 .12 | star w .12 .2 .08 | star w .25 .32 .1"},
    {"cz", "h w r | tri b .5"},
    {"dj", "h lb g | tri w .45 | star r .15 .5 .1"},
    {"dk", "h r | nordic w"},
    {"do",
     "h b | rect r .5 0 .5 .5 | rect r 0 .5 .5 .5 | rect b .5 .5 .5 .5 | cross w .14 | disc g .5 .5 .08"},
    {"dz", "v g w | crescent r .5 .5 .25 | star r .6 .5 .08"},
    {"eg", "h r w k | disc y .5 .5 .1"},
    {"er", "h g b | poly r 0,0 1,.5 0,1 | disc y .25 .5 .15"},
    {"et", "h g y r | disc b .5 .5 .22 | star y .5 .5 .14"},
    {"eu", "h b | ring y .5 .5 .32 12"},
    {"fj", "h lb | uk 0 0 .5 .5 | rect w .66 .3 .18 .4 | rect r .66 .3 .18 .1"},
    {"fk", "h b | uk 0 0 .5 .5 | disc w .75 .55 .17"},
    {"gb", "uk 0 0 1 1"},
    {"ge", "h w | cross r .16 | cross r .16 | rect r .16 .12 .08 .14 | rect r .76 .12 .08 .14 | rect r .16 "
           ".74 .08 .14 | rect r .76 .74 .08 .14"},
    {"gh", "h r y g | star k .5 .5 .15"},
    {"gi", "h w w r | rect r .4 .15 .2 .38 | rect k .47 .25 .06 .12"},
    {"gm", "h r b g | rect w 0 .31 1 .04 | rect w 0 .65 1 .04"},
    {"gn", "v r y g"},
    {"gt", "v lb w lb | disc g .5 .5 .12"},
    {"gy", "h g | poly w 0,0 1,.5 0,1 | poly y 0,.05 .92,.5 0,.95 | poly k 0,0 .5,.5 0,1 | poly r 0,.06 "
           ".44,.5 0,.94"},
    {"hk", "h r | star w .5 .5 .3 | disc r .5 .5 .07"},
    {"hn", "h b w b | star b .5 .5 .08 | star b .35 .42 .06 | star b .65 .42 .06 | star b .35 .58 .06 | star "
           "b .65 .58 .06"},
    {"ht", "h b r | rect w .38 .33 .24 .34 | disc g .5 .5 .1"},
    {"hu", "h r w g"},
    {"id", "h r w"},
    {"il", "h w | rect b 0 .1 1 .12 | rect b 0 .78 1 .12 | star b .5 .5 .2 | star w .5 .5 .12"},
    {"in", "h o w g | disc b .5 .5 .11 | disc w .5 .5 .08"},
    {"iq", "h r w k | star g .5 .5 .1"},
    {"ir", "h g w r | disc r .5 .5 .1"},
    {"is", "h b | nordic w r"},
    {"jm", "h g | poly k 0,0 .5,.5 0,1 | poly k 1,0 .5,.5 1,1 | saltire y .14"},
    {"jo", "h k w g | tri r .5 | star w .17 .5 .08"},
    {"jp", "h w | disc r .5 .5 .3"},
    {"ke", "h k r g | rect w 0 .3 1 .05 | rect w 0 .65 1 .05 | disc r .5 .5 .3 | rect k .47 .2 .06 .6"},
    {"kg", "h r | disc y .5 .5 .3 | disc r .5 .5 .17"},
    {"kh", "h b r r b | rect w .38 .38 .24 .24 | rect w .46 .3 .08 .1"},
    {"km", "h y w r b | tri g .45 | crescent w .14 .5 .17"},
    {"kp", "h b r r r b | rect w 0 .16 1 .04 | rect w 0 .8 1 .04 | disc w .35 .5 .2 | star r .35 .5 .17"},
    {"kr", "h w | taeguk .5 .5 .25 | rect k .14 .14 .08 .18 | rect k .78 .14 .08 .18 | rect k .14 .68 .08 "
           ".18 | rect k .78 .68 .08 .18"},
    {"kw", "h g w r | poly k 0,0 .25,.33 .25,.67 0,1"},
    {"ky", "h b | uk 0 0 .5 .5 | disc w .75 .55 .17"},
    {"kz", "h lb | disc y .5 .45 .17 | rect y .06 0 .05 1"},
    {"la", "h r b b r | disc w .5 .5 .2"},
    {"lb", "h r w w r | poly g .5,.3 .62,.68 .38,.68"},
    {"lk", "h y | rect o .06 .1 .1 .8 | rect g .16 .1 .1 .8 | rect m .3 .1 .64 .8 | disc y .62 .5 .15"},
    {"lr", "h r w r w r w r w r w r | rect b 0 0 .4 .45 | star w .2 .23 .13"},
    {"ls", "h b w w g | star k .5 .5 .13"},
    {"ly", "h r k k g | crescent w .47 .5 .14 | star w .57 .5 .05"},
    {"ma", "h r | star g .5 .5 .22"},
    {"md", "v b y r | rect m .44 .36 .12 .28"},
    {"mg", "h r g | rect w 0 0 .33 1"},
    {"mk", "h r | diag y .1 | diag y .1 down | cross y .14 | disc y .5 .5 .2 | disc r .5 .5 .14 | disc y .5 "
           ".5 .11"},
    {"mm", "h y g r | star w .5 .55 .32"},
    {"mn", "v r b r | rect y .12 .25 .1 .5"},
    {"mo", "h g | disc w .5 .56 .2 | star y .5 .25 .08 | star y .38 .32 .05 | star y .62 .32 .05"},
    {"mr", "h r g g g r | crescent y .5 .55 .22 | star y .5 .35 .08"},
    {"mu", "h r b y g"},
    {"mv", "h r | rect g .25 .25 .5 .5 | crescent w .52 .5 .16"},
    {"mw", "h k r g | disc r .5 .2 .13"},
    {"mx", "v g w r | disc o .5 .5 .12"},
    {"my", "h r w r w r w r w r w r w r w | rect b 0 0 .5 .57 | crescent y .2 .28 .19 | star y .34 .28 .09"},
    {"mz", "h g w k w y | tri r .45 | star y .15 .5 .12"},
    {"na", "h b | poly g 1,0 1,1 0,1 | diag w .32 | diag r .22 | disc y .18 .25 .1"},
    {"ng", "v g w g"},
    {"ni", "h b w b | poly lb .5,.38 .58,.6 .42,.6"},
    {"no", "h r | nordic w b"},
    {"np", "h w | poly b 0,0 .85,.5 .4,.5 .85,1 0,1 | poly r .04,.07 .72,.46 .3,.46 .74,.94 .04,.94 | disc w "
           ".2 .75 .08 | disc w .2 .3 .06"},
    {"nz", "h b | uk 0 0 .5 .5 | star r .75 .28 .08 | star r .86 .48 .08 | star r .75 .75 .08 | star r .66 "
           ".46 .06"},
    {"om", "h w r g | rect r 0 0 .27 1"},
    {"pa", "h w | rect r .5 0 .5 .5 | rect b 0 .5 .5 .5 | star b .25 .25 .1 | star r .75 .75 .1"},
    {"pe", "v r w r"},
    {"pf", "h r w w r | disc o .5 .5 .16"},
    {"pg", "h r | poly k 0,0 0,1 1,1 | star w .2 .6 .06 | star w .3 .8 .06 | star w .12 .8 .05 | disc y .68 "
           ".3 .12"},
    {"ph", "h b r | tri w .45 | disc y .15 .5 .08"},
    {"pk", "h g | rect w 0 0 .25 1 | crescent w .6 .5 .24 | star w .7 .36 .08"},
    {"pl", "h w r"},
    {"py", "h r w b | disc g .5 .5 .08"},
    {"qa", "h m | poly w 0,0 .3,0 .38,.06 .3,.12 .38,.18 .3,.24 .38,.3 .3,.36 .38,.42 .3,.48 .38,.54 .3,.6 "
           ".38,.66 .3,.72 .38,.78 .3,.84 .38,.9 .3,1 0,1"},
    {"ro", "v b y r"},
    {"rs", "h r b w | disc r .33 .46 .17 | disc w .33 .46 .1"},
    {"ru", "h w b r"},
    {"rw", "h lb lb y g | disc y .82 .25 .1"},
    {"sa", "h g | rect w .2 .62 .6 .06 | rect w .2 .3 .6 .18"},
    {"sb",
     "h b | poly g 0,1 1,0 1,1 | diag y .1 | star w .12 .15 .06 | star w .3 .15 .06 | star w .21 .32 .06"},
    {"sc",
     "h r | poly b 0,1 0,0 .35,0 | poly y 0,1 .35,0 .68,0 | poly w 0,1 1,.35 1,.68 | poly g 0,1 1,.68 1,1"},
    {"sd", "h r w k | tri g .35"},
    {"se", "h b | nordic y"},
    {"sg", "h r w | crescent w .2 .25 .16 | ring w .3 .25 .08 5"},
    {"sh", "h b | uk 0 0 .5 .5 | disc w .75 .55 .17"},
    {"sl", "h g w b"},
    {"so", "h lb | star w .5 .5 .28"},
    {"sr", "h g w r r r w g | star y .5 .5 .16"},
    {"ss", "h k w r w g | tri b .35 | star y .12 .5 .1"},
    {"st", "h g y y g | tri r .3 | star k .46 .5 .09 | star k .66 .5 .09"},
    {"sv", "h b w b | disc y .5 .5 .1 | disc g .5 .5 .06"},
    {"sy", "h r w k | star g .35 .5 .09 | star g .65 .5 .09"},
    {"sz", "h b y r r r y b | disc w .5 .5 .15 | rect k .5 .35 .15 .3"},
    {"th", "h r w b b w r"},
    {"tj", "h r w w g | disc y .5 .5 .09 | ring y .5 .52 .15 7"},
    {"tm", "h g | rect m .14 0 .2 1 | crescent w .5 .25 .12 | ring w .58 .28 .1 5"},
    {"tn", "h r | disc w .5 .5 .26 | crescent r .5 .5 .18 | star r .55 .5 .07"},
    {"to", "h r | rect w 0 0 .42 .5 | rect r .17 .07 .08 .36 | rect r .09 .21 .24 .08"},
    {"tr", "h r | crescent w .38 .5 .25 | star w .58 .5 .1"},
    {"tt", "h r | diag w .3 down | diag k .2 down"},
    {"tw", "h r | rect b 0 0 .5 .5 | disc w .25 .25 .12"},
    {"tz", "h g | poly b 1,0 1,1 0,1 | diag y .34 | diag k .22"},
    {"ua", "h b y"},
    {"ug", "h k y r k y r | disc w .5 .5 .2"},
    {"us", "h r w r w r w r w r w r w r | rect b 0 0 .4 .54 | grid w 0 0 .4 .54 5 4"},
    {"uy", "h w b w b w b w b w | rect w 0 0 .4 .56 | disc y .2 .28 .14"},
    {"uz", "h b w g | rect r 0 .32 1 .03 | rect r 0 .65 1 .03 | crescent w .14 .17 .11 | grid w .25 .05 .2 "
           ".24 4 2"},
    {"ve", "h y b r | ring w .5 .58 .22 8"},
    {"vn", "h r | star y .5 .5 .32"},
    {"vu", "h r g | tri k .45 | poly y 0,.08 .38,.5 0,.92 0,.84 .3,.5 0,.16 | disc y .14 .5 .1"},
    {"ws", "h r | rect b 0 0 .5 .5 | star w .25 .12 .07 | star w .16 .26 .07 | star w .34 .24 .07 | star w "
           ".25 .4 .08"},
    {"ye", "h r w k"},
    {"za", "h r b | rect w 0 .38 1 .24 | rect g 0 .43 1 .14 | tri w .4 | tri g .33 | tri y .26 | tri k .2"},
    {"zm",
     "h g | rect r .62 .45 .12 .55 | rect k .74 .45 .12 .55 | rect o .86 .45 .14 .55 | disc o .8 .22 .09"},
    {"zw", "h g y r k r y g | tri w .45 | star r .15 .5 .1"},
    {"cemac", "h g b y | ring w .5 .5 .25 6 | star w .5 .5 .1"},
    {"ecc", "h b | disc w .5 .5 .32 | star y .5 .5 .2"},
    {"uemoa", "h o | disc g .5 .5 .32 | star w .5 .5 .16"},
};

// For each flag: a fresh transparent canvas, the steps painted in order, and then a faint outline.
// The inner block ends the painter before the image is saved.
void paintFlags() {
    for (const Flag& flag : kFlags) {
        QImage image = artwork::canvas(kWidth, kHeight);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            // Splitting on "|" leaves spaces around each step; step() removes them.
            for (const QString& part : QString::fromUtf8(flag.steps).split(QLatin1Char('|'))) {
                step(p, part);
            }
            // A 1 px translucent dark pen on a rectangle inset by half a pixel. This puts the
            // stroke exactly over the outermost row and column of pixels, on top of every step.
            p.setPen(QPen(QColor(0, 0, 0, 90), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));
        }
        artwork::save(image, QStringLiteral("flag_%1.png").arg(QString::fromLatin1(flag.name)));
    }
}

// Adds the flags to the painter table during static initialisation, so main() paints them along
// with every other registered group.
const artwork::Painter kCurrency("currency flags", paintFlags);

} // namespace
