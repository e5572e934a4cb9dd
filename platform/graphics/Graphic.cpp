/*
 * Supplies what graphics of all formats share: reporting changes, comparing, and the transparency
 * flag. Comparison writes both graphics to memory through their own WriteData().
 */
#include "platform/graphics/Graphic.h"

#include <typeinfo>

namespace {

std::string DataOf(TGraphic& graphic)
{
    TMemoryStream stream;
    graphic.WriteData(stream);
    return stream.TakeBytes();
}

} // namespace

void TGraphic::Changed(TPersistent&)
{
    Modified = true;
    if (OnChange)
        OnChange(*this);
}

bool TGraphic::Equals(TGraphic& other)
{
    // Two empty graphics are equal whatever their classes, and nothing is written for them.
    if (GetEmpty() || other.GetEmpty())
        return GetEmpty() && other.GetEmpty();
    return typeid(*this) == typeid(other) && DataOf(*this) == DataOf(other);
}

void TGraphic::SetTransparent(bool transparent)
{
    // Only a real change marks the graphic as modified.
    if (std::exchange(Transparent, transparent) != transparent)
        Changed(*this);
}
