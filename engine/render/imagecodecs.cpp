// Decoding of the image files the game ships: PNG (libpng), JPEG (libjpeg-turbo), WebP
// (libwebp), PVR with version 2 or 3 headers in the uncompressed layouts, and ".pvr.ccz", a
// PVR file behind a 16-byte header and a zlib stream. The kind is told by the leading bytes,
// never by the file name. Every reader checks sizes before it reads and caps the picture's
// dimensions before it allocates, so a bad file is a log line and false.

// jpeglib.h uses size_t and FILE without declaring them.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <png.h>
#include <webp/decode.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <limits>
#include <memory>

#include "engine/base/log.h"
#include "engine/io/fileutils.h"
#include "engine/render/image.h"

namespace engine {

namespace {

// The largest picture taken: no side over 8192 pixels and no more than 4096 x 4096 pixels in
// all (64 MiB as RGBA). Phones stop at 4096-pixel textures; anything beyond is a broken file.
constexpr uint32_t kMaxSide = 8192;
constexpr uint64_t kMaxPixels = 4096ull * 4096ull;
// The most a ".pvr.ccz" may unpack to: the largest picture at 4 bytes a pixel, its mipmaps
// (a third more) and room for the PVR header and metadata.
constexpr uint64_t kMaxCCZLength = kMaxPixels * 4 / 3 * 4 + (1u << 20);

// The result of a reader, moved into the image only when the whole file was good.
struct Decoded {
    int width = 0;
    int height = 0;
    Image::PixelFormat format = Image::PixelFormat::RGBA8888;
    bool premultiplied = false;
    std::vector<uint8_t> data;
};

bool sizeFits(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           width * height <= kMaxPixels;
}

bool acceptableSize(uint64_t width, uint64_t height, const std::string& name, const char* kind) {
    if (!sizeFits(width, height)) {
        log("[Image] %s: %s picture of %llux%llu pixels refused (at most %u a side, %llu in all)",
            name.c_str(), kind, static_cast<unsigned long long>(width),
            static_cast<unsigned long long>(height), kMaxSide,
            static_cast<unsigned long long>(kMaxPixels));
        return false;
    }
    return true;
}

uint32_t readLE32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint32_t readBE32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | static_cast<uint32_t>(p[3]);
}

uint16_t readBE16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

// Straight RGBA to premultiplied, rounded to the nearest value.
void premultiply(std::vector<uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned alpha = rgba[i + 3];
        if (alpha == 255) continue;
        for (std::size_t c = 0; c < 3; ++c) {
            rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * alpha + 127) / 255);
        }
    }
}

// --- PNG ---

struct PngSource {
    const uint8_t* data;
    std::size_t size;
    std::size_t offset;
    const std::string* name;  // null: refusals are not logged
};

void pngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > source->size - source->offset) png_error(png, "file ends early");
    std::memcpy(out, source->data + source->offset, length);
    source->offset += length;
}

void pngError(png_structp png, png_const_charp message) {
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    if (source->name) log("[Image] %s: PNG refused: %s", source->name->c_str(), message);
    png_longjmp(png, 1);
}

// Warnings (an odd colour profile, an unknown chunk) leave a usable picture.
void pngWarning(png_structp, png_const_charp) {}

// Kept on the heap and reached through a pointer that does not change after setjmp, so that
// its contents are well defined when libpng jumps back on an error.
struct PngTarget {
    Decoded image;
    std::vector<png_bytep> rows;
};

