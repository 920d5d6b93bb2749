// Draws the program's artwork into PNG files beside this source:
// program icon, About picture, About banner, maker's logo, OK tick; and, given
// a second folder, the desktop icon in the sizes of the hicolor theme plus an
// SVG of the same drawing.
// Run draw_artwork.sh after changing a drawing; the files are committed.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>

namespace {

// Premultiplied ARGB with a transparent default lets icons be cut out against any background; only
// the logo passes white.
QImage canvas(int w, int h, QColor fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// A wafer (grey disc with a flat) carrying thermocouple points.
void drawWafer(QPainter &p, QRectF r, bool withPoints)
{
    // The gradient centre is pulled up and left by 15% of the size for a highlight; for the
    // banner's 44 px wafer that is 6.6 px, with a radius of 30.8 px.
    QRadialGradient g(r.center() - QPointF(r.width() * 0.15, r.height() * 0.15), r.width() * 0.7);
    g.setColorAt(0, QColor(235, 240, 248));
    g.setColorAt(1, QColor(150, 165, 190));
    QPainterPath disc;
    disc.addEllipse(r);
    QPainterPath flat;
    // A rectangle from 6% above the bottom downward, subtracted from the disc, cuts the flat; on
    // the logo's 56 px wafer that removes the lowest 3.36 px.
    flat.addRect(QRectF(r.left(), r.bottom() - r.height() * 0.06, r.width(), r.height()));
    // The outline scales with the wafer but stays at least 1 px: the 32 px icon's wafer is 25.6 px
    // wide, giving 0.64, raised to 1.
    p.setPen(QPen(QColor(40, 60, 110), qMax(1.0, r.width() / 40)));
    p.setBrush(g);
    p.drawPath(disc.subtracted(flat));
    if (!withPoints)
        return;
    p.setPen(Qt::NoPen);
    const QPointF c = r.center();
    // Eight points sit on a ring at 30% of the width from the centre, 45 degrees apart; red is
    // kept for the centre point only.
    const double rad = r.width() * 0.30;
    const QColor colours[] = {QColor(220, 40, 30), QColor(245, 150, 20), QColor(30, 150, 60),
                              QColor(30, 90, 200)};
    p.setBrush(colours[0]);
    p.drawEllipse(c, r.width() / 16, r.width() / 16);
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265 / 4;
        // (i % 3) + 1 cycles orange, green, blue, so eight points give three orange, three green
        // and two blue.
        p.setBrush(colours[(i % 3) + 1]);
        p.drawEllipse(QPointF(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a)), r.width() / 20,
                      r.width() / 20);
    }
}

void drawThermometer(QPainter &p, QRectF r)
{
    const double w = r.width();
    QPainterPath tube;
    // The tube and bulb overlap; simplified merges them into one outline so the pen draws no line
    // across the joint.
    tube.addRoundedRect(QRectF(r.center().x() - w * 0.18, r.top(), w * 0.36, r.height() * 0.75), w * 0.18,
                        w * 0.18);
    tube.addEllipse(QPointF(r.center().x(), r.bottom() - w * 0.4), w * 0.4, w * 0.4);
    p.setPen(QPen(QColor(60, 20, 20), qMax(1.0, w / 10)));
    p.setBrush(Qt::white);
    p.drawPath(tube.simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 30, 30));
    p.drawEllipse(QPointF(r.center().x(), r.bottom() - w * 0.4), w * 0.28, w * 0.28);
    // The red column runs from 30% to 80% of the height and reaches into the red bulb, so the two
    // read as one filling.
    p.drawRect(QRectF(r.center().x() - w * 0.08, r.top() + r.height() * 0.3, w * 0.16, r.height() * 0.5));
}

// Drawn at scale s so the PNGs of every size and the SVG share one drawing; the thermometer
// overlaps the wafer's right edge.
void drawProgramIcon(QPainter &p, double s)
{
    p.setRenderHint(QPainter::Antialiasing);
    drawWafer(p, QRectF(s * 0.03, s * 0.10, s * 0.80, s * 0.80), true);
    drawThermometer(p, QRectF(s * 0.66, s * 0.04, s * 0.28, s * 0.90));
}

