#include "files/pngencoder.h"

#include "platform/secondcore.h"

#include <QColorSpace>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace vortella::pngencoder {

namespace {

constexpr int kChannels = 3;         // 8-bit RGB; the picture's padding byte is dropped
constexpr std::size_t kIdatBytes = 8192;  // libpng's compression buffer, one IDAT chunk each
// Rows filtered between two wake-ups of the compressing thread.
constexpr int kRowsPerNotice = 16;
// The palette pictures' deflate settings: runs of the previous byte only, 7 times faster than
// the default level at a tenth more bytes on the renderers' pictures; the files' bytes depend
// on them (and on zlib's version), so every build uses these.
constexpr int kPaletteLevel = Z_DEFAULT_COMPRESSION;
constexpr int kPaletteStrategy = Z_RLE;

void putBigEndian(QByteArray &out, std::uint32_t value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

void putChunk(QByteArray &out, const char *type, const unsigned char *data, std::size_t size)
{
    putBigEndian(out, static_cast<std::uint32_t>(size));
    const int at = out.size();
    out.append(type, 4);
    if (size > 0)
        out.append(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto *typed = reinterpret_cast<const Bytef *>(out.constData() + at);
    putBigEndian(out, static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), typed,
                                                       static_cast<uInt>(size + 4))));
}

// The cost libpng gives a filtered byte: its distance from zero, bytes from 128 on negative.
inline unsigned cost(unsigned char v)
{
    return v < 128 ? v : 256 - v;
}

inline unsigned char paeth(int a, int b, int c)
{
    const int p = b - c, q = a - c;
    const int pa = p < 0 ? -p : p, pb = q < 0 ? -q : q, pc = p + q < 0 ? -(p + q) : p + q;
    return static_cast<unsigned char>(pa <= pb && pa <= pc ? a : (pb <= pc ? b : c));
}

// One row filtered as libpng filters it: each of none, sub, up, average and Paeth tried, the
// first with the smallest sum of costs kept; `out` is the filter byte and the row.
void filterRow(const unsigned char *row, const unsigned char *prev, std::size_t bytes,
               unsigned char *out, unsigned char *trial)
{
    std::size_t best = 0;
    for (std::size_t i = 0; i < bytes; ++i)
        best += cost(row[i]);
    out[0] = 0;
    std::memcpy(out + 1, row, bytes);
    const auto tryFilter = [&](unsigned char type, auto predictor) {
        std::size_t sum = 0;
        trial[0] = type;
        for (std::size_t i = 0; i < bytes; ++i) {
            const int a = i >= kChannels ? row[i - kChannels] : 0;
            const int c = i >= kChannels ? prev[i - kChannels] : 0;
            const auto v = static_cast<unsigned char>(row[i] - predictor(a, prev[i], c));
            trial[1 + i] = v;
            sum += cost(v);
            if (sum >= best)
                return;  // no better: the earlier one stays
        }
        best = sum;
        std::memcpy(out, trial, bytes + 1);
    };
    tryFilter(1, [](int a, int, int) { return a; });
    tryFilter(2, [](int, int b, int) { return b; });
    tryFilter(3, [](int a, int b, int) { return (a + b) / 2; });
    tryFilter(4, [](int a, int b, int c) { return paeth(a, b, c); });
}

// libpng's window for a small picture: the smallest that holds the data and zlib's 262 bytes
// of look-ahead, from 2^15 down.
int windowBitsFor(std::size_t dataSize)
{
    int bits = 15;
    if (dataSize <= 16384) {
        for (unsigned half = 1U << (bits - 1); dataSize + 262 <= half; half >>= 1)
            --bits;
    }
    return bits;
}

// libpng's correction of the zlib header's window size to the data's own size.
void narrowHeader(unsigned char *header, std::size_t dataSize)
{
    if (dataSize > 16384)
        return;
    unsigned cmf = header[0];
    if ((cmf & 0x0f) != 8 || (cmf & 0xf0) > 0x70)
        return;
    unsigned info = cmf >> 4;
    unsigned half = 1U << (info + 7);
    if (dataSize > half)
        return;
    do {
        half >>= 1;
        --info;
    } while (info > 0 && dataSize <= half);
    cmf = (cmf & 0x0f) | (info << 4);
    header[0] = static_cast<unsigned char>(cmf);
    unsigned flags = header[1] & 0xe0;
    flags += 0x1f - ((cmf << 8) + flags) % 0x1f;
    header[1] = static_cast<unsigned char>(flags);
}

