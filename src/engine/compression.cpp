/*
 * Packs a buffer in one call with room for the worst case, and unpacks in chunks into a growing
 * buffer, as the unpacked size is not known beforehand.
 */
#include <algorithm>
#include <memory>

#include "engine/codecs.h"

#define ZLIB_CONST
#include <zlib.h>

namespace engine {
namespace {

// Adding 32 makes zlib tell zlib and gzip streams apart by their header.
constexpr int kZlibOrGzipWindowBits = MAX_WBITS + 32;
constexpr std::size_t kChunkBytes = 64 * 1024;

}  // namespace

Bytes deflate(const Bytes& plain) {
    uLongf size = compressBound(plain.size());
    Bytes packed(size);
    const int status = compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                                 reinterpret_cast<const Bytef*>(plain.data()), plain.size(), Z_BEST_COMPRESSION);
    // compress2 has put the real length into size. Even empty input packs to some bytes, so an
    // empty result means failure.
    packed.resize(status == Z_OK ? size : 0);
    return packed;
}

std::optional<Bytes> inflate(const Bytes& packed, std::size_t mostBytes) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    int status = inflateInit2(&stream, kZlibOrGzipWindowBits);
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanup(&stream, inflateEnd);

    Bytes plain;
    // Room for one byte past the bound, so that a stream that comes to more is seen to.
    while (status == Z_OK && stream.total_out <= mostBytes) {
        // With a bound of 10 the first room is 11, so an 11-byte result is noticed and refused.
        const std::size_t room = std::min(kChunkBytes, mostBytes - stream.total_out + 1);
        plain.resize(stream.total_out + room);
        // Set anew each round, because the resize may have moved the buffer.
        stream.next_out = reinterpret_cast<Bytef*>(plain.data()) + stream.total_out;
        stream.avail_out = static_cast<uInt>(room);
        status = ::inflate(&stream, Z_NO_FLUSH);
    }
    if (status != Z_STREAM_END || stream.total_out > mostBytes) {
        return std::nullopt;
    }
    plain.resize(stream.total_out);
    return plain;
}

}  // namespace engine
