#pragma once

#include <QByteArray>
#include <QImage>

/// Raises TError on a damaged picture.
QImage DecodeJpeg(const QByteArray& file);