// Reads a PNG into `out`; or, with `header` given, only the chunks before the pixels, for the
// size and whether the picture has alpha (an alpha channel or a transparency chunk), saying
// nothing of a refusal. `name` (null for the header) names the file in log lines.
bool readPNG(const uint8_t* data, std::size_t size, const std::string* name, Decoded* out,
             Image::Header* header) {
    PngSource source{data, size, 0, name};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, pngError, pngWarning);
    if (png == nullptr) {
        if (name) log("[Image] %s: PNG reader could not start", name->c_str());
        return false;
    }
    png_infop info = png_create_info_struct(png);
    const std::unique_ptr<PngTarget> target(new PngTarget);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        if (name) log("[Image] %s: PNG reader could not start", name->c_str());
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, pngRead);
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);

    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colorType = 0;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // Every layout comes out as 8-bit RGBA.
    const bool alpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || transparency;
    if (header) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (!sizeFits(width, height)) return false;
        header->width = static_cast<int>(width);
        header->height = static_cast<int>(height);
        header->premultipliedAlpha = alpha;
        return true;
    }
    if (!acceptableSize(width, height, *name, "PNG")) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (transparency) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_strip_16(png);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if (!alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    if (png_get_rowbytes(png, info) != stride) png_error(png, "unexpected row layout");

    Decoded& image = target->image;
    image.data.resize(stride * height);
    target->rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) target->rows[y] = image.data.data() + y * stride;
    png_read_image(png, target->rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);

    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.format = Image::PixelFormat::RGBA8888;
    image.premultiplied = alpha;
    if (alpha) premultiply(image.data);
    *out = std::move(image);
    return true;
}

bool decodePNG(const uint8_t* data, std::size_t size, const std::string& name, Decoded& out) {
    return readPNG(data, size, &name, &out, nullptr);
}

bool headerOfPNG(const uint8_t* data, std::size_t size, Image::Header& out) {
    return readPNG(data, size, nullptr, nullptr, &out);
}

// --- JPEG ---

struct JpegErrors {
    jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it is a pointer to this
    std::jmp_buf jump;
    const std::string* name;  // null: refusals are not logged
    bool corrupt;             // a warning that the pixels are missing or wrong came
    char reason[JMSG_LENGTH_MAX];
};

void jpegErrorExit(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    if (errors->name) {
        char message[JMSG_LENGTH_MAX];
        (*info->err->format_message)(info, message);
        log("[Image] %s: JPEG refused: %s", errors->name->c_str(), message);
    }
    std::longjmp(errors->jump, 1);
}

// Whether a libjpeg warning means that pixels are missing or wrong. libjpeg reports a file
// that stops inside the picture (one whose frame header claims more than its data holds) and
// entropy data it cannot follow only as warnings, and fills the rest with grey. Warnings about
// what the pixels do not depend on (an unknown JFIF revision or colour transform code, an ICC
// marker, which is not read) are let pass.
bool meansCorruptPixels(int code) {
    switch (code) {
        case JWRN_JPEG_EOF:
        case JWRN_HIT_MARKER:
        case JWRN_HUFF_BAD_CODE:
        case JWRN_ARITH_BAD_CODE:
        case JWRN_MUST_RESYNC:
        case JWRN_EXTRANEOUS_DATA:
        case JWRN_BOGUS_PROGRESSION:
            return true;
        default:
            return false;
    }
}

// The first warning of corrupt pixels is remembered, with libjpeg's words, so that the file
// is refused.
void jpegEmitMessage(j_common_ptr info, int level) {
    if (level >= 0) return;
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    info->err->num_warnings++;
    if (errors->corrupt || !meansCorruptPixels(info->err->msg_code)) return;
    errors->corrupt = true;
    (*info->err->format_message)(info, errors->reason);
}

// The reader's errors routed to `errors` (logged under `name` unless it is null).
void startErrors(jpeg_decompress_struct& info, JpegErrors& errors, const std::string* name) {
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegErrorExit;
    errors.manager.emit_message = jpegEmitMessage;
    errors.name = name;
    errors.corrupt = false;
    errors.reason[0] = '\0';
}