// Bytes left unset: each is written before it is read, and the part of the compressed
// stream's room that stays unused is never touched.
using Bytes = std::unique_ptr<unsigned char[]>;

// The compressed stream of the filtered rows, compressed while they are being filtered; its
// length in `size`.
bool compressRows(const QImage &image, Bytes &stream, std::size_t &size)
{
    const int width = image.width(), height = image.height();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
    const std::size_t lineBytes = rowBytes + 1;
    const std::size_t dataSize =
        rowBytes < 32768 && height < 32768 ? lineBytes * height : 0xffffffffU;
    const Bytes filtered(new unsigned char[lineBytes * height]);

    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBitsFor(dataSize), 8,
                     Z_FILTERED)
        != Z_OK)
        return false;
    const uLong room = deflateBound(&z, static_cast<uLong>(lineBytes * height));
    stream.reset(new unsigned char[room]);
    z.next_out = stream.get();
    z.avail_out = static_cast<uInt>(room);

    // Rows filtered so far, stored for every row; the compressing thread sleeps on a condition
    // variable between notices (std::atomic::wait can miss a notice in MinGW's libstdc++, which
    // has no futex beneath it, and then never wakes).
    std::atomic<int> ready{0};
    std::mutex noticeMutex;
    std::condition_variable notice;
    const auto filter = [&] {
        std::vector<unsigned char> rows(3 * rowBytes + 1, 0);
        unsigned char *prev = rows.data(), *row = prev + rowBytes, *trial = row + rowBytes;
        for (int y = 0; y < height; ++y) {
            const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                row[3 * x] = static_cast<unsigned char>(qRed(pixels[x]));
                row[3 * x + 1] = static_cast<unsigned char>(qGreen(pixels[x]));
                row[3 * x + 2] = static_cast<unsigned char>(qBlue(pixels[x]));
            }
            filterRow(row, prev, rowBytes, filtered.get() + lineBytes * y, trial);
            std::swap(row, prev);
            ready.store(y + 1, std::memory_order_release);
            if ((y + 1) % kRowsPerNotice == 0 || y + 1 == height) {
                // Taken once after the store, so a waiter either sees the row or is asleep.
                { const std::lock_guard lock(noticeMutex); }
                notice.notify_one();
            }
        }
    };
    bool compressed = true;
    const auto compress = [&] {
        // Compressed in runs of rows as they come: without a flush zlib waits for enough
        // input before deciding, so the stream does not depend on the runs.
        for (int done = 0; done < height;) {
            int now = ready.load(std::memory_order_acquire);
            if (now == done) {
                std::unique_lock lock(noticeMutex);
                notice.wait(lock, [&] {
                    now = ready.load(std::memory_order_acquire);
                    return now != done;
                });
            }
            z.next_in = filtered.get() + lineBytes * done;
            z.avail_in = static_cast<uInt>(lineBytes * (now - done));
            compressed = compressed && deflate(&z, Z_NO_FLUSH) == Z_OK;
            done = now;
        }
        compressed = compressed && deflate(&z, Z_FINISH) == Z_STREAM_END;
    };
    // The filtering first: with no second core both run here, one after the other.
    SecondCore::run(filter, compress);
    size = room - z.avail_out;
    deflateEnd(&z);
    if (!compressed || size < 2)
        return false;
    narrowHeader(stream.get(), dataSize);
    return true;
}


// A picture of at most 256 colours as a palette PNG's image data: each row a filter byte of
// none and the row's palette indices, packed to the fewest bits that hold them (1, 2, 4 or
// 8); the palette in the order the colours first appear, row by row. The renderers' pictures
// have a handful of colours, where indices need no row filter to compress well and a quarter
// of the bytes of RGB (or less) go through deflate. False when there are more colours.
class PaletteImage
{
public:
    bool index(const QImage &image)
    {
        m_width = image.width();
        m_height = image.height();
        const std::size_t stride = static_cast<std::size_t>(m_width) + 1;
        m_data.reset(new unsigned char[stride * m_height]);
        std::fill(std::begin(m_slots), std::end(m_slots), kEmpty);
        for (int y = 0; y < m_height; ++y) {
            const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            unsigned char *out = m_data.get() + stride * y;
            *out++ = 0;  // no filter
            // Runs of one colour are the rule: eight pixels of the last colour are taken at
            // once, any other pixel on its own.
            QRgb last = 0;
            int index = -1;
            for (int x = 0; x < m_width;) {
                if (index >= 0 && x + 8 <= m_width && sameEight(pixels + x, last)) {
                    std::memset(out + x, index, 8);
                    x += 8;
                    continue;
                }
                const QRgb colour = pixels[x];
                if (index < 0 || colour != last) {
                    index = lookUp(colour & 0xffffffu);
                    if (index < 0)
                        return false;
                    last = colour;
                }
                out[x++] = static_cast<unsigned char>(index);
            }
        }
        const std::size_t colours = m_colours.size();
        m_bits = colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
        if (m_bits < 8)
            pack(stride);
        return true;
    }

