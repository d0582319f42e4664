/*
 * Encodes frames as a looping GIF with giflib, through memory buffers, so that a later frame can
 * be stored in the shorter of two forms. The first addFrame opens the file and writes the header;
 * each call then finds the changed rectangle, picks a colour table, encodes the pixels and hands
 * the chosen bytes to writeOut. The record of colours on screen ties the frames together: a frame
 * is compared with it, then updates it. The first failure is kept and stops later calls. finish
 * comes last, since a file not committed there is cancelled by the destructor.
 */
#include "cli/gifwriter.h"

#include "files/picturefile.h"

#include <QFileDevice>

#include <gif_lib.h>

#include <algorithm>
#include <unordered_map>

namespace vortella {

namespace {

// One index of every table stays free for the transparent pixels.
constexpr int kMaxColours = 255;
// The disposal method starts at bit 2 of the control block's packed byte, so method 1, leave in
// place, is written as 4.
constexpr int kKeepDisposal = 1 << 2;  // a frame stays under the next one
constexpr int kTransparentFlag = 1;
constexpr int kMinDelayCs = 2;

std::uint32_t rgb(QRgb pixel)
{
    // Dropping the alpha byte leaves 0xRRGGBB, so 0xFFFFFFFF can serve elsewhere as a value no
    // pixel equals.
    return pixel & 0xFFFFFFu;
}

// The smallest table size GIF allows (a power of two, at least 2) for the colours and the
// transparent index.
int tableSize(std::size_t colours)
{
    int size = 2;
    // The extra one is the transparent index: 3 colours need 4 entries, 4 colours need 8, and 255
    // colours exactly fill 256.
    while (static_cast<std::size_t>(size) < colours + 1)
        size *= 2;
    return size;
}

// A palette with its reverse lookup. It must hold at most 255 colours, so that every index and the
// transparent one after them fit in a byte.
struct ColourTable
{
    std::vector<std::uint32_t> colours;
    std::unordered_map<std::uint32_t, std::uint8_t> index;

    explicit ColourTable(std::vector<std::uint32_t> c = {}) : colours(std::move(c))
    {
        for (std::size_t i = 0; i < colours.size(); ++i)
            index.emplace(colours[i], static_cast<std::uint8_t>(i));
    }
    std::uint8_t transparent() const { return static_cast<std::uint8_t>(colours.size()); }

