#include "widgets/circuitpicture.h"

#include "core/pagecalc.h"

#include <QPainter>
#include <QPainterPath>

namespace kv
{
namespace
{

// The picture box shows the left 213 of the 220 columns: everything is
// drawn there, the rest is background.
constexpr double SeenWidth = 213;
// These are the heights of the two rails that the source and every network hang between; the
// resistors of a series branch share the 73 pixels between them.
constexpr double TopRail = 20;
constexpr double BottomRail = 93;
// The pictures' own colours.
const QColor Wire(0x15, 0x2a, 0x17);
const QColor VoltageBlue(0x1c, 0x4f, 0xd8);
const QColor CurrentRed(0xd8, 0x22, 0x1c);
const QColor Background(0xf5, 0xdc, 0x4b);
const QColor BoardEdge(0x2c, 0x6e, 0x36);
const QColor Board(0x6c, 0xbf, 0x6f);
const QColor SourceFace(0xee, 0xf2, 0xf7);

// Fills a triangle whose point is at tip and faces away from `from`: unit is the 1-pixel direction
// from tip towards `from`, back lies 5 pixels along it, and the base spreads 2.6 pixels either way
// along the perpendicular. Every head is therefore 5 long and 5.2 wide, whatever the arrow's
// length.
void arrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& colour)
{
    const QLineF line(tip, from);
    const QLineF unit = line.unitVector();
    const QPointF back = tip + (unit.p2() - unit.p1()) * 5;
    const QPointF normal(-(unit.p2() - unit.p1()).y(), (unit.p2() - unit.p1()).x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back + normal * 2.6);
    head.lineTo(back - normal * 2.6);
    head.closeSubpath();
    p.fillPath(head, colour);
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, const QString& label,
           QPointF labelAt)
{
    p.setPen(QPen(colour, 1.6));
    p.drawLine(from, to);
    arrowHead(p, to, from, colour);
    // The label is drawn in bold, and the bold font stays set on the painter afterwards, so the
    // callers in the pictures save the font before each arrow and put it back after.
    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(labelAt - QPointF(12, 7), QSizeF(24, 14)), Qt::AlignCenter, label);
}

// A resistor centred on `centre`, upright or lying, labelled inside.
void resistor(QPainter& p, QPointF centre, bool upright, const QString& label)
{
    // An upright box is 17 x 26 and a lying one is 28 x 15; the white fill hides the wire that was
    // already drawn through the centre.
    const QSizeF size = upright ? QSizeF(17, 26) : QSizeF(28, 15);
    const QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
    p.setPen(QPen(Wire, 1.3));
    p.setBrush(Qt::white);
    p.drawRect(box);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, label);
}

void wire(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(QPen(Wire, 1.6));
    p.drawLine(a, b);
}

void frameAndSource(QPainter& p, double rightEdge)
{
    // The fill covers all 220 columns, but the board covers only the 213 seen ones, inset by 4.5
    // so that its 1-pixel edge falls on whole pixels.
    p.fillRect(QRectF(0, 0, 220, 111), Background);
    p.setPen(QPen(BoardEdge, 1));
    p.setBrush(Board);
    p.drawRoundedRect(QRectF(4.5, 4.5, SeenWidth - 9, 102), 5, 5);

    // Rails from the source to the right-hand end of the network.
    wire(p, QPointF(24, TopRail), QPointF(rightEdge, TopRail));
    wire(p, QPointF(24, BottomRail), QPointF(rightEdge, BottomRail));
    // The left upright stops at 43 and starts again at 70, which are the top and bottom of the
    // source box drawn next (43 + 27).
    wire(p, QPointF(24, TopRail), QPointF(24, 43));
    wire(p, QPointF(24, 70), QPointF(24, BottomRail));
    const QRectF source(12, 43, 24, 27);
    p.setPen(QPen(Wire, 1.3));
    p.setBrush(SourceFace);
    p.drawRect(source);
    QFont font = p.font();
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(source, Qt::AlignCenter, QStringLiteral("G"));

    font.setPixelSize(10);
    p.setFont(font);
    arrow(p, QPointF(48, BottomRail - 6), QPointF(48, TopRail + 6), VoltageBlue,
          QStringLiteral("U"), QPointF(57, 56));
    arrow(p, QPointF(42, TopRail - 7), QPointF(70, TopRail - 7), CurrentRed, QStringLiteral("I"),
          QPointF(78, TopRail - 8));
    font.setBold(false);
    font.setPixelSize(9);
    p.setFont(font);
}

