"""Packet framing of both game connections.

A packet is a little-endian u32 header (bits 0-15 the body length, bit 30 set for a zlib
body) and the body. Bodies over 32 bytes are compressed. A sender pads each batch of packets
to whole 8-byte blocks and counts the pad in the header of the batch's last packet; the pad
bytes follow the command (uncompressed) or the zlib stream (compressed) and mean nothing.
"""
import zlib

MAX_COMMAND = 65531
COMPRESS_OVER = 32
ZLIB_FLAG = 0x40000000
LENGTH_MASK = 0xFFFF
# A 65531-byte body padded to its block arrives with length 65532: the largest a sender
# following the framing rules can produce.
MAX_PADDED_LENGTH = MAX_COMMAND + 1


class ProtocolError(Exception):
    """The byte stream cannot be read further (its framing is broken)."""


def frame(command, compress=True):
    """One packet for a command of at most 65531 bytes."""
    command = bytes(command)
    if len(command) > MAX_COMMAND:
        raise ValueError("a command carries at most %d bytes" % MAX_COMMAND)
    if compress and len(command) > COMPRESS_OVER:
        packed = zlib.compress(command)
        # A zlib stream longer than the longest command would not fit the receiver.
        if len(packed) <= MAX_COMMAND:
            return (ZLIB_FLAG | len(packed)).to_bytes(4, "little") + packed
    return len(command).to_bytes(4, "little") + command


def pad_batch(packets, pad_byte=0):
    """Joins packets into one batch of whole blocks, the pad counted in the last header."""
    packets = [bytes(p) for p in packets]
    if not packets:
        return b""
    total = sum(len(p) for p in packets)
    pad = (8 - total % 8) % 8
    if pad:
        last = packets[-1]
        header = int.from_bytes(last[:4], "little")
        length = (header & LENGTH_MASK) + pad
        if length > LENGTH_MASK:
            raise ValueError("the pad does not fit the last packet's length")
        header = (header & ~LENGTH_MASK) | length
        packets[-1] = header.to_bytes(4, "little") + last[4:] + bytes([pad_byte]) * pad
    return b"".join(packets)


class Packet:
    """One received packet: the command as unframed, and what is known of its pad."""

    def __init__(self, header, command, compressed, pad, block_end):
        self.header = header
        self.command = command
        self.compressed = compressed
        # Trailing bytes known to be pad: exact for a zlib body; None when an uncompressed
        # packet ends on a block boundary (0 to 7 of its last bytes may be pad).
        self.pad = pad
        self.block_end = block_end


class StreamReader:
    """Receiving side of one connection: deciphers lazily and cuts packets.

    Blocks are deciphered only as far as the next packet needs, so that a key switch after
    a packet applies to every block that follows it.
    """

    def __init__(self, decipher=None):
        self.decipher = decipher
        self.raw = bytearray()      # received, not yet deciphered
        self.plain = bytearray()    # deciphered, not yet consumed
        self.consumed = 0           # plain bytes consumed since the connection began

    def feed(self, data):
        if self.decipher is None:
            self.plain += data
        else:
            self.raw += data

    def _need(self, n):
        short = n - len(self.plain)
        if short <= 0 or self.decipher is None:
            return len(self.plain) >= n
        blocks = min((short + 7) // 8, len(self.raw) // 8)
        if blocks:
            chunk = bytes(self.raw[:blocks * 8])
            del self.raw[:blocks * 8]
            self.plain += self.decipher.walk(chunk)
        return len(self.plain) >= n

    def at_block_boundary(self):
        return self.consumed % 8 == 0

    def next_packet(self):
        """The next whole packet, or None until more bytes arrive.

        Raises ProtocolError for a length no sender can produce; a zlib body that does not
        inflate is returned with command None.
        """
        if not self._need(4):
            return None
        header = int.from_bytes(self.plain[:4], "little")
        length = header & LENGTH_MASK
        if length > MAX_PADDED_LENGTH:
            raise ProtocolError("body length %d over %d" % (length, MAX_PADDED_LENGTH))
        if not self._need(4 + length):
            return None
        body = bytes(self.plain[4:4 + length])
        del self.plain[:4 + length]
        self.consumed += 4 + length
        block_end = self.at_block_boundary()
        if header & ZLIB_FLAG:
            inflater = zlib.decompressobj()
            try:
                command = inflater.decompress(body, MAX_COMMAND + 1)
            except zlib.error:
                return Packet(header, None, True, None, block_end)
            if not inflater.eof or len(command) > MAX_COMMAND:
                return Packet(header, None, True, None, block_end)
            return Packet(header, command, True, len(inflater.unused_data), block_end)
        return Packet(header, body, False, None if block_end else 0, block_end)
