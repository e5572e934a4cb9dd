/*
 * Turns headers and directory records into bytes and back, field by field at fixed offsets, so
 * that no padding of the structs reaches the file. The readers and writers work at the stream's
 * current position and leave it behind the last byte, so records can follow one another without a
 * seek. CopyRawData() instead moves the shared ArcStream to the entry's data.
 */
#include "archive/Records.h"

#include "platform/LittleEndian.h"

#include <algorithm>

TArcHeader ReadHeader(TStream& stream)
{
    std::uint8_t bytes[HeaderSize];
    stream.ReadBuffer(bytes, sizeof bytes);

    TArcHeader header;
    std::copy_n(bytes, header.Magic.size(), header.Magic.begin());
    header.HdrWord1 = Load32(bytes + 4);
    header.HdrWord2 = Load32(bytes + 8);
    header.DataStart = Load32(bytes + 12);
    header.EntryCount = Load16(bytes + 16);
    header.EntryCount2 = Load16(bytes + 18);
    return header;
}

void WriteHeader(TStream& stream, const TArcHeader& header)
{
    std::uint8_t bytes[HeaderSize];
    std::ranges::copy(header.Magic, bytes);
    Store32(bytes + 4, header.HdrWord1);
    Store32(bytes + 8, header.HdrWord2);
    Store32(bytes + 12, header.DataStart);
    Store16(bytes + 16, header.EntryCount);
    Store16(bytes + 18, header.EntryCount2);
    stream.WriteBuffer(bytes, sizeof bytes);
}

TDirEntry ReadRecord(TStream& stream)
{
    std::uint8_t bytes[FixedRecordSize];
    stream.ReadBuffer(bytes, sizeof bytes);

    TDirEntry record;
    record.Lw1 = Load32(bytes);
    record.Lw2 = Load32(bytes + 4);
    record.Unpacked = Load32(bytes + 8);
    record.Packed = Load32(bytes + 12);
    record.Offset = Load32(bytes + 16);
    record.ID = Load16(bytes + 20);
    record.NameLen = bytes[22];
    // NameLen is one byte, so a record takes 23 to 278 bytes: a name of 12 gives 35.
    record.RecSize = FixedRecordSize + record.NameLen;
    record.Name.resize(record.NameLen);
    stream.ReadBuffer(record.Name.data(), record.NameLen);
    return record;
}

void WriteRecord(TStream& stream, const TDirEntry& record)
{
    std::uint8_t bytes[FixedRecordSize];
    Store32(bytes, record.Lw1);
    Store32(bytes + 4, record.Lw2);
    Store32(bytes + 8, record.Unpacked);
    Store32(bytes + 12, record.Packed);
    Store32(bytes + 16, record.Offset);
    Store16(bytes + 20, record.ID);
    bytes[22] = record.NameLen;
    stream.WriteBuffer(bytes, sizeof bytes);
    // Takes NameLen bytes whatever the size of Name, which must hold at least that many.
    stream.WriteBuffer(record.Name.data(), record.NameLen);
}

void CopyRawData(const TDirEntry& entry, TStream& output)
{
    // The shared stream may stand anywhere after an earlier read, so the position is set anew.
    ArcStream->Seek(DataPosition(entry));
    output.CopyFrom(*ArcStream, entry.Packed);
}
