/*
 * Paints the pictures with Qt from coordinates in the code. Each one passes a painting function to
 * Painted(), which sets up the image and the painter. Later shapes cover earlier ones, so the
 * order of the calls is the depth of the scene. Random numbers come from generators with constant
 * seeds, so a picture keeps its layout from run to run.
 */
#include "sample/Pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <random>

namespace {

template <typename TPaint>
QImage Painted(int width, int height, QColor background, TPaint paint)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // Fills the alpha channel too, so a background with alpha 0 leaves a transparent picture to
    // paint on.
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shapes have no outline unless a painting function brings a pen of its own.
    painter.setPen(Qt::NoPen);
    paint(painter);
    return image;
}

QBrush Fade(QPointF from, QPointF to, QColor first, QColor last)
{
    QLinearGradient gradient(from, to);
    gradient.setStops({{0, first}, {1, last}});
    return gradient;
}

void Fill(QPainter& painter, const QPolygonF& shape, const QBrush& brush)
{
    painter.setBrush(brush);
    painter.drawPolygon(shape);
}

void PaintHills(QPainter& painter, int shore, double height, double phase, QColor color)
{
    // The outline starts at the bottom right, goes to the bottom left, and then follows the crest
    // from left to right. Closing the polygon adds the right edge.
    QPolygonF outline{QPointF(432, shore), QPointF(0, shore)};
    for (double x = 0; x <= 432; x += 4) {
        // The two waves together stay within -1.35 and 1.35, so adding 1.4 below keeps the crest
        // above the shore. For a height of 44 it lies between 1.1 and 60.5 pixels up.
        const double wave = std::sin(x / 67 + phase) + 0.35 * std::sin(x / 19 + 3 * phase);
        outline << QPointF(x, shore - height * (1.4 + wave) / 2);
    }
    Fill(painter, outline, color);
}

} // namespace

QImage Harbour(QColor zenith, QColor horizon)
{
    return Painted(432, 216, zenith, [&](QPainter& painter) {
        constexpr int shore = 148;
        const QColor light(255, 244, 200);
        const QColor dark = zenith.darker(260);
        painter.fillRect(0, 0, 432, shore, Fade({0, 0}, {0, shore - 20}, zenith, horizon));
        painter.setBrush(light);
        painter.drawEllipse(QPoint(150, 96), 24, 24);
        // Dividing the packed colour halves all its channels at once, and the mask removes the bit
        // that each one drops into its neighbour: 44, 38, 96 becomes 22, 19, 48. The far hills are
        // painted before the darker near ones.
        PaintHills(painter, shore, 44, 2.4, QColor(zenith.rgb() / 2 & 0x7F7F7F).lighter(330));
        PaintHills(painter, shore, 24, 2.9, zenith.darker(115));

        painter.fillRect(0, shore, 432, 68,
                         Fade({0, shore}, {0, 216}, horizon.darker(135), zenith));
        // The raw output is used with a remainder because the standard lays down the sequence of
        // mt19937, but not what its distributions make of it.
        std::mt19937 random(7);
        for (int y = shore + 3; y < 216; y += 4) {
            // Two separate statements keep the order of the random calls certain. Lengths run from
            // 12 to 55, and the middle stays close to the sun's x of 150.
            const int length = 12 + static_cast<int>(random() % 44);
            const int left = 140 - length / 2 + static_cast<int>(random() % 20);
            // The glitter fades towards the viewer: alpha is 166 in the first line, at y = 151,
            // and 54 in the last, at y = 215.
            painter.fillRect(left, y, length, 1, QColor(255, 244, 200, 430 - 7 * y / 4));
        }

        // The beam keeps its colour and loses only its alpha towards the left. It comes before the
        // tower and the lamp room, which cover its narrow end.
        Fill(painter, QList<QPointF>{{349, 66}, {130, 14}, {130, 60}},
             Fade({349, 0}, {130, 0}, QColor(255, 244, 200, 170), QColor(255, 244, 200, 0)));
        Fill(painter, QList<QPointF>{{336, 166}, {342, 74}, {356, 74}, {362, 166}},
             Fade({336, 0}, {362, 0}, light, zenith));
        painter.fillRect(343, 60, 12, 12, light);
        painter.fillRect(338, 72, 22, 3, dark);
        Fill(painter, QList<QPointF>{{339, 61}, {349, 49}, {359, 61}}, dark);
        // The rocks hide the foot of the tower, so they have to follow it.
        Fill(painter,
             QList<QPointF>{{268, 216}, {306, 180}, {330, 160}, {384, 164}, {432, 184}, {432, 216}},
             dark);
        Fill(painter, QList<QPointF>{{52, 178}, {94, 178}, {86, 186}, {58, 186}}, dark);
        Fill(painter, QList<QPointF>{{72, 176}, {72, 136}, {92, 176}}, light);
        Fill(painter, QList<QPointF>{{70, 176}, {70, 146}, {56, 176}}, horizon);
    });
}

QImage Bricks(QColor stone)
{
    return Painted(192, 192, stone.darker(260), [&](QPainter& painter) {
        std::mt19937 random(3);
        for (int y = 0; y < 192; y += 24) {
            // Every other row starts half a brick further left: y = 24 gives x = -24. The bricks
            // cut off at the edges are clipped by the image.
            for (int x = -(y % 48); x < 192; x += 48) {
                // The factor runs from 85 to 119, and below 100 lighter() darkens.
                const QColor color = stone.lighter(85 + static_cast<int>(random() % 35));
                painter.setBrush(
                    Fade(QPoint(x, y), QPoint(x + 8, y + 24), color, color.darker(130)));
                // A brick of 46 x 22 in a cell of 48 x 24 leaves joints two pixels wide, where the
                // dark background shows.
                painter.drawRoundedRect(x + 1, y + 1, 46, 22, 3, 3);
            }
        }
    });
}

QImage Shield(QColor field)
{
    return Painted(128, 128, QColor(36, 40, 52, 0), [&](QPainter& painter) {
        const QBrush brass =
            Fade({20, 10}, {108, 118}, QColor(255, 226, 130), QColor(160, 104, 20));
        // The right half runs down to the tip at 64, 118 and the left half back up. The points
        // mirror each other about x = 64, so a change on one side needs its twin.
        QPainterPath outline({64, 10});
        outline.quadTo(86, 24, 108, 22);
        outline.cubicTo(110, 76, 96, 102, 64, 118);
        outline.cubicTo(32, 102, 18, 76, 20, 22);
        outline.quadTo(42, 24, 64, 10);
        painter.fillPath(outline,
                         Fade({20, 10}, {108, 118}, field.lighter(140), field.darker(170)));
        // The rim is centred on the outline, three pixels to each side, and so must follow the
        // fill that it overlaps.
        painter.strokePath(outline, QPen(brass, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        Fill(painter,
             QList<QPointF>{
                 {64, 30}, {71, 55}, {94, 62}, {71, 69}, {64, 98}, {57, 69}, {34, 62}, {57, 55}},
             brass);
    });
}
