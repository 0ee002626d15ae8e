// Image::saveToPNG: the image as an 8-bit RGBA PNG file, written with libpng.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/image.h"

namespace engine {

namespace {

// libpng must not get control back from its error handler, so this jumps to the setjmp point in
// writeRows, which then returns false to saveToPNG.
void pngError(png_structp png, png_const_charp message) {
    log("[Image::saveToPNG] libpng: %s", message);
    std::longjmp(png_jmpbuf(png), 1);
}

// Returning normally lets libpng carry on with the write after a warning.
void pngWarning(png_structp, png_const_charp message) {
    log("[Image::saveToPNG] libpng warning: %s", message);
}

// Everything libpng touches after its setjmp point lives here, so that its longjmp skips
// no destructor.
struct PngWrite {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
};

// The setjmp has to come before the libpng calls below it, because pngError jumps back to it:
// setjmp then appears to return 1 and the function answers false. The order of the calls is fixed
// as well: header settings, then the info chunks, then the rows, then the end of the file.
bool writeRows(PngWrite& write, png_bytepp rows, int width, int height) {
    if (setjmp(png_jmpbuf(write.png))) return false;
    png_init_io(write.png, write.file);
    png_set_IHDR(write.png, write.info, static_cast<png_uint_32>(width),
                 static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(write.png, write.info);
    png_write_image(write.png, rows);
    png_write_end(write.png, write.info);
    return true;
}

}  // namespace

bool Image::saveToPNG(const std::string& path) const {
    // Four bytes a pixel, so a 2 × 3 image must hold exactly 24 bytes; otherwise the row pointers
    // built below could reach past the data. Casting the width first keeps the product in size_t
    // instead of int.
    if (format_ != PixelFormat::RGBA8888 || width_ <= 0 || height_ <= 0 ||
        data_.size() != static_cast<std::size_t>(width_) * height_ * 4) {
        log("[Image::saveToPNG] %s: only a whole RGBA8888 image can be written", path.c_str());
        return false;
    }
    PngWrite write;
    write.file = std::fopen(path.c_str(), "wb");
    if (!write.file) {
        log("[Image::saveToPNG] %s: cannot open for writing", path.c_str());
        return false;
    }
    write.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    // The info pointer stays null when either struct could not be made, and that alone makes
    // `written` false further down.
    if (write.png) write.info = png_create_info_struct(write.png);
    // PNG keeps plain colours: premultiplied ones are divided by their alpha again.
    std::vector<uint8_t> plain;
    const std::vector<uint8_t>* pixels = &data_;
    if (premultipliedAlpha_) {
        plain = data_;
        for (std::size_t i = 0; i + 3 < plain.size(); i += 4) {
            // Adding alpha / 2 rounds to nearest: colour 64 at alpha 128 gives (16320 + 64) / 128
            // = 128. A colour larger than its alpha would pass 255 and is cut there, and alpha 0
            // gives 0 instead of a division by zero.
            unsigned int alpha = plain[i + 3];
            for (std::size_t c = 0; c < 3; ++c) {
                plain[i + c] = alpha ? static_cast<uint8_t>(std::min(
                                           255u, (plain[i + c] * 255u + alpha / 2) / alpha))
                                     : 0;
            }
        }
        pixels = &plain;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        // Rows point into the pixel buffer without copying it, so that buffer must outlive
        // writeRows. The const_cast is there for libpng's parameter type; writing only reads the
        // rows.
        rows[y] = const_cast<png_bytep>(&(*pixels)[static_cast<std::size_t>(y) * width_ * 4]);
    }
    bool written = write.info && writeRows(write, rows.data(), width_, height_);
    png_destroy_write_struct(write.png ? &write.png : nullptr, write.info ? &write.info : nullptr);
    // Closing flushes what stdio still buffers, so a full disk may show up only here. A failed
    // close therefore counts as a failed write, and the partial file is removed.
    bool closed = std::fclose(write.file) == 0;
    if (!written || !closed) {
        log("[Image::saveToPNG] %s: writing failed", path.c_str());
        std::remove(path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