// Reads a JPEG into `out`; or, with `header` given, only the markers before the pixels,
// saying nothing of a refusal. Only the colour spaces libjpeg turns into RGBA pass the header;
// a picture in another (CMYK) is left to the decoder, which refuses it with its reason.
// `name` (null for the header) names the file in log lines.
bool readJPEG(const uint8_t* data, std::size_t size, const std::string* name, Decoded* out,
              Image::Header* header) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    startErrors(info, errors, name);
    const std::unique_ptr<Decoded> image(new Decoded);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (header) {
        const bool convertible = info.jpeg_color_space == JCS_GRAYSCALE ||
                                 info.jpeg_color_space == JCS_YCbCr ||
                                 info.jpeg_color_space == JCS_RGB;
        const JDIMENSION width = info.image_width;
        const JDIMENSION height = info.image_height;
        jpeg_destroy_decompress(&info);
        if (!convertible || !sizeFits(width, height)) return false;
        header->width = static_cast<int>(width);
        header->height = static_cast<int>(height);
        header->premultipliedAlpha = false;
        return true;
    }
    if (!acceptableSize(info.image_width, info.image_height, *name, "JPEG")) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    if (info.output_components != 4) ERREXIT(&info, JERR_CONVERSION_NOTIMPL);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
    image->data.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height && !errors.corrupt) {
        JSAMPROW row = image->data.data() + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    if (!errors.corrupt) jpeg_finish_decompress(&info);
    if (errors.corrupt) {
        log("[Image] %s: JPEG refused: its data do not make the %ux%u picture it claims (%s)",
            name->c_str(), info.output_width, info.output_height, errors.reason);
        jpeg_destroy_decompress(&info);
        return false;
    }
    image->width = static_cast<int>(info.output_width);
    image->height = static_cast<int>(info.output_height);
    jpeg_destroy_decompress(&info);
    image->format = Image::PixelFormat::RGBA8888;
    image->premultiplied = false;
    *out = std::move(*image);
    return true;
}

bool decodeJPEG(const uint8_t* data, std::size_t size, const std::string& name, Decoded& out) {
    return readJPEG(data, size, &name, &out, nullptr);
}

bool headerOfJPEG(const uint8_t* data, std::size_t size, Image::Header& out) {
    return readJPEG(data, size, nullptr, nullptr, &out);
}

// --- WebP ---

bool decodeWebP(const uint8_t* data, std::size_t size, const std::string& name, Decoded& out) {
    WebPBitstreamFeatures features;
    VP8StatusCode status = WebPGetFeatures(data, size, &features);
    if (status != VP8_STATUS_OK) {
        log("[Image] %s: WebP refused: unreadable header (status %d)", name.c_str(),
            static_cast<int>(status));
        return false;
    }
    if (features.has_animation) {
        log("[Image] %s: WebP refused: animated pictures are not taken", name.c_str());
        return false;
    }
    if (features.width < 0 || features.height < 0 ||
        !acceptableSize(static_cast<uint64_t>(features.width),
                        static_cast<uint64_t>(features.height), name, "WebP")) {
        return false;
    }
    Decoded image;
    const std::size_t stride = static_cast<std::size_t>(features.width) * 4;
    image.data.resize(stride * static_cast<std::size_t>(features.height));
    if (WebPDecodeRGBAInto(data, size, image.data.data(), image.data.size(),
                           static_cast<int>(stride)) == nullptr) {
        log("[Image] %s: WebP refused: the picture data is truncated or corrupt", name.c_str());
        return false;
    }
    image.width = features.width;
    image.height = features.height;
    image.format = Image::PixelFormat::RGBA8888;
    image.premultiplied = features.has_alpha != 0;
    if (image.premultiplied) premultiply(image.data);
    out = std::move(image);
    return true;
}

bool headerOfWebP(const uint8_t* data, std::size_t size, Image::Header& out) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(data, size, &features) != VP8_STATUS_OK || features.has_animation ||
        features.width < 0 || features.height < 0 ||
        !sizeFits(static_cast<uint64_t>(features.width), static_cast<uint64_t>(features.height))) {
        return false;
    }
    out.width = features.width;
    out.height = features.height;
    out.premultipliedAlpha = features.has_alpha != 0;
    return true;
}

// --- PVR ---

// Version 2: a 52-byte little-endian header (header length, height, width, mipmap count,
// flags whose low byte is the pixel layout, data length, bits a pixel, four channel masks,
// the tag "PVR!", surface count), then the top level's rows and the smaller levels.
constexpr std::size_t kPVR2HeaderSize = 52;
constexpr std::size_t kPVR2TagOffset = 44;
// Version 3: the word 'P','V','R',3, flags, a 64-bit pixel layout, colour space, channel type,
// height, width, depth, surface count, face count, mipmap count, metadata length (52 bytes in
// all), then the metadata and the pixels, top level first.
constexpr std::size_t kPVR3HeaderSize = 52;
constexpr uint32_t kPVR3FlagPremultiplied = 0x02;