    ColorMapObject *makeMap() const
    {
        // GifMakeMapObject accepts only powers of two. The caller owns the map and frees it with
        // GifFreeMapObject; null means it could not be made.
        const int size = tableSize(colours.size());
        ColorMapObject *map = GifMakeMapObject(size, nullptr);
        if (!map)
            return nullptr;
        // Entries past the last colour, the transparent one among them, are filled with black.
        for (int i = 0; i < size; ++i) {
            const std::uint32_t c =
                i < static_cast<int>(colours.size()) ? colours[static_cast<size_t>(i)] : 0;
            map->Colors[i] = {static_cast<GifByteType>(c >> 16), static_cast<GifByteType>(c >> 8),
                              static_cast<GifByteType>(c)};
        }
        return map;
    }
};

// Sums the squared channel differences: 0x102030 against 0x112233 gives 1 + 4 + 9 = 14. The
// largest sum, 3 * 255 * 255, fits easily in an int.
int squaredDistance(std::uint32_t a, std::uint32_t b)
{
    int sum = 0;
    for (int shift : {16, 8, 0}) {
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        sum += d * d;
    }
    return sum;
}

}  // namespace

// ---- Median cut -----------------------------------------------------------------------------

std::vector<std::uint32_t>
medianCut(const std::vector<std::pair<std::uint32_t, std::uint32_t>> &counts, int maxColours)
{
    using Entry = std::pair<std::uint32_t, std::uint32_t>;
    // These come back in the order given, not sorted as the reduced palette is, so callers that
    // need an order sort the result themselves.
    if (counts.size() <= static_cast<std::size_t>(maxColours)) {
        std::vector<std::uint32_t> out;
        for (const Entry &e : counts)
            out.push_back(e.first);
        return out;
    }
    std::vector<Entry> colours = counts;
    // A half-open run of the colours array. The boxes together cover the array without
    // overlapping, and each cut splits one run into two neighbours.
    struct Box
    {
        std::size_t begin, end;
        int shift;  // the widest channel
        int range;
    };
    auto measure = [&](std::size_t begin, std::size_t end) {
        // Starting the range at -1 lets the first channel always win; on a tie the earlier channel
        // stays, red before green before blue.
        Box box{begin, end, 16, -1};
        for (int shift : {16, 8, 0}) {
            int lo = 255, hi = 0;
            for (std::size_t i = begin; i < end; ++i) {
                const int v = int((colours[i].first >> shift) & 0xFF);
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
            if (hi - lo > box.range) {
                box.range = hi - lo;
                box.shift = shift;
            }
        }
        return box;
    };
    std::vector<Box> boxes{measure(0, colours.size())};
    while (boxes.size() < static_cast<std::size_t>(maxColours)) {
        // The box with the widest spread goes in two at the median of its pixels.
        const auto widest =
            std::max_element(boxes.begin(), boxes.end(),
                             [](const Box &a, const Box &b) { return a.range < b.range; });
        // When even the widest box has no spread, no cut could separate anything. Passing this
        // test also means the box has at least two entries, which the clamp below relies on.
        if (widest->range <= 0)
            break;
        // A copy, because the first half overwrites the box in place before its old end is used
        // for the second half.
        const Box box = *widest;
        const int shift = box.shift;
        // Only this box's run is reordered, so the bounds and measurements of the other boxes stay
        // valid.
        std::sort(colours.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  colours.begin() + static_cast<std::ptrdiff_t>(box.end),
                  [shift](const Entry &a, const Entry &b) {
                      return ((a.first >> shift) & 0xFF) < ((b.first >> shift) & 0xFF);
                  });
        std::uint64_t total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += colours[i].second;
        std::uint64_t below = 0;
        std::size_t cut = box.begin;
        // Moves the cut while the pixels below it stay within half the total. Counts 1, 1, 1, 1
        // cut after the second colour; counts 5, 1, 1, 1 stop at once, and the clamp then gives
        // the heavy colour a box of its own.
        while (cut < box.end - 1 && below + colours[cut].second <= total / 2)
            below += colours[cut++].second;
        cut = std::clamp(cut, box.begin + 1, box.end - 1);
        *widest = measure(box.begin, cut);
        boxes.push_back(measure(cut, box.end));
    }

    // Each box stands as the mean of its pixels.
    std::vector<std::uint32_t> palette;
    for (const Box &box : boxes) {
        std::uint64_t sum[3] = {0, 0, 0}, n = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            const auto [c, count] = colours[i];
            sum[0] += ((c >> 16) & 0xFF) * std::uint64_t(count);
            sum[1] += ((c >> 8) & 0xFF) * std::uint64_t(count);
            sum[2] += (c & 0xFF) * std::uint64_t(count);
            n += count;
        }
        std::uint32_t mean = 0;
        // Red goes in first and is shifted up by the later channels. Adding n / 2 rounds to
        // nearest: one pixel of 0 and one of 255 give 256 / 2 = 128. The max avoids dividing by
        // zero when all counts are zero.
        for (int k = 0; k < 3; ++k)
            mean = (mean << 8) | std::uint32_t((sum[k] + n / 2) / std::max<std::uint64_t>(n, 1));
        palette.push_back(mean);
    }
    // Different boxes can have the same mean. std::unique drops only neighbouring duplicates, so
    // the sort must come first, and the palette may end up smaller than maxColours.
    std::sort(palette.begin(), palette.end());
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    return palette;
}

// ---- Encoding -------------------------------------------------------------------------------

// A giflib stream into memory: the bytes of one frame are kept until it is known which of the
// two ways of storing the frame is shorter.
struct GifWriter::Encoder
{
    GifFileType *gif = nullptr;
    std::vector<std::uint8_t> bytes;

