#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

/// A sequence of bytes with a position, which may lie beyond its end.
class TStream {
public:
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    virtual ~TStream() = default;

    virtual std::string ClassName() const = 0;

    /// The plain transfers give the number of bytes moved. A failure looks like the end.
    [[nodiscard]] virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    [[nodiscard]] virtual std::size_t Write(const void* buffer, std::size_t count) = 0;

    virtual std::int64_t Size() const = 0;
    virtual void SetSize(std::int64_t size) = 0;

    std::int64_t Position() const { return Cursor; }
    void Seek(std::int64_t position) { Cursor = position; }

    /// These move exactly `count` bytes, or raise TReadError or TWriteError.
    void ReadBuffer(void* buffer, std::size_t count);
    void WriteBuffer(const void* buffer, std::size_t count);
    void CopyFrom(TStream& source, std::int64_t count);

    /// A plain read of up to `count` bytes.
    std::string ReadUpTo(std::size_t count);

protected:
    std::int64_t Cursor = 0;
};

class TMemoryStream : public TStream {
public:
    static constexpr std::int64_t NoLimit = INT64_MAX;

    TMemoryStream() = default;
    explicit TMemoryStream(std::string bytes) : Memory(std::move(bytes)) {}

    std::string ClassName() const override { return "TMemoryStream"; }
    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    std::int64_t Size() const override { return std::ssize(Memory); }
    void SetSize(std::int64_t size) override;

    const std::string& Bytes() const { return Memory; }

    /// Hands the bytes over and leaves the stream empty.
    std::string TakeBytes();
    void Clear() { TakeBytes(); }

    /// Growing beyond this many bytes fails as if memory had run out.
    std::int64_t Limit = NoLimit;

private:
    std::string Memory;
};