    int bits() const { return m_bits; }
    const std::vector<QRgb> &colours() const { return m_colours; }
    const unsigned char *data() const { return m_data.get(); }
    std::size_t lineBytes() const
    {
        return (static_cast<std::size_t>(m_width) * m_bits + 7) / 8 + 1;
    }
    std::size_t size() const { return lineBytes() * m_height; }

private:
    static constexpr std::uint32_t kEmpty = 0xffffffffu;  // no colour has its top byte set
    static constexpr int kSlots = 1024;                   // four times the colours, at most

    // Whether the eight pixels are all `colour`.
    static bool sameEight(const QRgb *pixels, QRgb colour)
    {
        const std::uint64_t two = std::uint64_t(colour) << 32 | colour;
        std::uint64_t words[4];
        std::memcpy(words, pixels, sizeof words);
        return ((words[0] ^ two) | (words[1] ^ two) | (words[2] ^ two) | (words[3] ^ two)) == 0;
    }

    // The colour's palette index, a new one when it is new; -1 past 256 colours.
    int lookUp(QRgb colour)
    {
        if (colour == m_lastColour)
            return m_lastIndex;
        std::uint32_t slot = (colour * 0x9e3779b1u) >> 22;
        for (;; slot = (slot + 1) & (kSlots - 1)) {
            if (m_slots[slot] == kEmpty) {
                if (m_colours.size() == 256)
                    return -1;
                m_slots[slot] = colour;
                m_indices[slot] = static_cast<unsigned char>(m_colours.size());
                m_colours.push_back(colour);
                return m_indices[slot];
            }
            if (m_slots[slot] == colour) {
                m_lastColour = colour;
                m_lastIndex = m_indices[slot];
                return m_lastIndex;
            }
        }
    }

    // The rows' byte indices packed in place, the leftmost pixel in the highest bits; what a
    // row's last byte has beyond its pixels is zero. Each row moves left over itself.
    void pack(std::size_t stride)
    {
        if (m_bits == 1)
            packAs<1>(stride);
        else if (m_bits == 2)
            packAs<2>(stride);
        else
            packAs<4>(stride);
    }

    template <int Bits>
    void packAs(std::size_t stride)
    {
        constexpr int perByte = 8 / Bits;
        const std::size_t packedLine = lineBytes();
        const int whole = m_width / perByte;
        for (int y = 0; y < m_height; ++y) {
            const unsigned char *in = m_data.get() + stride * y + 1;
            unsigned char *out = m_data.get() + packedLine * y;
            out[0] = 0;
            ++out;
            int b = 0;
            if constexpr (Bits == 4 && std::endian::native == std::endian::little) {
                // Eight indices a word: each even one beside its odd one, then the four pairs
                // together.
                for (; b + 4 <= whole; b += 4) {
                    std::uint64_t x;
                    std::memcpy(&x, in + 2 * b, sizeof x);
                    constexpr std::uint64_t lanes = 0x00ff00ff00ff00ffULL;
                    const std::uint64_t pairs = (x & lanes) << 4 | (x >> 8 & lanes);
                    const std::uint64_t halves = (pairs | pairs >> 8) & 0x0000ffff0000ffffULL;
                    const auto four = static_cast<std::uint32_t>(halves | halves >> 16);
                    std::memcpy(out + b, &four, sizeof four);
                }
            }
            for (; b < whole; ++b) {
                unsigned byte = 0;
                for (int i = 0; i < perByte; ++i)
                    byte |= unsigned(in[b * perByte + i]) << (8 - Bits * (i + 1));
                out[b] = static_cast<unsigned char>(byte);
            }
            if (const int rest = m_width - whole * perByte; rest > 0) {
                unsigned byte = 0;
                for (int i = 0; i < rest; ++i)
                    byte |= unsigned(in[whole * perByte + i]) << (8 - Bits * (i + 1));
                out[whole] = static_cast<unsigned char>(byte);
            }
        }
    }

