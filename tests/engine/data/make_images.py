#!/usr/bin/python3
"""Writes the image fixtures of the engine tests (run once; the output is committed).

PNG, JPEG and WebP files come from Pillow's writers, so that the decoders are checked against an
independent encoder. PVR files (version 2 and 3 headers) and the zlib-wrapped ".pvr.ccz" files are
written here byte by byte with struct and zlib, after the layouts that texture tools write. A few
of the files are also copied into fuzz/seeds/image/ as the fuzz target's starting corpus.

The pixel values below are repeated in tests/engine/image_test.cpp.
"""
import os
import shutil
import struct
import zlib

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "images")
SEEDS = os.path.join(HERE, "..", "..", "..", "fuzz", "seeds", "image")

# 3 x 2, top row first: straight (not premultiplied) RGBA.
RGBA_PIXELS = [
    (255, 0, 0, 255), (0, 255, 0, 128), (0, 0, 255, 0),
    (255, 255, 255, 255), (10, 20, 30, 64), (200, 100, 50, 255),
]
# 2 x 2 without alpha.
RGB_PIXELS = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (128, 64, 32)]


def pil_files():
    rgba = Image.new("RGBA", (3, 2))
    rgba.putdata(RGBA_PIXELS)
    rgba.save(os.path.join(OUT, "rgba.png"))

    rgb = Image.new("RGB", (2, 2))
    rgb.putdata(RGB_PIXELS)
    rgb.save(os.path.join(OUT, "rgb.png"))

    # A palette picture whose second entry is transparent (a tRNS chunk).
    palette = Image.new("P", (2, 1))
    palette.putpalette([255, 0, 0, 0, 255, 0])
    palette.putdata([0, 1])
    palette.save(os.path.join(OUT, "palette.png"), transparency=1)

    # 16-bit grey: black and white.
    grey16 = Image.new("I;16", (2, 1))
    grey16.putdata([0, 65535])
    grey16.save(os.path.join(OUT, "grey16.png"))

    # 16 x 8: a red 8 x 8 block and a blue one, so each JPEG block is one colour.
    halves = Image.new("RGB", (16, 8))
    halves.putdata([(255, 0, 0) if x < 8 else (0, 0, 255) for y in range(8) for x in range(16)])
    halves.save(os.path.join(OUT, "halves.jpg"), quality=95, subsampling=0)
    halves.save(os.path.join(OUT, "halves.webp"), quality=95)
    Image.new("L", (8, 8), 128).save(os.path.join(OUT, "grey.jpg"), quality=95)

    rgba.save(os.path.join(OUT, "rgba.webp"), lossless=True, exact=True)


# The uncompressed layouts: name -> (PVR v2 format code, v3 channel names, v3 bit counts,
# v3 channel type, bytes of a 2 x 2 picture). 16-bit pixels are little-endian words.
def words(*values):
    return b"".join(struct.pack("<H", v) for v in values)


UBYTE_NORM = 0
USHORT_NORM = 4
PVR_FORMATS = {
    "rgba8888": (0x12, b"rgba", bytes([8, 8, 8, 8]), UBYTE_NORM,
                 bytes([255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 64])),
    "rgb888": (0x15, b"rgb\0", bytes([8, 8, 8, 0]), UBYTE_NORM,
               bytes([255, 0, 0, 0, 255, 0, 0, 0, 255, 128, 64, 32])),
    "rgb565": (0x13, b"rgb\0", bytes([5, 6, 5, 0]), USHORT_NORM,
               words(0xF800, 0x07E0, 0x001F, 0x8410)),
    "rgba4444": (0x10, b"rgba", bytes([4, 4, 4, 4]), USHORT_NORM,
                 words(0xF00F, 0x0F08, 0x00F0, 0x1234)),
    "rgba5551": (0x11, b"rgba", bytes([5, 5, 5, 1]), USHORT_NORM,
                 words(0xF801, 0x07C0, 0x003F, 0x4211)),
    "a8": (0x1B, b"a\0\0\0", bytes([8, 0, 0, 0]), UBYTE_NORM, bytes([0, 85, 170, 255])),
    "l8": (0x16, b"l\0\0\0", bytes([8, 0, 0, 0]), UBYTE_NORM, bytes([255, 170, 85, 0])),
    "la88": (0x17, b"la\0\0", bytes([8, 8, 0, 0]), UBYTE_NORM,
             bytes([0, 255, 85, 170, 170, 85, 255, 0])),
}
PVR2_TAG = b"PVR!"
PVR2_MIPMAP_FLAG = 0x100


