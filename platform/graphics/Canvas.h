#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphic.h"

#include <QPainter>

/// A surface that graphics draw themselves on.
class TCanvas {
public:
    explicit TCanvas(QPaintDevice& device) : Device(device) {}

    /// Stretches all of the bitmap into the rectangle. Sides given the wrong way round mirror it.
    void StretchBlt(const TRect& rect, const TBitmap& bitmap);

    /// How drawn pixels combine with those that are there.
    QPainter::CompositionMode CopyMode = QPainter::CompositionMode_Source;

private:
    QPaintDevice& Device;
};