    // giflib's write callback: UserData is the pointer given to EGifOpen, and returning the full
    // length reports success.
    static int put(GifFileType *gif, const GifByteType *data, int length)
    {
        auto *self = static_cast<Encoder *>(gif->UserData);
        self->bytes.insert(self->bytes.end(), data, data + length);
        return length;
    }

    // giflib keeps this object's address, so an Encoder must not move; GifWriter holds each one by
    // unique_ptr. A failed open leaves gif null, which start checks.
    Encoder()
    {
        int error = 0;
        gif = EGifOpen(this, &Encoder::put, &error);
    }
    ~Encoder()
    {
        // Closing still writes the GIF trailer through put, which works here because bytes is
        // destroyed only after this body ends.
        if (gif)
            EGifCloseFile(gif, nullptr);
    }

    // Appends one image to bytes. A negative transparent index means no transparency, and a null
    // localMap means the global table applies.
    bool frame(QRect r, const std::vector<std::uint8_t> &indices, ColorMapObject *localMap,
               int delay, int transparent)
    {
        // The delay is stored low byte first: 300 becomes 0x2C, 0x01. The control block must
        // precede the image descriptor, as it applies to the image that follows.
        const GifByteType control[4] = {
            static_cast<GifByteType>(kKeepDisposal | (transparent >= 0 ? kTransparentFlag : 0)),
            static_cast<GifByteType>(delay & 0xFF), static_cast<GifByteType>(delay >> 8),
            static_cast<GifByteType>(transparent >= 0 ? transparent : 0)};
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_ERROR
            || EGifPutImageDesc(gif, r.x(), r.y(), r.width(), r.height(), false, localMap)
                   == GIF_ERROR)
            return false;
        for (int y = 0; y < r.height(); ++y) {
            auto *row = const_cast<GifPixelType *>(indices.data()
                                                   + std::size_t(y) * std::size_t(r.width()));
            if (EGifPutLine(gif, row, r.width()) == GIF_ERROR)
                return false;
        }
        return true;
    }
};

GifWriter::GifWriter(QString path) : m_path(std::move(path)) {}

GifWriter::~GifWriter()
{
    // The file is still held only if finish did not get as far as committing it.
    if (m_file)
        cancelWholeFile(*m_file);
}

QString GifWriter::writeOut(std::vector<std::uint8_t> &bytes)
{
    // A write may take only part of the data, so it repeats from where the last one stopped. The
    // buffer is emptied only once everything is written.
    for (qint64 done = 0; done < qint64(bytes.size());) {
        const qint64 written = m_file->write(reinterpret_cast<const char *>(bytes.data()) + done,
                                             qint64(bytes.size()) - done);
        if (written <= 0)
            return m_file->errorString();
        done += written;
    }
    bytes.clear();
    return QString();
}

