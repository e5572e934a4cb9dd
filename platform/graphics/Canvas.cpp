/*
 * Draws a bitmap into a rectangle by moving and scaling the painter's coordinates, so that the
 * bitmap is drawn at its own size from 0, 0.
 */
#include "platform/graphics/Canvas.h"

void TCanvas::StretchBlt(const TRect& rect, const TBitmap& bitmap)
{
    // Its sides are divisors below.
    if (bitmap.Empty())
        return;
    QPainter painter(&Device);
    painter.setCompositionMode(CopyMode);
    painter.translate(rect.Left, rect.Top);
    // A bitmap 10 wide drawn from Left 30 to Right 10 gets the factor -2, which mirrors it.
    // Subtracting as double avoids integer overflow.
    painter.scale((double(rect.Right) - rect.Left) / bitmap.Width(),
                  (double(rect.Bottom) - rect.Top) / bitmap.Height());
    painter.drawImage(0, 0, bitmap.ToImage());
}
