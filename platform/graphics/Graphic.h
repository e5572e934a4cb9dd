#pragma once

#include "platform/graphics/Persistent.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class TCanvas;

/// Right and Bottom lie just outside.
struct TRect {
    int Left;
    int Top;
    int Right;
    int Bottom;
};

/// The block of memory in which a picture travels through the clipboard.
using TMemoryBlock = std::vector<std::uint8_t>;
using TPaletteHandle = std::uintptr_t;

/// A picture in some file format.
class TGraphic : public TPersistent {
public:
    /// Marks the graphic as modified and calls OnChange.
    virtual void Changed(TPersistent& sender);
    virtual void Draw(TCanvas& canvas, const TRect& rect) const = 0;

    /// Both are empty, or they are of one class and their WriteData() gives the same bytes.
    virtual bool Equals(TGraphic& other);

    virtual bool GetEmpty() const = 0;
    virtual int GetHeight() const = 0;
    virtual bool GetTransparent() const { return Transparent; }
    virtual int GetWidth() const = 0;
    virtual void ReadData(TStream& stream) = 0;
    virtual void SetHeight(int height) = 0;
    virtual void SetTransparent(bool transparent);
    virtual void SetWidth(int width) = 0;
    virtual void WriteData(TStream& stream) = 0;

    virtual void LoadFromFile(const std::filesystem::path& fileName) = 0;
    virtual void SaveToFile(const std::filesystem::path& fileName) = 0;
    virtual void LoadFromStream(TStream& stream) = 0;
    virtual void SaveToStream(TStream& stream) = 0;
    virtual void LoadFromClipboardFormat(std::uint16_t format, const TMemoryBlock* data,
                                         TPaletteHandle palette) = 0;
    virtual void SaveToClipboardFormat(std::uint16_t& format, std::unique_ptr<TMemoryBlock>& data,
                                       TPaletteHandle& palette) = 0;

    TNotifyEvent OnChange;
    bool Modified = false;

private:
    bool Transparent = false;
};