QString GifWriter::start(const QImage &first)
{
    m_file = openWholeFile(m_path, m_failure);
    if (!m_file)
        return m_failure;
    m_size = first.size();
    m_opaque = std::make_unique<Encoder>();
    m_transparent = std::make_unique<Encoder>();
    if (!m_opaque->gif || !m_transparent->gif)
        return QStringLiteral("the GIF encoder could not start");
    // No real colour has this value, so every pixel of the first frame counts as changed.
    m_shown.assign(std::size_t(m_size.width()) * std::size_t(m_size.height()), 0xFFFFFFFFu);

    // The first frame's colours, or a median cut of them, for every frame that needs no more.
    std::unordered_map<std::uint32_t, std::uint32_t> counts;
    for (int y = 0; y < first.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(first.constScanLine(y));
        for (int x = 0; x < first.width(); ++x)
            ++counts[rgb(line[x])];
    }
    m_globalColours = medianCut({counts.begin(), counts.end()}, kMaxColours);
    // The counts come from a hash map, so a short palette arrives in no fixed order; sorting makes
    // the table depend on the colours alone.
    std::sort(m_globalColours.begin(), m_globalColours.end());

    ColorMapObject *map = ColourTable(m_globalColours).makeMap();
    bool ok = map != nullptr;
    // Both encoders need the screen descriptor and global table before they can take frames. The
    // version is set first because the descriptor call writes the file signature.
    for (Encoder *e : {m_opaque.get(), m_transparent.get()}) {
        EGifSetGifVersion(e->gif, true);
        ok = ok
             && EGifPutScreenDesc(e->gif, m_size.width(), m_size.height(), 8, 0, map) != GIF_ERROR;
    }
    GifFreeMapObject(map);
    // Loops for ever.
    static const GifByteType netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loop[] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(m_opaque->gif, APPLICATION_EXT_FUNC_CODE) != GIF_ERROR
         && EGifPutExtensionBlock(m_opaque->gif, sizeof netscape, netscape) != GIF_ERROR
         && EGifPutExtensionBlock(m_opaque->gif, sizeof loop, loop) != GIF_ERROR
         && EGifPutExtensionTrailer(m_opaque->gif) != GIF_ERROR;
    if (!ok)
        return QStringLiteral("the GIF encoder failed");
    // Only the opaque encoder's header goes to the file; this copy would otherwise precede the
    // first transparent frame.
    m_transparent->bytes.clear();
    return writeOut(m_opaque->bytes);
}

