// Decoding checked against files written by independent encoders (Pillow for PNG, JPEG and
// WebP; tests/engine/data/make_images.py for PVR and .pvr.ccz), and the refusals of broken
// files.
#include "engine/render/image.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using engine::Image;
using PixelFormat = engine::Image::PixelFormat;
using Bytes = std::vector<uint8_t>;

std::string fixture(const std::string& name) {
    return std::string(KESRA_TEST_DATA_DIR) + "/images/" + name;
}

// A file that cannot be opened gives an empty vector and no failure here, so a missing fixture
// shows up later, in the test that uses the bytes.
Bytes readFixture(const std::string& name) {
    std::ifstream in(fixture(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The RGBA bytes of pixel (x, y), top row first.
Bytes pixel(const Image& image, int x, int y) {
    // The offset assumes four bytes a pixel, so this suits RGBA8888 images alone. In a picture 16
    // wide, pixel (12, 4) starts at (4 * 16 + 12) * 4 = 304.
    const auto begin = image.getData().begin() + (y * image.getWidth() + x) * 4;
    return Bytes(begin, begin + 4);
}

// Compares component by component, for lossy formats whose exact bytes depend on the decoder. The
// size check comes first because the loop indexes both vectors by the length of the first; when it
// fails, it leaves this helper but not the calling test.
void expectNear(const Bytes& actual, const Bytes& expected, int tolerance) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // Both bytes are promoted to int before the subtraction, so 250 against 255 gives -5 and
        // then 5 instead of wrapping round.
        EXPECT_LE(std::abs(actual[i] - expected[i]), tolerance)
            << "component " << i << ": " << int(actual[i]) << " against " << int(expected[i]);
    }
}

// Restores the process-wide PVR switch that some tests turn.
class ImageDecoding : public ::testing::Test {
protected:
    // Runs after a failed ASSERT as well, so a test that stops halfway does not pass the turned
    // switch on to the next one.
    void TearDown() override { Image::setPVRImagesHavePremultipliedAlpha(false); }
};

TEST_F(ImageDecoding, PngWithAlphaComesOutPremultipliedRgba) {
    Image image;
    ASSERT_TRUE(image.initWithImageFile(fixture("rgba.png")));
    EXPECT_EQ(image.getWidth(), 3);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_EQ(image.getPixelFormat(), PixelFormat::RGBA8888);
    // With alpha 64, 10 becomes 2.51, 20 becomes 5.02 and 30 becomes 7.53, hence 3, 5, 8.
    // Truncation would give 2, 5, 7, so these bytes pin the rounding as well as the
    // multiplication.
    EXPECT_TRUE(image.hasPremultipliedAlpha());
    // Straight (0,255,0,128) and (10,20,30,64) times their alpha, rounded.
    EXPECT_EQ(image.getData(), (Bytes{255, 0,   0,   255, 0, 128, 0, 128, 0,   0,   0,  0,  //
                                      255, 255, 255, 255, 3, 5,   8, 64,  200, 100, 50, 255}));
}

TEST_F(ImageDecoding, PngLayoutsWithoutAnAlphaChannelAreExpandedToRgba) {
    Image rgb;
    ASSERT_TRUE(rgb.initWithImageFile(fixture("rgb.png")));
    EXPECT_FALSE(rgb.hasPremultipliedAlpha());
    // Four pixels of three bytes become 16 bytes, each pixel gaining an alpha of 255. The test of
    // broken files starts from this same picture and relies on its 2 x 2 size.
    EXPECT_EQ(rgb.getData(),
              (Bytes{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 128, 64, 32, 255}));

    // A palette entry made transparent by a tRNS chunk.
    Image palette;
    ASSERT_TRUE(palette.initWithImageFile(fixture("palette.png")));
    EXPECT_TRUE(palette.hasPremultipliedAlpha());
    EXPECT_EQ(palette.getData(), (Bytes{255, 0, 0, 255, 0, 0, 0, 0}));

    Image grey;
    ASSERT_TRUE(grey.initWithImageFile(fixture("grey16.png")));
    // Each 16-bit grey sample is reduced to 8 bits and repeated in red, green and blue, so two
    // samples become eight bytes.
    EXPECT_EQ(grey.getData(), (Bytes{0, 0, 0, 255, 255, 255, 255, 255}));
}

TEST_F(ImageDecoding, JpegDecodesWithinTheLossOfItsCompression) {
    Image image;
    ASSERT_TRUE(image.initWithImageFile(fixture("halves.jpg")));
    EXPECT_EQ(image.getWidth(), 16);
    EXPECT_EQ(image.getHeight(), 8);
    EXPECT_EQ(image.getPixelFormat(), PixelFormat::RGBA8888);
    EXPECT_FALSE(image.hasPremultipliedAlpha());
    // The samples at columns 3 and 12 lie well inside the red and the blue half. Next to the
    // border between columns 7 and 8, lossy compression may mix the two colours beyond the
    // tolerance.
    expectNear(pixel(image, 3, 4), {255, 0, 0, 255}, 8);
    expectNear(pixel(image, 12, 4), {0, 0, 255, 255}, 8);

    Image grey;
    ASSERT_TRUE(grey.initWithImageFile(fixture("grey.jpg")));
    expectNear(pixel(grey, 5, 5), {128, 128, 128, 255}, 3);
}

TEST_F(ImageDecoding, WebpLosslessIsExactAndLossyIsClose) {
    Image lossless;
    ASSERT_TRUE(lossless.initWithImageFile(fixture("rgba.webp")));
    EXPECT_TRUE(lossless.hasPremultipliedAlpha());
    EXPECT_EQ(lossless.getData(), (Bytes{255, 0,   0,   255, 0, 128, 0, 128, 0,   0,   0,  0,  //
                                         255, 255, 255, 255, 3, 5,   8, 64,  200, 100, 50, 255}));

    Image lossy;
    ASSERT_TRUE(lossy.initWithImageFile(fixture("halves.webp")));
    EXPECT_EQ(lossy.getWidth(), 16);
    EXPECT_FALSE(lossy.hasPremultipliedAlpha());
    // The same two points as in the JPEG test, with a wider tolerance of 12 for this encoder's
    // loss.
    expectNear(pixel(lossy, 3, 4), {255, 0, 0, 255}, 12);
    expectNear(pixel(lossy, 12, 4), {0, 0, 255, 255}, 12);
}

TEST_F(ImageDecoding, TheKindIsToldByTheContentsNotTheName) {
    const Bytes png = readFixture("rgba.png");
    Image image;
    ASSERT_TRUE(image.initWithImageData(png.data(), png.size(), "picture.jpg"));
    EXPECT_EQ(image.getWidth(), 3);
    const Bytes jpeg = readFixture("halves.jpg");
    // The same image object is loaded a second time, so the width going from 3 to 16 also shows
    // that a successful load replaces the earlier picture.
    ASSERT_TRUE(image.initWithImageData(jpeg.data(), jpeg.size(), "picture.pvr.ccz"));
    EXPECT_EQ(image.getWidth(), 16);
}

// The 2 x 2 pictures of make_images.py, in each uncompressed layout, kept byte for byte.
struct PVRCase {
    // The middle part of the fixture's file name: "rgb565" is looked up as v2_rgb565.pvr and
    // v3_rgb565.pvr.
    const char* layout;
    PixelFormat format;
    // Formats of 16 bits a pixel are listed low byte first: 0x00, 0xF8 is the value 0xF800, which
    // is full red in RGB565.
    Bytes pixels;
};

const std::vector<PVRCase>& pvrCases() {
    // Built on the first call and shared by reference afterwards. The rgba8888 entry has to stay
    // first, because other tests take pvrCases()[0] as the expected pixels of their own fixtures.
    static const std::vector<PVRCase> cases = {
        {"rgba8888",
         PixelFormat::RGBA8888,
         {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 64}},
        {"rgb888", PixelFormat::RGB888, {255, 0, 0, 0, 255, 0, 0, 0, 255, 128, 64, 32}},
        {"rgb565", PixelFormat::RGB565, {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0x10, 0x84}},
        {"rgba4444", PixelFormat::RGBA4444, {0x0F, 0xF0, 0x08, 0x0F, 0xF0, 0x00, 0x34, 0x12}},
        {"rgba5551", PixelFormat::RGB5A1, {0x01, 0xF8, 0xC0, 0x07, 0x3F, 0x00, 0x11, 0x42}},
        {"a8", PixelFormat::A8, {0, 85, 170, 255}},
        {"l8", PixelFormat::I8, {255, 170, 85, 0}},
        {"la88", PixelFormat::AI88, {0, 255, 85, 170, 170, 85, 255, 0}},
    };
    return cases;
}

TEST_F(ImageDecoding, PvrVersionTwoAndThreeKeepEachUncompressedLayoutAsItIs) {
    for (const char* version : {"v2_", "v3_"}) {
        for (const PVRCase& c : pvrCases()) {
            const std::string name = std::string(version) + c.layout + ".pvr";
            // Adds the file name to a failure message, since the same assertions run for sixteen
            // files.
            SCOPED_TRACE(name);
            Image image;
            ASSERT_TRUE(image.initWithImageFile(fixture(name)));
            EXPECT_EQ(image.getWidth(), 2);
            EXPECT_EQ(image.getHeight(), 2);
            EXPECT_EQ(image.getPixelFormat(), c.format);
            EXPECT_EQ(image.getData(), c.pixels);
        }
    }
}

TEST_F(ImageDecoding, PvrKeepsOnlyTheTopMipmapLevelAndSkipsVersionThreeMetadata) {
    Image mipmaps;
    ASSERT_TRUE(mipmaps.initWithImageFile(fixture("v2_mipmaps.pvr")));
    // Comparing the whole vector also catches a decoder that appends the smaller levels after the
    // 16 bytes of the top one.
    EXPECT_EQ(mipmaps.getData(), pvrCases()[0].pixels);

    Image withMetadata;
    ASSERT_TRUE(withMetadata.initWithImageFile(fixture("v3_premultiplied.pvr")));
    // If the metadata block were taken for pixels, the data would be shifted and this comparison
    // would fail.
    EXPECT_EQ(withMetadata.getData(), pvrCases()[0].pixels);
}

TEST_F(ImageDecoding, ThePremultipliedSwitchDecidesForPvrUnlessAVersionThreeFlagSaysSo) {
    Image v2;
    Image v3;
    Image flagged;
    ASSERT_TRUE(v2.initWithImageFile(fixture("v2_rgba8888.pvr")));
    ASSERT_TRUE(v3.initWithImageFile(fixture("v3_rgba8888.pvr")));
    // Loaded while the switch is off, so a true result for this file can come only from the flag
    // in the file itself.
    ASSERT_TRUE(flagged.initWithImageFile(fixture("v3_premultiplied.pvr")));
    EXPECT_FALSE(v2.hasPremultipliedAlpha());
    EXPECT_FALSE(v3.hasPremultipliedAlpha());
    EXPECT_TRUE(flagged.hasPremultipliedAlpha());

    Image::setPVRImagesHavePremultipliedAlpha(true);
    // Both files are decoded again, because the test is about what a load does while the switch is
    // on.
    ASSERT_TRUE(v2.initWithImageFile(fixture("v2_rgba8888.pvr")));
    ASSERT_TRUE(v3.initWithImageFile(fixture("v3_rgba8888.pvr")));
    EXPECT_TRUE(v2.hasPremultipliedAlpha());
    EXPECT_TRUE(v3.hasPremultipliedAlpha());
    // The switch says how the pixels are stored; they are not changed.
    EXPECT_EQ(v2.getData(), pvrCases()[0].pixels);

    // The switch does not apply to PNG.
    Image png;
    ASSERT_TRUE(png.initWithImageFile(fixture("rgb.png")));
    EXPECT_FALSE(png.hasPremultipliedAlpha());
}

TEST_F(ImageDecoding, PvrCczUnpacksToTheSamePictureAsThePlainFile) {
    for (const char* name : {"v2_rgba8888.pvr", "v3_rgb565.pvr"}) {
        SCOPED_TRACE(name);
        Image plain;
        Image packed;
        ASSERT_TRUE(plain.initWithImageFile(fixture(name)));
        ASSERT_TRUE(packed.initWithImageFile(fixture(std::string(name) + ".ccz")));
        EXPECT_EQ(packed.getPixelFormat(), plain.getPixelFormat());
        EXPECT_EQ(packed.getWidth(), plain.getWidth());
        EXPECT_EQ(packed.getData(), plain.getData());
    }
}

// --- Broken files ---

void putBE32(Bytes& bytes, std::size_t at, uint32_t value) {
    // Most significant byte first, the order of PNG and CCZ fields: 0x01020304 is stored as 01 02
    // 03 04. The four bytes from `at` must already exist, as the vector is not grown.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

void putLE32(Bytes& bytes, std::size_t at, uint32_t value) {
    // Least significant byte first, as in the PVR fixtures: 100000 is 0x000186A0 and is stored as
    // A0 86 01 00. The same precondition on the length applies.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Works on its own copy, so the caller's fixture can be cut again for another case. A size beyond
// the end would pad with zeros instead of cutting.
Bytes cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// A PNG whose header chunk claims other dimensions, with its checksum mended so that only the
// size is wrong.
Bytes pngWithSize(uint32_t width, uint32_t height) {
    Bytes png = readFixture("rgba.png");
    putBE32(png, 16, width);
    putBE32(png, 20, height);
    // The checksum covers the chunk's type and data but not its length: 4 bytes of type from
    // offset 12 and 13 of data make 17, and the checksum follows at 12 + 17 = 29. Left unmended,
    // it would get the file refused for the wrong reason.
    putBE32(png, 29, static_cast<uint32_t>(crc32(0, png.data() + 12, 17)));
    return png;
}

// A JPEG whose frame header (the SOF0 segment) claims other dimensions.
Bytes jpegWithSize(uint16_t width, uint16_t height) {
    Bytes jpeg = readFixture("halves.jpg");
    // The bound keeps the furthest write, at i + 8, inside the file.
    for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            // After the two marker bytes come two of segment length and one of sample precision,
            // so the dimensions start at i + 5. JPEG stores the height before the width, both high
            // byte first.
            jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<uint8_t>(height);
            jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<uint8_t>(width);
            break;
        }
    }
    return jpeg;
}

Bytes withByte(Bytes bytes, std::size_t at, uint8_t value) {
    bytes[at] = value;
    return bytes;
}

Bytes withLE32(Bytes bytes, std::size_t at, uint32_t value) {
    putLE32(bytes, at, value);
    return bytes;
}

Bytes withBE32(Bytes bytes, std::size_t at, uint32_t value) {
    putBE32(bytes, at, value);
    return bytes;
}

// Wraps any bytes in a well-formed CCZ container, so that a refusal has to come from what is
// inside. Bytes 4 and 5 hold the compression kind, 0 for zlib, bytes 6 and 7 the version, and
// bytes 12 to 15 the unpacked length.
Bytes ccz(const Bytes& inner) {
    Bytes packed(compressBound(inner.size()));
    // Goes in as the room available and comes back as the length actually written, which the
    // resize below needs to drop the unused tail.
    uLongf size = packed.size();
    compress(packed.data(), &size, inner.data(), inner.size());
    Bytes file = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    putBE32(file, 12, static_cast<uint32_t>(inner.size()));
    packed.resize(size);
    packed.insert(packed.begin(), file.begin(), file.end());
    return packed;
}

struct BrokenCase {
    // More than a label: it becomes part of the name expected in the log, and the header test
    // picks cases by its exact text and by its "pvr" or "ccz" prefix. Renaming a case means
    // updating that test too.
    const char* what;
    Bytes bytes;
};

std::vector<BrokenCase> brokenCases() {
    // The signature and header chunk take the first 33 bytes, so a cut at 30 falls inside the
    // header's checksum. For the claimed sizes, 8000 x 8000 needs 256,000,000 bytes of RGBA, which
    // fits in 32 bits, so a check for overflow alone would let it through.
    const Bytes png = readFixture("rgba.png");
    const Bytes jpeg = readFixture("halves.jpg");
    const Bytes webp = readFixture("halves.webp");
    const Bytes pvr2 = readFixture("v2_rgba8888.pvr");
    // The version 3 header is 52 bytes long, with the height at offset 24 and the metadata length
    // at 48. A length of 0xFFFFFFF0 plus 52 wraps to 36 in 32 bits, so the bounds check must not
    // rely on such a sum.
    const Bytes pvr3 = readFixture("v3_rgba8888.pvr");
    // The zlib stream starts at offset 16 with a two-byte header, so offset 18 is the first byte
    // of compressed data. Cutting 6 bytes from the end removes the four-byte checksum and two
    // bytes before it.
    const Bytes packed = readFixture("v2_rgba8888.pvr.ccz");
    // The true unpacked length, from which the cases below stray by a single byte in each
    // direction.
    const uint32_t innerLength = static_cast<uint32_t>(pvr2.size());
    return {
        {"no bytes", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"png signature only", cut(png, 8)},
        {"png cut in its header", cut(png, 30)},
        {"png cut in its pixels", cut(png, png.size() / 2 + 10)},
        {"png without its last byte", cut(png, png.size() - 1)},
        {"png with a corrupt pixel chunk", withByte(png, 45, png[45] ^ 0x55)},
        {"png of 100000 x 100000", pngWithSize(100000, 100000)},
        {"png of 8000 x 8000", pngWithSize(8000, 8000)},
        {"png of 0 x 2", pngWithSize(0, 2)},
        {"jpeg cut in its header", cut(jpeg, 100)},
        {"jpeg cut in its pixels", cut(jpeg, jpeg.size() - 20)},
        {"jpeg of 60000 x 60000", jpegWithSize(60000, 60000)},
        {"jpeg claiming 4096 x 4096 over 16 x 8 of data", readFixture("halves_claims_4096.jpg")},
        {"webp cut", cut(webp, webp.size() / 2)},
        {"webp header only", cut(webp, 12)},
        {"pvr2 missing its last byte", cut(pvr2, pvr2.size() - 1)},
        {"pvr2 of 100000 x 2", withLE32(pvr2, 8, 100000)},
        {"pvr2 of 0 x 2", withLE32(pvr2, 8, 0)},
        {"pvr2 with a wrong header length", withLE32(pvr2, 0, 44)},
        {"pvr2 in PVRTC", readFixture("v2_pvrtc4.pvr")},
        {"pvr2 in BGRA", readFixture("v2_bgra8888.pvr")},
        {"pvr3 header cut", cut(pvr3, 40)},
        {"pvr3 missing its last byte", cut(pvr3, pvr3.size() - 1)},
        {"pvr3 of 2 x 70000", withLE32(pvr3, 24, 70000)},
        {"pvr3 metadata past the end", withLE32(pvr3, 48, 0xFFFFFFF0u)},
        {"pvr3 in PVRTC", readFixture("v3_pvrtc4.pvr")},
        {"pvr3 in BGRA", readFixture("v3_bgra8888.pvr")},
        {"ccz header cut", cut(packed, 10)},
        {"ccz promising one byte more", withBE32(packed, 12, innerLength + 1)},
        {"ccz promising one byte less", withBE32(packed, 12, innerLength - 1)},
        {"ccz promising 4 GiB", withBE32(packed, 12, 0xFFFFFFFFu)},
        {"ccz promising nothing", withBE32(packed, 12, 0)},
        {"ccz stream cut", cut(packed, packed.size() - 6)},
        {"ccz stream corrupt", withByte(packed, 18, packed[18] ^ 0xFF)},
        {"ccz compressed by bzip2", withByte(packed, 5, 1)},
        {"ccz of a newer version", withByte(packed, 7, 3)},
        {"ccz holding a png", ccz(png)},
        {"ccz holding a truncated pvr", ccz(cut(pvr2, pvr2.size() - 4))},
    };
}

TEST_F(ImageDecoding, BrokenFilesAreRefusedWithALogLineNamingThemAndLeaveTheImageAsItWas) {
    for (const BrokenCase& c : brokenCases()) {
        SCOPED_TRACE(c.what);
        Image image;
        // Starting from a loaded 2 x 2 picture lets the last two checks notice a refusal that
        // clears or half overwrites the image.
        ASSERT_TRUE(image.initWithImageFile(fixture("rgb.png")));
        const std::string name = std::string("broken/") + c.what;
        testing::internal::CaptureStderr();
        // EXPECT rather than ASSERT, so that the capture begun above is ended even on failure;
        // GoogleTest allows one stderr capture at a time. For "no bytes" the size is 0 and the
        // pointer may be null.
        EXPECT_FALSE(image.initWithImageData(c.bytes.data(), c.bytes.size(), name));
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_NE(logged.find(name), std::string::npos) << logged;
        EXPECT_EQ(image.getWidth(), 2);
        EXPECT_EQ(image.getData().size(), 16u);
    }
}

// The header alone gives what the decoder gives: the size and whether the pixels come out
// premultiplied. PVR files are left to the decoder.
TEST_F(ImageDecoding, TheHeaderTellsTheSizeAndAlphaTheDecoderGives) {
    const struct {
        const char* file;
        // Whether readHeader is expected to succeed. For false the refusal itself is the check,
        // and the comparison with the decoder is skipped.
        bool read;
    } cases[] = {
        {"rgba.png", true},
        {"rgb.png", true},
        {"palette.png", true},
        {"grey16.png", true},
        {"halves.jpg", true},
        {"grey.jpg", true},
        {"rgba.webp", true},
        {"halves.webp", true},
        {"v2_rgba8888.pvr", false},
        {"v3_rgba8888.pvr", false},
        {"v2_rgba8888.pvr.ccz", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Bytes bytes = readFixture(c.file);
        Image::Header header;
        ASSERT_EQ(Image::readHeader(bytes.data(), bytes.size(), header), c.read);
        if (!c.read) continue;
        Image image;
        ASSERT_TRUE(image.initWithImageData(bytes.data(), bytes.size(), c.file));
        EXPECT_EQ(image.getPixelFormat(), PixelFormat::RGBA8888);
        EXPECT_EQ(header.width, image.getWidth());
        EXPECT_EQ(header.height, image.getHeight());
        EXPECT_EQ(header.premultipliedAlpha, image.hasPremultipliedAlpha());
    }
}

// A file broken before its pixels is refused by the header too, which says nothing; one broken
// only in its pixels may pass the header, and the decoder refuses it then.
TEST_F(ImageDecoding, TheHeaderRefusesFilesBrokenBeforeThePixelsWithoutALogLine) {
    // These texts must match the `what` of the broken cases exactly, since the lookup below
    // compares whole strings.
    const std::string brokenBefore[] = {"no bytes",
                                        "text",
                                        "png signature only",
                                        "png cut in its header",
                                        "png of 100000 x 100000",
                                        "png of 8000 x 8000",
                                        "png of 0 x 2",
                                        "jpeg cut in its header",
                                        "jpeg of 60000 x 60000",
                                        "webp header only"};
    for (const BrokenCase& c : brokenCases()) {
        SCOPED_TRACE(c.what);
        Image::Header header;
        testing::internal::CaptureStderr();
        const bool read = Image::readHeader(c.bytes.data(), c.bytes.size(), header);
        // Silence is required for each case, including those whose header reads well.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        const bool before = std::find(std::begin(brokenBefore), std::end(brokenBefore), c.what) !=
                            std::end(brokenBefore);
        const bool pvr = std::string(c.what).compare(0, 3, "pvr") == 0 ||
                         std::string(c.what).compare(0, 3, "ccz") == 0;
        // The remaining cases, such as "png cut in its pixels", are left open: either answer from
        // readHeader is accepted.
        if (before || pvr) {
            EXPECT_FALSE(read);
        }
    }
}

TEST_F(ImageDecoding, AMissingFileIsRefused) {
    Image image;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(image.initWithImageFile(fixture("missing.png")));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("missing.png"), std::string::npos);
    // An image that was not loaded before keeps a width of 0 after the refusal.
    EXPECT_EQ(image.getWidth(), 0);
}

}  // namespace