struct PVRLayout {
    uint32_t version2Code;    // low byte of a version 2 header's flags
    char version3Name[5];     // version 3 channel names, first channel first
    uint8_t version3Bits[4];  // bits of each version 3 channel
    Image::PixelFormat format;
};

// The layouts kept as they are. 16-bit pixels are little-endian words with the first named
// channel in the top bits, as GL reads them.
constexpr PVRLayout kPVRLayouts[] = {
    {0x12, "rgba", {8, 8, 8, 8}, Image::PixelFormat::RGBA8888},
    {0x15, "rgb", {8, 8, 8, 0}, Image::PixelFormat::RGB888},
    {0x13, "rgb", {5, 6, 5, 0}, Image::PixelFormat::RGB565},
    {0x10, "rgba", {4, 4, 4, 4}, Image::PixelFormat::RGBA4444},
    {0x11, "rgba", {5, 5, 5, 1}, Image::PixelFormat::RGB5A1},
    {0x1B, "a", {8, 0, 0, 0}, Image::PixelFormat::A8},
    {0x16, "l", {8, 0, 0, 0}, Image::PixelFormat::I8},
    {0x17, "la", {8, 8, 0, 0}, Image::PixelFormat::AI88},
};

bool isPVR2(const uint8_t* data, std::size_t size) {
    return size >= kPVR2HeaderSize && std::memcmp(data + kPVR2TagOffset, "PVR!", 4) == 0;
}

bool isPVR3(const uint8_t* data, std::size_t size) {
    return size >= 4 && std::memcmp(data, "PVR\x03", 4) == 0;
}