QImage programIcon(int size)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    drawProgramIcon(p, size);
    return img;
}

bool programIconSvg(const QString &path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("Calorvue"));
    svg.setDescription(QStringLiteral("A wafer with thermocouples and a thermometer"));
    // The SVG gives false when the painter cannot start on the file, else whatever end reports.
    QPainter p;
    if (!p.begin(&svg))
        return false;
    drawProgramIcon(p, 256);
    return p.end();
}

// The speech bubble and its tail are united into one path so the outline runs round both without
// an inner seam.
QImage aboutPicture()
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1.5, 1.5, 29, 23), 7, 7);
    QPainterPath tail;
    tail.moveTo(8, 22);
    tail.lineTo(6, 30.5);
    tail.lineTo(15, 22);
    tail.closeSubpath();
    QLinearGradient g(0, 0, 0, 26);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(215, 228, 250));
    p.setPen(QPen(QColor(20, 60, 170), 1.5));
    p.setBrush(g);
    p.drawPath(bubble.united(tail));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 70, 200));
    p.drawEllipse(QPointF(16, 7.5), 2.2, 2.2);
    p.drawRoundedRect(QRectF(14, 11, 4, 10.5), 1, 1);
    return img;
}

// The tagline is the only text that varies, so one layout serves each language's banner.
QImage banner(const QString &tagline)
{
    QImage img = canvas(324, 56);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 324, 0);
    g.setColorAt(0, QColor(0, 0, 128));
    g.setColorAt(1, QColor(60, 110, 200));
    p.fillRect(img.rect(), g);
    drawWafer(p, QRectF(8, 6, 44, 44), true);
    QFont big(QStringLiteral("DejaVu Sans"));
    big.setPixelSize(24);
    big.setBold(true);
    p.setFont(big);
    p.setPen(Qt::white);
    p.drawText(QRectF(62, 4, 256, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Calorvue"));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(11);
    p.setFont(small);
    p.setPen(QColor(220, 230, 255));
    p.drawText(QRectF(63, 32, 256, 18), Qt::AlignLeft | Qt::AlignVCenter, tagline);
    return img;
}

QImage logo()
{
    // Unlike the other pictures the logo is opaque white, 100 by 77, with its name in the strip
    // under the drawings.
    QImage img = canvas(100, 77, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawWafer(p, QRectF(4, 6, 56, 56), true);
    drawThermometer(p, QRectF(66, 6, 18, 56));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRectF(0, 63, 100, 13), Qt::AlignCenter, QStringLiteral("CALORVUE"));
    return img;
}

QImage okTick()
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(2, 8.5);
    tick.lineTo(6.5, 13);
    tick.lineTo(14, 3);
    // Round caps and joins keep the three-point stroke from showing square corners at 16 px.
    p.setPen(QPen(QColor(0, 140, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Pictures go to the first argument's folder, or to the current folder when none is given.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    // Each save comes before && ok, so every file is still attempted after a failure, and any
    // failure makes the exit code 1.
    bool ok = programIcon(32).save(dir + QStringLiteral("/icon32.png"));
    ok = programIcon(64).save(dir + QStringLiteral("/icon64.png")) && ok;
    ok = aboutPicture().save(dir + QStringLiteral("/about32.png")) && ok;
    // The banner's tagline is a text people read: one picture per language.
    ok = banner(QStringLiteral("Strumenti & Misure di temperatura"))
             .save(dir + QStringLiteral("/banner.png")) &&
         ok;
    ok = banner(QStringLiteral("Temperature Instruments & Measurement"))
             .save(dir + QStringLiteral("/banner_en.png")) &&
         ok;
    ok = logo().save(dir + QStringLiteral("/logo.png")) && ok;
    ok = okTick().save(dir + QStringLiteral("/oktick.png")) && ok;
    if (argc > 2) {
        const QString icons = QString::fromLocal8Bit(argv[2]);
        // These are the hicolor theme's sizes; each is drawn fresh at its size, not scaled from
        // another picture.
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            ok = programIcon(size).save(icons + QStringLiteral("/calorvue-%1.png").arg(size)) && ok;
        ok = programIconSvg(icons + QStringLiteral("/calorvue.svg")) && ok;
    }
    return ok ? 0 : 1;
}
