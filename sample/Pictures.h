#pragma once

// The pictures of the sample archive, painted here so that they are our own.

#include <QImage>

/// A lighthouse before hills, under a sky of these two colours.
QImage Harbour(QColor zenith, QColor horizon);
QImage Bricks(QColor stone);
QImage Shield(QColor field);
