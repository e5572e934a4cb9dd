#pragma once

// The LZW coder of packed archive entries.
//
// A stream is a sequence of codes, packed into bytes least significant bit first:
//
//     0 to 255     that one byte
//     256          clear: forget the table and go back to 9-bit codes
//     257          end
//     258 and up   a string from the table
//
// The table is never stored; both sides build it as they go. The first code after a clear is a
// byte. Each later code adds one entry: the string of the code before it, followed by the first
// byte of its own. So a code may name the very entry that it adds. "abababa" packs like this:
//
//     code   stands for   adds
//     256
//     97     a
//     98     b            258 = ab
//     258    ab           259 = ba
//     260    aba          260 = aba   (ab, then the first byte of ab)
//     257
//
// Codes are 9 bits wide after a clear and grow by a bit after the 255th, the 767th and the 1791st,
// when the table needs it. A clear follows the 3839th. A stream starts with a clear, and after its
// end code come zero bits, so that codes of E bits in all take E / 8 + 5 bytes. The end code has
// the width of the code before it; the zeros let a decoder that has just widened read it too.
//
// The coder's tables and buffers belong to the process: one call runs at a time.

#include "platform/FileStream.h"
#include "platform/Stream.h"

#include <cstdint>
#include <string>

/// The decoders unpack the stream that begins at `start` to the output's position, and leave
/// `input` up to 1024 bytes behind that stream. Damage raises nothing: the output then holds what
/// was decoded so far. These two tell whether they reached the end code.
bool LzwDecodeToFile(TStream& input, TFileStream& output, std::int64_t start);
bool LzwDecodeToStream(TStream& input, TMemoryStream& output, std::int64_t start);

/// A text of more than `limit` bytes raises the error of a memory stream that cannot grow.
std::string LzwDecodeToString(TStream& input, std::int64_t start,
                              std::int64_t limit = TMemoryStream::NoLimit);

/// Packs all of `source`, from its first byte, to the position of `dest`. A failed read ends the
/// input quietly, so the position of `source` afterwards tells how much was packed.
void LzwEncodeToStream(TStream& source, TMemoryStream& dest);
