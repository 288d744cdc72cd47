#include <memory>

#include "engine/codecs.h"

#define ZLIB_CONST
#include <zlib.h>

namespace engine {
namespace {

constexpr int kZlibOrGzipWindowBits = MAX_WBITS + 32;
constexpr uInt kChunkBytes = 64 * 1024;
// Far above any resource or reply; it stops a few hostile kilobytes from eating the memory.
constexpr std::size_t kMaxInflatedBytes = std::size_t{256} * 1024 * 1024;

}  // namespace

Bytes deflate(const Bytes& plain) {
    uLongf size = compressBound(plain.size());
    Bytes packed(size);
    const int status = compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                                 reinterpret_cast<const Bytef*>(plain.data()), plain.size(), Z_BEST_COMPRESSION);
    packed.resize(status == Z_OK ? size : 0);
    return packed;
}

std::optional<Bytes> inflate(const Bytes& packed) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    int status = inflateInit2(&stream, kZlibOrGzipWindowBits);
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanup(&stream, inflateEnd);

    Bytes plain;
    while (status == Z_OK && stream.total_out < kMaxInflatedBytes) {
        plain.resize(stream.total_out + kChunkBytes);
        stream.next_out = reinterpret_cast<Bytef*>(plain.data()) + stream.total_out;
        stream.avail_out = kChunkBytes;
        status = ::inflate(&stream, Z_NO_FLUSH);
    }
    if (status != Z_STREAM_END) {
        return std::nullopt;
    }
    plain.resize(stream.total_out);
    return plain;
}

}  // namespace engine