QString GifWriter::addFrame(const QImage &image, int delay)
{
    if (!m_failure.isEmpty())
        return m_failure;
    const QImage frame = image.convertToFormat(QImage::Format_RGB32);
    if (m_frames == 0) {
        m_failure = start(frame);
        if (!m_failure.isEmpty())
            return m_failure;
    } else if (frame.size() != m_size) {
        return m_failure = QStringLiteral("a frame of another size");
    }
    const int width = m_size.width();
    auto shown = [&](int x, int y) -> std::uint32_t & {
        return m_shown[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    };

    // The rectangle that changed; the whole picture at first.
    QRect changed;
    if (m_frames == 0) {
        changed = QRect(QPoint(0, 0), m_size);
    } else {
        // These bounds describe an empty rectangle, so right stays -1 when nothing differs. The
        // comparison is with the table colours last shown, not the previous source image, so a
        // pixel that was approximated still counts as changed in an identical frame.
        int left = width, right = -1, top = m_size.height(), bottom = -1;
        for (int y = 0; y < m_size.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                if (rgb(line[x]) != shown(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = y;
                }
            }
        }
        // A frame like the last one still takes its time: one transparent pixel.
        changed = right < 0 ? QRect(0, 0, 1, 1) : QRect(QPoint(left, top), QPoint(right, bottom));
    }

    // Colours of the rectangle: the global table when it holds them all, else a table of the
    // frame's own, by median cut when they are too many.
    const ColourTable global(m_globalColours);
    const ColourTable *table = &global;
    std::unique_ptr<ColourTable> local;
    std::unordered_map<std::uint32_t, std::uint32_t> counts;
    bool allGlobal = true;
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        // Runs of one colour are looked up once; the starting value matches no pixel.
        std::uint32_t last = 0xFFFFFFFFu;
        for (int x = changed.left(); x <= changed.right(); ++x) {
            const std::uint32_t c = rgb(line[x]);
            if (c == last)
                continue;
            last = c;
            if (allGlobal && !global.index.count(c))
                allGlobal = false;
        }
    }
    // A first frame of more than 255 colours comes here too, since the global table cannot hold
    // them all. Only the rectangle is counted, so the table is not spent on colours outside it.
    if (!allGlobal) {
        for (int y = changed.top(); y <= changed.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = changed.left(); x <= changed.right(); ++x)
                ++counts[rgb(line[x])];
        }
        std::vector<std::uint32_t> colours = medianCut({counts.begin(), counts.end()}, kMaxColours);
        std::sort(colours.begin(), colours.end());
        local = std::make_unique<ColourTable>(std::move(colours));
        table = local.get();
    }
    // Each colour's index, the nearest in the table for a colour it lacks.
    std::unordered_map<std::uint32_t, std::uint8_t> nearest;
    // Tries an exact match, then earlier answers, and only then scans the whole table; on equal
    // distance the lower index wins.
    auto indexOf = [&](std::uint32_t c) -> std::uint8_t {
        if (const auto found = table->index.find(c); found != table->index.end())
            return found->second;
        if (const auto found = nearest.find(c); found != nearest.end())
            return found->second;
        std::size_t best = 0;
        for (std::size_t i = 1; i < table->colours.size(); ++i)
            if (squaredDistance(c, table->colours[i]) < squaredDistance(c, table->colours[best]))
                best = i;
        return nearest[c] = static_cast<std::uint8_t>(best);
    };

    const std::size_t area = std::size_t(changed.width()) * std::size_t(changed.height());
    std::vector<std::uint8_t> opaque(area), transparent(area);
    const std::uint8_t clear = table->transparent();
    bool anyUnchanged = false;
    std::size_t i = 0;
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        std::uint32_t lastColour = 0xFFFFFFFFu;
        std::uint8_t lastIndex = 0;
        for (int x = changed.left(); x <= changed.right(); ++x, ++i) {
            const std::uint32_t c = rgb(line[x]);
            if (c != lastColour || i == 0) {
                lastColour = c;
                lastIndex = indexOf(c);
            }
            opaque[i] = lastIndex;
            // A reference into the shown picture. Whichever form is stored, the viewer ends up
            // with the same colour here, so one update serves both.
            std::uint32_t &was = shown(x, y);
            // The table's colour rather than the source's, as that is what the viewer displays.
            const std::uint32_t now = table->colours[lastIndex];
            if (now == was) {
                transparent[i] = clear;
                anyUnchanged = true;
            } else {
                transparent[i] = lastIndex;
                was = now;
            }
        }
    }

    // A null map is normal with the global table but a failure with a local one, which the next
    // check tells apart.
    ColorMapObject *map = local ? local->makeMap() : nullptr;
    // Viewers play a delay below 2 hundredths of a second as about 10.
    const int delayCs = std::clamp(delay, kMinDelayCs, 0xFFFF);
    bool ok = (!local || map) && m_opaque->frame(changed, opaque, map, delayCs, -1);
    // The transparent way only where it can differ, and only when it is shorter.
    const bool tryTransparent = m_frames > 0 && anyUnchanged;
    if (ok && tryTransparent)
        ok = m_transparent->frame(changed, transparent, map, delayCs, clear);
    GifFreeMapObject(map);
    if (!ok)
        return m_failure = QStringLiteral("the GIF encoder failed");
    // On equal length the opaque form is kept.
    Encoder &shorter = tryTransparent && m_transparent->bytes.size() < m_opaque->bytes.size()
                           ? *m_transparent
                           : *m_opaque;
    m_failure = writeOut(shorter.bytes);
    // writeOut empties only the buffer it wrote; the rejected form must go as well, or it would be
    // stored ahead of a later frame.
    m_opaque->bytes.clear();
    m_transparent->bytes.clear();
    ++m_frames;
    return m_failure;
}

QString GifWriter::finish()
{
    if (!m_failure.isEmpty())
        return m_failure;
    if (!m_file)
        return m_failure = QStringLiteral("no frame was drawn");
    int error = 0;
    // Closing puts the trailer into the buffer, so the last writeOut has to follow it. Clearing
    // the pointer keeps the destructor from closing the stream again.
    const int closed = EGifCloseFile(m_opaque->gif, &error);
    m_opaque->gif = nullptr;
    if (closed == GIF_ERROR)
        return m_failure = QString::fromUtf8(GifErrorString(error));
    if (m_failure = writeOut(m_opaque->bytes); !m_failure.isEmpty())
        return m_failure;
    m_failure = commitWholeFile(*m_file);
    // With the file released, the destructor has nothing left to cancel.
    m_file.reset();
    return m_failure;
}

}  // namespace vortella