// Copies the top level out of `pixels` (`available` bytes) once its size is known to fit.
bool takeTopLevel(const uint8_t* pixels, std::size_t available, uint32_t width, uint32_t height,
                  Image::PixelFormat format, bool premultiplied, const std::string& name,
                  Decoded& out) {
    if (!acceptableSize(width, height, name, "PVR")) return false;
    const std::size_t needed = static_cast<std::size_t>(width) * height *
                               static_cast<std::size_t>(Image::bytesPerPixel(format));
    if (available < needed) {
        log("[Image] %s: PVR refused: %ux%u pixels need %zu bytes, the file holds %zu",
            name.c_str(), width, height, needed, available);
        return false;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.format = format;
    out.premultiplied = premultiplied;
    out.data.assign(pixels, pixels + needed);
    return true;
}

bool decodePVR2(const uint8_t* data, std::size_t size, const std::string& name, Decoded& out) {
    const uint32_t headerLength = readLE32(data);
    if (headerLength != kPVR2HeaderSize) {
        log("[Image] %s: PVR refused: header length %u instead of 52", name.c_str(), headerLength);
        return false;
    }
    const uint32_t code = readLE32(data + 16) & 0xFF;
    for (const PVRLayout& layout : kPVRLayouts) {
        if (layout.version2Code != code) continue;
        return takeTopLevel(data + kPVR2HeaderSize, size - kPVR2HeaderSize, readLE32(data + 8),
                            readLE32(data + 4), layout.format,
                            Image::getPVRImagesHavePremultipliedAlpha(), name, out);
    }
    log("[Image] %s: PVR refused: pixel layout 0x%02x is not an uncompressed one the engine "
        "takes",
        name.c_str(), code);
    return false;
}

bool decodePVR3(const uint8_t* data, std::size_t size, const std::string& name, Decoded& out) {
    if (size < kPVR3HeaderSize) {
        log("[Image] %s: PVR refused: %zu bytes are too short for a header", name.c_str(), size);
        return false;
    }
    const uint32_t flags = readLE32(data + 4);
    const uint8_t* layoutBytes = data + 8;  // four channel names, then four bit counts
    const uint32_t height = readLE32(data + 24);
    const uint32_t width = readLE32(data + 28);
    const uint32_t metadataLength = readLE32(data + 48);
    if (metadataLength > size - kPVR3HeaderSize) {
        log("[Image] %s: PVR refused: metadata of %u bytes runs past the end of the file",
            name.c_str(), metadataLength);
        return false;
    }
    const std::size_t offset = kPVR3HeaderSize + metadataLength;
    for (const PVRLayout& layout : kPVRLayouts) {
        uint8_t names[4] = {0, 0, 0, 0};
        std::memcpy(names, layout.version3Name, std::strlen(layout.version3Name));
        if (std::memcmp(layoutBytes, names, 4) != 0 ||
            std::memcmp(layoutBytes + 4, layout.version3Bits, 4) != 0) {
            continue;
        }
        const bool premultiplied =
            (flags & kPVR3FlagPremultiplied) != 0 || Image::getPVRImagesHavePremultipliedAlpha();
        return takeTopLevel(data + offset, size - offset, width, height, layout.format,
                            premultiplied, name, out);
    }
    if (readLE32(layoutBytes + 4) == 0) {
        log("[Image] %s: PVR refused: compressed pixel layout %u is not taken", name.c_str(),
            readLE32(layoutBytes));
    } else {
        log("[Image] %s: PVR refused: pixel layout %02x%02x%02x%02x/%u.%u.%u.%u is not one the "
            "engine takes",
            name.c_str(), layoutBytes[0], layoutBytes[1], layoutBytes[2], layoutBytes[3],
            layoutBytes[4], layoutBytes[5], layoutBytes[6], layoutBytes[7]);
    }
    return false;
}

bool decodePVR(const uint8_t* data, std::size_t size, const std::string& name, Decoded& out) {
    if (isPVR3(data, size)) return decodePVR3(data, size, name, out);
    if (isPVR2(data, size)) return decodePVR2(data, size, name, out);
    return false;
}

// --- .pvr.ccz ---

// The 16-byte header of the texture tools' zlib wrapper, big-endian: the magic "CCZ!", a
// 16-bit compression type (0 is zlib), a 16-bit format version (up to 2), 32 reserved bits and
// the 32-bit length of the unpacked file. A zlib stream follows.
constexpr std::size_t kCCZHeaderSize = 16;
constexpr uint16_t kCCZCompressionZlib = 0;
constexpr uint16_t kCCZMaxVersion = 2;

bool isCCZ(const uint8_t* data, std::size_t size) {
    return size >= 4 && std::memcmp(data, "CCZ!", 4) == 0;
}

// Inflates exactly `length` bytes: the stream must end there, neither sooner nor later. The
// buffer grows with what the stream really yields, so a header that claims a huge length
// costs nothing unless the stream backs it; one byte of room past the length shows a stream
// that goes on longer than promised.
bool inflateExactly(const uint8_t* data, std::size_t size, uint32_t length, const std::string& name,
                    std::vector<uint8_t>& out) {
    if (size > std::numeric_limits<uInt>::max()) {
        log("[Image] %s: .pvr.ccz refused: %zu bytes are too many", name.c_str(), size);
        return false;
    }
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (inflateInit(&stream) != Z_OK) {
        log("[Image] %s: .pvr.ccz refused: zlib could not start", name.c_str());
        return false;
    }
    const std::size_t limit = static_cast<std::size_t>(length) + 1;
    out.assign(std::min(limit, std::max<std::size_t>(size * 4, 4096)), 0);
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    std::size_t produced = 0;
    int result = Z_OK;
    while (result == Z_OK) {
        if (produced == out.size()) {
            if (out.size() == limit) break;
            out.resize(std::min(limit, out.size() * 2));
        }
        stream.next_out = out.data() + produced;
        stream.avail_out = static_cast<uInt>(out.size() - produced);
        result = inflate(&stream, Z_NO_FLUSH);
        produced = out.size() - stream.avail_out;
    }
    const char* zlibMessage = stream.msg;
    inflateEnd(&stream);
    if (produced > length) {
        log("[Image] %s: .pvr.ccz refused: the stream holds more than the %u bytes the header "
            "promises",
            name.c_str(), length);
    } else if (result == Z_STREAM_END && produced < length) {
        log("[Image] %s: .pvr.ccz refused: the header promises %u bytes, the stream holds %zu",
            name.c_str(), length, produced);
    } else if (result == Z_STREAM_END) {
        out.resize(produced);
        return true;
    } else if (result == Z_BUF_ERROR) {
        log("[Image] %s: .pvr.ccz refused: the stream ends early after %zu of %u bytes",
            name.c_str(), produced, length);
    } else {
        log("[Image] %s: .pvr.ccz refused: corrupt zlib stream (%s)", name.c_str(),
            zlibMessage != nullptr ? zlibMessage : "no detail");
    }
    return false;
}

bool decodeCCZ(const uint8_t* data, std::size_t size, const std::string& name, Decoded& out) {
    if (size < kCCZHeaderSize) {
        log("[Image] %s: .pvr.ccz refused: %zu bytes are too short for a header", name.c_str(),
            size);
        return false;
    }
    const uint16_t compression = readBE16(data + 4);
    const uint16_t version = readBE16(data + 6);
    const uint32_t length = readBE32(data + 12);
    if (compression != kCCZCompressionZlib) {
        log("[Image] %s: .pvr.ccz refused: compression type %u is not zlib", name.c_str(),
            compression);
        return false;
    }
    if (version > kCCZMaxVersion) {
        log("[Image] %s: .pvr.ccz refused: format version %u is newer than %u", name.c_str(),
            version, kCCZMaxVersion);
        return false;
    }
    if (length == 0 || length > kMaxCCZLength) {
        log("[Image] %s: .pvr.ccz refused: unpacked length %u out of range", name.c_str(), length);
        return false;
    }
    std::vector<uint8_t> inner;
    if (!inflateExactly(data + kCCZHeaderSize, size - kCCZHeaderSize, length, name, inner)) {
        return false;
    }
    if (!isPVR3(inner.data(), inner.size()) && !isPVR2(inner.data(), inner.size())) {
        log("[Image] %s: .pvr.ccz refused: the unpacked file is not a PVR", name.c_str());
        return false;
    }
    return decodePVR(inner.data(), inner.size(), name, out);
}

bool isPNG(const uint8_t* data, std::size_t size) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return size >= 8 && std::memcmp(data, kSignature, 8) == 0;
}