    int m_width = 0, m_height = 0, m_bits = 8;
    std::unique_ptr<unsigned char[]> m_data;
    std::vector<QRgb> m_colours;
    std::uint32_t m_slots[kSlots];
    unsigned char m_indices[kSlots];
    std::uint32_t m_lastColour = kEmpty;
    int m_lastIndex = 0;
};

// The compressed stream of a palette picture's data, in `stream` and `size`.
bool compressPalette(const PaletteImage &palette, Bytes &stream, std::size_t &size)
{
    z_stream z{};
    if (deflateInit2(&z, kPaletteLevel, Z_DEFLATED, windowBitsFor(palette.size()), 8,
                     kPaletteStrategy)
        != Z_OK)
        return false;
    const uLong room = deflateBound(&z, static_cast<uLong>(palette.size()));
    stream.reset(new unsigned char[room]);
    z.next_out = stream.get();
    z.avail_out = static_cast<uInt>(room);
    // One call per 1 GiB at most: zlib counts its input in 32 bits.
    const unsigned char *in = palette.data();
    std::size_t left = palette.size();
    bool compressed = true;
    while (compressed && left > 0) {
        const std::size_t now = std::min<std::size_t>(left, std::size_t(1) << 30);
        z.next_in = const_cast<unsigned char *>(in);
        z.avail_in = static_cast<uInt>(now);
        compressed = deflate(&z, Z_NO_FLUSH) == Z_OK;
        in += now;
        left -= now;
    }
    compressed = compressed && deflate(&z, Z_FINISH) == Z_STREAM_END;
    size = room - z.avail_out;
    deflateEnd(&z);
    return compressed && size >= 2;
}

} // namespace

bool covers(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 && !image.isNull()
        && image.textKeys().isEmpty() && image.offset().isNull()
        && !image.colorSpace().isValid();
}

QByteArray encode(const QImage &image)
{
    if (!covers(image))
        return {};
    try {
        Bytes stream;
        std::size_t size = 0;
        const auto palette = std::make_unique<PaletteImage>();
        const bool indexed = palette->index(image);
        if (!(indexed ? compressPalette(*palette, stream, size) : compressRows(image, stream, size)))
            return {};
        QByteArray out;
        out.reserve(static_cast<qsizetype>(size + size / kIdatBytes * 12 + 100));
        out.append("\x89PNG\r\n\x1a\n", 8);
        unsigned char header[13] = {};
        const auto put32 = [](unsigned char *at, std::uint32_t v) {
            at[0] = static_cast<unsigned char>(v >> 24);
            at[1] = static_cast<unsigned char>(v >> 16);
            at[2] = static_cast<unsigned char>(v >> 8);
            at[3] = static_cast<unsigned char>(v);
        };
        put32(header, static_cast<std::uint32_t>(image.width()));
        put32(header + 4, static_cast<std::uint32_t>(image.height()));
        header[8] = static_cast<unsigned char>(indexed ? palette->bits() : 8);  // bits a sample
        header[9] = indexed ? 3 : 2;  // palette or RGB
        putChunk(out, "IHDR", header, sizeof header);
        if (indexed) {
            std::vector<unsigned char> entries;
            for (const QRgb colour : palette->colours()) {
                entries.push_back(static_cast<unsigned char>(qRed(colour)));
                entries.push_back(static_cast<unsigned char>(qGreen(colour)));
                entries.push_back(static_cast<unsigned char>(qBlue(colour)));
            }
            putChunk(out, "PLTE", entries.data(), entries.size());
        }
        if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0) {
            unsigned char phys[9] = {};
            put32(phys, static_cast<std::uint32_t>(image.dotsPerMeterX()));
            put32(phys + 4, static_cast<std::uint32_t>(image.dotsPerMeterY()));
            phys[8] = 1;  // per metre
            putChunk(out, "pHYs", phys, sizeof phys);
        }
        // Full chunks, then the rest, empty when the stream filled the last one exactly.
        std::size_t at = 0;
        for (; size - at >= kIdatBytes; at += kIdatBytes)
            putChunk(out, "IDAT", stream.get() + at, kIdatBytes);
        putChunk(out, "IDAT", stream.get() + at, size - at);
        putChunk(out, "IEND", nullptr, 0);
        return out;
    } catch (const std::bad_alloc &) {
        return {};
    }
}

} // namespace vortella::pngencoder
