/*
 * Converts between PNG or JPEG bytes and RGBA pixels in memory. Decoding picks the codec by the
 * leading bytes, not by a file name, and both codecs turn away a picture with a side above 8192
 * pixels. Measuring stops after the PNG header and so allocates no pixels. Bytes that cannot be
 * read give an empty optional, and a failed encode gives empty Bytes.
 */
#include "engine/image.h"

#include <SDL_image.h>
#include <png.h>

#include <memory>

namespace engine {
namespace {

constexpr unsigned kMaxSidePixels = 8192;
// The type and checksum of the closing PNG chunk. That chunk carries no data, so its checksum is
// the same in every file.
constexpr std::string_view kPngEnd = "IEND\xAE\x42\x60\x82";

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool isPng(const Bytes& bytes) {
    return asText(bytes).starts_with("\x89PNG");
}

bool isJpeg(const Bytes& bytes) {
    return asText(bytes).starts_with("\xFF\xD8\xFF");
}

bool isSaneSize(unsigned width, unsigned height) {
    return width <= kMaxSidePixels && height <= kMaxSidePixels;
}

std::optional<Image> decodePng(const Bytes& bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    // This has to come before the pixels are allocated: the header alone sets their number, and
    // even 8192 x 8192 takes 256 MiB. Leaving here skips the final read, which would have released
    // the reader, hence the explicit free.
    if (!isSaneSize(png.width, png.height)) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image = Image::filled(static_cast<int>(png.width), static_cast<int>(png.height), {});
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

std::optional<Image> decodeJpeg(const Bytes& bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE hands the stream to the loader, which closes it on failure too. JPEG dimensions are
    // known only once the surface is decoded, so the size check follows.
    const SurfacePtr surface(IMG_LoadTyped_RW(stream, SDL_TRUE, "JPG"), SDL_FreeSurface);
    if (!surface || !isSaneSize(surface->w, surface->h)) return std::nullopt;
    // RGBA32 means the byte order R, G, B, A on any processor, which the cast to Color4B relies
    // on. Rows of four-byte pixels have no padding, so one run of w * h pixels is the whole
    // picture.
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    const auto* first = static_cast<const Color4B*>(rgba->pixels);
    return Image{rgba->w, rgba->h, {first, first + rgba->w * rgba->h}};
}

}  // namespace

Image Image::filled(int width, int height, Color4B color) {
    // Widening before the multiplication keeps the product out of int arithmetic.
    return {width, height, std::vector(static_cast<size_t>(width) * height, color)};
}

std::optional<Image> Image::decode(const Bytes& bytes) {
    if (isPng(bytes)) return decodePng(bytes);
    if (isJpeg(bytes)) return decodeJpeg(bytes);
    return std::nullopt;
}

std::optional<Size> Image::measurePng(const Bytes& bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!isPng(bytes) || !asText(bytes).ends_with(kPngEnd)) return std::nullopt;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    // Frees the reader's state only; width and height stay readable below.
    png_image_free(&png);
    if (!isSaneSize(png.width, png.height)) return std::nullopt;
    return Size{static_cast<float>(png.width), static_cast<float>(png.height)};
}

Bytes Image::encodePng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer. The write puts the real length into size, and the resize
    // trims to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

}  // namespace engine
