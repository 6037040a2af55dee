/*
 * Turns a bitmap into a PNG held in memory, then writes it to disk in one go. The pixels are
 * wrapped in three layers: filter bytes before the rows, a zlib stream around them, and PNG chunks
 * around that. Nothing is compressed, which avoids a compression library at the price of files
 * slightly larger than the raw pixels.
 */
#include "engine/PngWriter.h"

#include <array>
#include <fstream>
#include <string>

#include "engine/Logs.h"

namespace letrario {
namespace {

std::uint32_t crc32(const std::uint8_t* data, size_t size, std::uint32_t crc = 0) {
    // The table is built once, on the first call; each entry is the CRC of a single byte value,
    // worked out bit by bit from the low end.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Inverting on entry and exit lets an earlier result be passed back as crc to continue over
    // more data.
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // PNG stores integers high byte first: 720 becomes 00 00 02 D0.
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data but not the length, hence the start mark after the
    // length.
    put32(out, crc32(out.data() + start, out.size() - start));
}

}  // namespace

std::vector<std::uint8_t> PngWriter::encode(const Bitmap& bitmap) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(bitmap.width));
    put32(header, static_cast<std::uint32_t>(bitmap.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter method, no interlace
    chunk(out, "IHDR", header);

    // Rows, each led by filter type 0, in a zlib stream of stored (uncompressed) blocks.
    std::vector<std::uint8_t> raw;
    const size_t rowBytes = static_cast<size_t>(bitmap.width) * 4;
    raw.reserve((rowBytes + 1) * static_cast<size_t>(bitmap.height));
    for (int y = 0; y < bitmap.height; ++y) {
        raw.push_back(0);
        // Assumes rows are packed without gaps, four bytes to a pixel.
        const std::uint8_t* row = bitmap.rgba.data() + static_cast<size_t>(y) * rowBytes;
        raw.insert(raw.end(), row, row + rowBytes);
    }
    // The zlib header: deflate with a 32K window. The two bytes read as one number must be a
    // multiple of 31.
    std::vector<std::uint8_t> z = {0x78, 0x01};
    size_t pos = 0;
    do {
        // A stored block's length has 16 bits, so larger data is split. A 720 by 1280 image has
        // 3,687,680 raw bytes and takes 57 blocks. The loop tests at its end so that an empty
        // image still gets its final block.
        const size_t len = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + len == raw.size();
        z.push_back(last ? 1 : 0);
        // Length and its complement go low byte first, unlike PNG's own integers: 5 gives 05 00 FA
        // FF.
        z.push_back(static_cast<std::uint8_t>(len & 0xFF));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        z.push_back(static_cast<std::uint8_t>(~len & 0xFF));
        z.push_back(static_cast<std::uint8_t>((~len >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    // Adler-32 over the raw bytes, without the block headers. A single byte of 1 gives a = 2 and b
    // = 2, stored as 00 02 00 02.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

bool PngWriter::write(const Bitmap& bitmap, const std::filesystem::path& file) {
    const auto bytes = encode(bitmap);
    // Replaces any existing file. A failed open leaves the stream in a failed state, so the check
    // after the write covers both.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        Logs::device("screen capture: cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace letrario