void seriesPicture(QPainter& p, int count)
{
    if (count == 4) {
        // R1 on the top wire, R2 and R3 on the right-hand branch, R4 at the bottom.
        const double branch = 168;
        // The rails end at the branch at x 168, so R1 and R4, centred at x 118, sit on the rails
        // themselves.
        frameAndSource(p, branch);
        wire(p, QPointF(branch, TopRail), QPointF(branch, BottomRail));
        resistor(p, QPointF(118, TopRail), false, QStringLiteral("R1"));
        resistor(p, QPointF(branch, 40), true, QStringLiteral("R2"));
        resistor(p, QPointF(branch, 73), true, QStringLiteral("R3"));
        resistor(p, QPointF(118, BottomRail), false, QStringLiteral("R4"));
        QFont font = p.font();
        arrow(p, QPointF(104, 34), QPointF(132, 34), VoltageBlue, QStringLiteral("U1"),
              QPointF(118, 42));
        arrow(p, QPointF(branch + 16, 52), QPointF(branch + 16, 28), VoltageBlue,
              QStringLiteral("U2"), QPointF(branch + 29, 40));
        arrow(p, QPointF(branch + 16, 85), QPointF(branch + 16, 61), VoltageBlue,
              QStringLiteral("U3"), QPointF(branch + 29, 73));
        p.setFont(font);
        arrow(p, QPointF(132, 79), QPointF(104, 79), VoltageBlue, QStringLiteral("U4"),
              QPointF(118, 71));
        return;
    }
    // Every other count stacks all its resistors on one upright at x 164.
    const double branch = 164;
    frameAndSource(p, branch);
    wire(p, QPointF(branch, TopRail), QPointF(branch, BottomRail));
    const double span = BottomRail - TopRail;
    for (int i = 0; i < count; ++i) {
        // Each resistor gets an equal share of the 73 pixels and sits at its middle; with 2
        // resistors the centres are 20 + 73 x 0.5 / 2 = 38.25 and 20 + 73 x 1.5 / 2 = 74.75.
        const double centre = TopRail + span * (i + 0.5) / count;
        resistor(p, QPointF(branch, centre), true, QStringLiteral("R%1").arg(i + 1));
        const QFont font = p.font();
        arrow(p, QPointF(branch + 17, centre + 11), QPointF(branch + 17, centre - 11), VoltageBlue,
              QStringLiteral("U%1").arg(i + 1), QPointF(branch + 31, centre));
        p.setFont(font);
    }
}

void parallelPicture(QPainter& p, int count)
{
    const double first = 100;
    const double last = 190;
    // The branches are spread evenly from x 100 to 190. With 3 the step is 45, giving 100, 145 and
    // 190. A single branch gets step 0 and stands at 100, while the rails still run to 190.
    const double step = count > 1 ? (last - first) / (count - 1) : 0;
    frameAndSource(p, last);
    for (int i = 0; i < count; ++i) {
        const double x = first + step * i;
        wire(p, QPointF(x, TopRail), QPointF(x, BottomRail));
        resistor(p, QPointF(x, 64), true, QStringLiteral("R%1").arg(i + 1));
        const QFont font = p.font();
        arrow(p, QPointF(x + 7, 27), QPointF(x + 7, 45), CurrentRed,
              QStringLiteral("I%1").arg(i + 1), QPointF(x - 8, 36));
        p.setFont(font);
    }
}

} // namespace

void drawCircuitPicture(QPainter& p, int index)
{
    // An index outside 0 to 5 draws nothing, so a box still holding its initial -1 stays blank.
    if (index < 0 || index >= CircuitPictureCount)
        return;
    // save and restore keep the antialiasing, clip, pens and fonts set here from reaching the
    // caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRect(QPoint(0, 0), CircuitPictureSize));
    // The pictures follow the network rows: the network and its resistors.
    if (kv::isSeriesNetwork(index))
        seriesPicture(p, kv::resistorCount(index));
    else
        parallelPicture(p, kv::resistorCount(index));
    p.restore();
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(int index, const QString& description)
{
    index_ = index;
    setAccessibleDescription(description);
    // update only schedules a repaint; paintEvent then draws from index_.
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawCircuitPicture(p, index_);
}

} // namespace kv
