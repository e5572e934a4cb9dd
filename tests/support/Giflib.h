#pragma once

// giflib as an independent LZW coder: a GIF picture with 8-bit symbols holds the same code.

#include <string>

/// A one-picture GIF file. `pixels` is a whole number of rows.
std::string GiflibPack(const std::string& pixels, int width);
void GiflibUnpack(const std::string& gif, std::string& pixels);

/// Moves an LZW stream into and out of the blocks of such a file.
std::string WrapInGif(const std::string& stream, int width, int height);
std::string UnwrapGif(const std::string& gif);