bool isJPEG(const uint8_t* data, std::size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

bool isWebP(const uint8_t* data, std::size_t size) {
    return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0;
}

}  // namespace

bool Image::initWithImageFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!FileUtils::getInstance()->getFileData(path, bytes)) {
        log("[Image::initWithImageFile] %s cannot be read", path.c_str());
        return false;
    }
    return initWithImageData(bytes.data(), bytes.size(), path);
}

bool Image::readHeader(const uint8_t* data, std::size_t size, Header& header) {
    if (data == nullptr) return false;
    if (isPNG(data, size)) return headerOfPNG(data, size, header);
    if (isJPEG(data, size)) return headerOfJPEG(data, size, header);
    if (isWebP(data, size)) return headerOfWebP(data, size, header);
    return false;
}

bool Image::initWithImageData(const uint8_t* data, std::size_t size, const std::string& name) {
    if (data == nullptr || size == 0) {
        log("[Image] %s: no bytes to decode", name.c_str());
        return false;
    }
    Decoded decoded;
    bool ok = false;
    if (isPNG(data, size)) {
        ok = decodePNG(data, size, name, decoded);
    } else if (isJPEG(data, size)) {
        ok = decodeJPEG(data, size, name, decoded);
    } else if (isWebP(data, size)) {
        ok = decodeWebP(data, size, name, decoded);
    } else if (isCCZ(data, size)) {
        ok = decodeCCZ(data, size, name, decoded);
    } else if (isPVR3(data, size) || isPVR2(data, size)) {
        ok = decodePVR(data, size, name, decoded);
    } else {
        log("[Image] %s: not a PNG, JPEG, WebP, PVR or .pvr.ccz file (%zu bytes)", name.c_str(),
            size);
    }
    if (!ok) return false;
    width_ = decoded.width;
    height_ = decoded.height;
    format_ = decoded.format;
    premultipliedAlpha_ = decoded.premultiplied;
    data_ = std::move(decoded.data);
    return true;
}

}  // namespace engine