def pvr2(code, bpp, pixels, width=2, height=2, mipmaps=b""):
    flags = code | (PVR2_MIPMAP_FLAG if mipmaps else 0)
    data = pixels + mipmaps
    header = struct.pack("<11I4sI", 52, height, width, 1 if mipmaps else 0, flags, len(data),
                         bpp, 0, 0, 0, 0, PVR2_TAG, 1)
    return header + data


def pvr3(pixel_format, channel_type, pixels, width=2, height=2, flags=0, metadata=b""):
    header = struct.pack("<4sIQIIIIIIIII", b"PVR\x03", flags, pixel_format, 0, channel_type,
                         height, width, 1, 1, 1, 1, len(metadata))
    return header + metadata + pixels


def v3_format(channels, bits):
    return struct.unpack("<Q", channels + bits)[0]


def ccz(inner, compression=0, version=2):
    return struct.pack(">4sHHII", b"CCZ!", compression, version, 0, len(inner)) + zlib.compress(inner)


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def pvr_files():
    for name, (code, channels, bits, channel_type, pixels) in PVR_FORMATS.items():
        write("v2_%s.pvr" % name, pvr2(code, sum(bits), pixels))
        write("v3_%s.pvr" % name, pvr3(v3_format(channels, bits), channel_type, pixels))
    rgba = PVR_FORMATS["rgba8888"][4]
    # A mipmap chain: only the top level (2 x 2) belongs to the image.
    write("v2_mipmaps.pvr", pvr2(0x12, 32, rgba, mipmaps=bytes([9, 9, 9, 9])))
    # Version 3 with the premultiplied flag and a metadata block before the pixels.
    metadata = struct.pack("<4sII", b"PVR\x03", 3, 4) + b"\x01\x02\x03\x04"
    write("v3_premultiplied.pvr", pvr3(v3_format(b"rgba", bytes([8, 8, 8, 8])), UBYTE_NORM, rgba,
                                      flags=2, metadata=metadata))
    # Compressed and swizzled layouts that the engine does not take.
    write("v2_pvrtc4.pvr", pvr2(0x19, 4, bytes(8)))
    write("v2_bgra8888.pvr", pvr2(0x1A, 32, rgba))
    write("v3_pvrtc4.pvr", pvr3(3, UBYTE_NORM, bytes(8), width=4, height=4))
    write("v3_bgra8888.pvr", pvr3(v3_format(b"bgra", bytes([8, 8, 8, 8])), UBYTE_NORM, rgba))

    with open(os.path.join(OUT, "v2_rgba8888.pvr"), "rb") as f:
        write("v2_rgba8888.pvr.ccz", ccz(f.read()))
    with open(os.path.join(OUT, "v3_rgb565.pvr"), "rb") as f:
        write("v3_rgb565.pvr.ccz", ccz(f.read()))


def lying_jpeg():
    """halves.jpg (16 x 8) with its baseline frame header (SOF0) claiming 4096 x 4096: the data
    ends after the 16 x 8 pixels, which libjpeg reports only as a warning."""
    with open(os.path.join(OUT, "halves.jpg"), "rb") as f:
        jpeg = bytearray(f.read())
    sof = jpeg.index(b"\xff\xc0")
    # Marker, length (2), precision (1), then height and width, big-endian.
    struct.pack_into(">HH", jpeg, sof + 5, 4096, 4096)
    write("halves_claims_4096.jpg", bytes(jpeg))


def seeds():
    os.makedirs(SEEDS, exist_ok=True)
    for name in ["rgba.png", "palette.png", "halves.jpg", "rgba.webp", "halves.webp",
                 "halves_claims_4096.jpg",
                 "v2_rgba8888.pvr", "v3_premultiplied.pvr", "v2_rgba8888.pvr.ccz"]:
        shutil.copyfile(os.path.join(OUT, name), os.path.join(SEEDS, name))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    pil_files()
    pvr_files()
    lying_jpeg()
    seeds()
