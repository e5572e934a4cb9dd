#pragma once

// Between Qt's text and the two kinds of name: paths on disk, and bytes from an archive.

#include "platform/Paths.h"
#include "platform/Text.h"

#include <QString>

inline QString PathToText(const std::filesystem::path& path)
{
    return QString::fromStdString(PathText(path));
}

inline std::filesystem::path TextToPath(const QString& text)
{
    return std::filesystem::path(text.toStdU16String()).make_preferred();
}

inline QString BytesToText(std::string_view bytes)
{
    return QStringView(FromCodePage(bytes)).toString();
}

inline std::optional<std::string> TextToBytes(const QString& text)
{
    return ToCodePage(text.toStdU16String());
}
