#pragma once

// The header, the directory records and the entries' data as bytes. Private to this folder.

#include "archive/UZorvfile.h"

constexpr int HeaderSize = 20;
constexpr int FixedRecordSize = 23;

TArcHeader ReadHeader(TStream& stream);
void WriteHeader(TStream& stream, const TArcHeader& header);

/// Gives the name as it is stored, and leaves FileName and FilePath empty.
TDirEntry ReadRecord(TStream& stream);
void WriteRecord(TStream& stream, const TDirEntry& record);

/// Copies the entry's Packed bytes out of the open archive, as they are.
void CopyRawData(const TDirEntry& entry, TStream& output);
