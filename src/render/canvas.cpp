#include "render/canvas.h"

#include "hosts/picturetarget.h"
#include "platform/vectorlevel.h"
#include "render/pixelround.h"

#include <QCoreApplication>

#if VORTELLA_HAS_AVX2_COPY
#include <immintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace vortella {

namespace {

// lo and hi widened to hold values[0..count).
void boundsBaseline(const std::int32_t *values, std::size_t count, std::int32_t &lo,
                    std::int32_t &hi)
{
    for (std::size_t i = 0; i < count; ++i) {
        lo = std::min(lo, values[i]);
        hi = std::max(hi, values[i]);
    }
}

#if VORTELLA_HAS_AVX2_COPY
// The same, eight values at a time.
VORTELLA_AVX2_TARGET void boundsAvx2(const std::int32_t *values, std::size_t count,
                                     std::int32_t &lo, std::int32_t &hi)
{
    constexpr std::size_t kLanes = 8;
    if (count < kLanes) {
        boundsBaseline(values, count, lo, hi);
        return;
    }
    __m256i low = _mm256_set1_epi32(lo), high = _mm256_set1_epi32(hi);
    std::size_t i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(values + i));
        low = _mm256_min_epi32(low, v);
        high = _mm256_max_epi32(high, v);
    }
    // The last values: the eight that end the array, some seen twice.
    const __m256i v =
        _mm256_loadu_si256(reinterpret_cast<const __m256i *>(values + count - kLanes));
    low = _mm256_min_epi32(low, v);
    high = _mm256_max_epi32(high, v);
    std::int32_t lows[kLanes], highs[kLanes];
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(lows), low);
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(highs), high);
    for (std::size_t j = 0; j < kLanes; ++j) {
        lo = std::min(lo, lows[j]);
        hi = std::max(hi, highs[j]);
    }
}
#endif

// Both ways of bounds for lo and hi.
void bounds(const std::int32_t *values, std::size_t count, std::int32_t &lo, std::int32_t &hi)
{
#if VORTELLA_HAS_AVX2_COPY
    if (vectorLevel() == VectorLevel::Avx2) {
        boundsAvx2(values, count, lo, hi);
        return;
    }
#endif
    boundsBaseline(values, count, lo, hi);
}

} // namespace

Canvas::Canvas(QSize size, PictureTarget *target, qreal pixelRatio)
    : m_target(target)
    , m_width(std::max(size.width(), 0))
    , m_height(std::max(size.height(), 0))
    , m_ratio(pixelRatio > 0 ? pixelRatio : 1.0)
    , m_trackArea(target && target->wantsAreaDrawn())
{
    startImage(size);
    if (m_width > m_image->width() || m_height > m_image->height())
        m_width = m_height = 0;
    if (m_target)
        m_target->attach(m_image);
}

void Canvas::startImage(QSize size)
{
    // A client area of zero pixels still gets a valid one-pixel image, drawn into nowhere.
    const QSize imageSize(std::max(size.width(), 1), std::max(size.height(), 1));
    QRect drawn;
    if (m_trackArea)
        m_image = m_target->imageToRedraw(imageSize, drawn);
    // bits() copies an image whose pixels are shared elsewhere first.
    if (m_image && m_image->bits()) {
        m_bits = m_image->bits();
        m_stride = m_image->bytesPerLine();
        // Blank again where the last drawing painted: the rest is still white.
        const QRect clear = drawn & m_image->rect();
        for (int y = clear.top(); y <= clear.bottom(); ++y)
            std::fill_n(row(y) + clear.left(), clear.width(), kBlank);
        return;
    }
    m_image = std::make_shared<QImage>(imageSize, QImage::Format_RGB32);
    // Refused before the target shows anything: it keeps the picture it had.
    if (m_image->isNull())
        throw PictureMemoryError(memoryMessage(size));
    m_image->fill(kBlank);
    m_bits = m_image->bits();
    m_stride = m_image->bytesPerLine();
}

QRect Canvas::areaDrawn() const
{
    const std::int64_t left = std::max<std::int64_t>(m_areaLeft, 0);
    const std::int64_t top = std::max<std::int64_t>(m_areaTop, 0);
    const std::int64_t right = std::min<std::int64_t>(m_areaRight, m_width - 1);
    const std::int64_t bottom = std::min<std::int64_t>(m_areaBottom, m_height - 1);
    if (left > right || top > bottom)
        return {};
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

void Canvas::touchPoints(const std::int32_t *xs, const std::int32_t *ys, std::int32_t count)
{
    std::int32_t left = m_x, right = m_x, top = m_y, bottom = m_y;
    if (count > 0) {
        bounds(xs, static_cast<std::size_t>(count), left, right);
        bounds(ys, static_cast<std::size_t>(count), top, bottom);
    }
    touch(left, top);
    touch(right, bottom);
}

Canvas::Canvas(QSize size, uchar *zeroed, qsizetype bytesPerLine, qreal pixelRatio)
    : m_image(std::make_shared<QImage>(zeroed, std::max(size.width(), 1),
                                       std::max(size.height(), 1), bytesPerLine,
                                       QImage::Format_RGB32))
    , m_target(nullptr)
    , m_width(std::max(size.width(), 0))
    , m_height(std::max(size.height(), 0))
    , m_ratio(pixelRatio > 0 ? pixelRatio : 1.0)
    , m_blank(false)
{
    m_bits = m_image->bits();
    m_stride = m_image->bytesPerLine();
}

QString Canvas::memoryMessage(QSize size)
{
    return QCoreApplication::translate("Canvas",
                                       "Внимание! Недостаточно памяти для изображения %1 × %2 "
                                       "пикселей.")
        .arg(size.width())
        .arg(size.height());
}

Canvas::~Canvas()
{
    if (m_painter)
        m_painter->end();
}

std::unique_ptr<Canvas> Canvas::discardPicture(PictureTarget &target)
{
    return std::make_unique<Canvas>(target.pixelSize(), &target, target.pixelRatio());
}

int Canvas::devicePixels(int n) const
{
    if (m_ratio == 1.0)
        return n;
    return static_cast<int>(std::max<std::int64_t>(1, nearestWhole(static_cast<long double>(n) * m_ratio)));
}

void Canvas::setPenColor(QRgb color)
{
    m_penColor = color | 0xff000000u;
}

void Canvas::setPenWidth(int width)
{
    m_penWidth = devicePixels(std::clamp(width, 1, 50));
}

void Canvas::setBrushColor(QRgb color)
{
    m_brushColor = color | 0xff000000u;
}

QPainter &Canvas::painter()
{
    m_blank = false;
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(m_image.get());
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setClipRect(0, 0, m_width, m_height);
    }
    return *m_painter;
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (m_blank && m_brushColor == kBlank && m_penColor == kBlank)
        return;
    m_blank = false;
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const int cx1 = std::max(x1, 0), cy1 = std::max(y1, 0);
    const int cx2 = std::min(x2, m_width), cy2 = std::min(y2, m_height);
    if (m_trackArea && cx1 < cx2 && cy1 < cy2) {
        touch(cx1, cy1);
        touch(cx2 - 1, cy2 - 1);
    }
    for (int y = cy1; y < cy2; ++y)
        std::fill(row(y) + cx1, row(y) + std::max(cx1, cx2), m_brushColor);
    if (x2 - x1 <= 0 || y2 - y1 <= 0)
        return;
    // The outline lies on the border of the covered area, pen width pixels thick inwards.
    // Whole rows at the top and bottom, the bands at the sides of the rows between.
    const int w = std::min({m_penWidth, x2 - x1, y2 - y1});
    if (cx2 <= cx1)
        return;
    const int left = std::clamp(x1 + w, cx1, cx2), right = std::clamp(x2 - w, cx1, cx2);
    for (int y = cy1; y < cy2; ++y) {
        QRgb *line = row(y);
        if (y < y1 + w || y >= y2 - w) {
            std::fill(line + cx1, line + cx2, m_penColor);
        } else {
            std::fill(line + cx1, line + left, m_penColor);
            std::fill(line + right, line + cx2, m_penColor);
        }
    }
}

void Canvas::moveTo(int x, int y)
{
    m_x = x;
    m_y = y;
}

void Canvas::polyline(const std::int32_t *xs, const std::int32_t *ys, std::int32_t count)
{
    m_blank = false;
    if (m_trackArea)
        touchPoints(xs, ys, count);
    if (m_penWidth > 1) {
        std::int64_t last[4] = {};
        bool drawn = false;
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int64_t segment[4] = {m_x, m_y, xs[i], ys[i]};
            if (drawn && std::equal(segment, segment + 4, last)) {
                moveTo(xs[i], ys[i]);
                continue;
            }
            std::copy(segment, segment + 4, last);
            drawn = true;
            lineTo(xs[i], ys[i]);
        }
        return;
    }
    // The one-pixel lineTo with its position and colour held in registers.
    int x0 = m_x, y0 = m_y;
    const QRgb color = m_penColor;
    for (std::int32_t i = 0; i < count; ++i) {
        const int x = xs[i], y = ys[i];
        const std::int64_t dx = std::int64_t(x) - x0, dy = std::int64_t(y) - y0;
        if (static_cast<std::uint64_t>(dx + 1) <= 2 && static_cast<std::uint64_t>(dy + 1) <= 2) {
            if ((dx | dy) != 0 && inside(x0, y0))
                row(y0)[x0] = color;
        } else {
            plainLine(x0, y0, x, y);
        }
        x0 = x;
        y0 = y;
    }
    m_x = x0;
    m_y = y0;
}

void Canvas::setPixel(int x, int y, QRgb color)
{
    m_blank = false;
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    if (m_trackArea)
        touch(x, y);
    row(y)[x] = color | 0xff000000u;
}

QRgb Canvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return reinterpret_cast<const QRgb *>(m_bits + y * m_stride)[x];
}

void Canvas::end(bool whole)
{
    if (m_target && m_trackArea)
        m_target->areaDrawn(m_image, areaDrawn());
    if (m_target)
        m_target->drawingEnded(m_image, whole);
}

void Canvas::present()
{
    if (m_target)
        m_target->refresh();
}

// A one-pixel line: one pixel per step along the major axis, the minor coordinate at step k
// being the nearest to the ideal line (halves away from the start). Only the steps whose
// pixels can fall inside the image are visited, so a line far outside costs nothing.
void Canvas::plainLine(int x0, int y0, int x1, int y1)
{
    if (inside(x0, y0) && inside(x1, y1)) {
        // Every pixel between two inside ends is inside: the same steps without clipping.
        const int dx = x1 - x0, dy = y1 - y0;
        const int adx = std::abs(dx), ady = std::abs(dy);
        const bool xMajor = adx >= ady;
        const int major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
        if (major == 0)
            return;
        const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
        const qsizetype stride = m_stride / qsizetype(sizeof(QRgb));
        // Major and minor step in pixels of the image.
        const qsizetype majorStep = xMajor ? sx : sy * stride;
        const qsizetype minorStep = xMajor ? sy * stride : sx;
        QRgb *at = row(y0) + x0;
        const int den = 2 * major;
        int rem = major;
        for (int k = 0; k < major; ++k) {
            *at = m_penColor;
            at += majorStep;
            rem += 2 * minor;
            if (rem >= den) {
                rem -= den;
                at += minorStep;
            }
        }
        return;
    }
    const std::int64_t dx = std::int64_t(x1) - x0, dy = std::int64_t(y1) - y0;
    const std::int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    if (adx == 0 && ady == 0)
        return;
    const bool xMajor = adx >= ady;
    const std::int64_t major = xMajor ? adx : ady;
    const std::int64_t minor = xMajor ? ady : adx;
    const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t majorStart = xMajor ? x0 : y0;
    const std::int64_t minorStart = xMajor ? y0 : x0;
    const std::int64_t majorLimit = xMajor ? m_width : m_height;
    const std::int64_t minorLimit = xMajor ? m_height : m_width;
    if (majorLimit <= 0 || minorLimit <= 0)
        return;

    // Steps k = 0..major-1 whose major coordinate lies inside the image.
    std::int64_t kLo = 0, kHi = major - 1;
    if (majorStep > 0) {
        kLo = std::max<std::int64_t>(kLo, -majorStart);
        kHi = std::min<std::int64_t>(kHi, majorLimit - 1 - majorStart);
    } else {
        kLo = std::max<std::int64_t>(kLo, majorStart - (majorLimit - 1));
        kHi = std::min<std::int64_t>(kHi, majorStart);
    }
    // Narrow further by the minor coordinate: offset(k) = floor((2k*minor + major) / 2major)
    // is non-decreasing in k, so the steps with 0 <= minor coordinate < limit form a range.
    if (minor > 0) {
        const std::int64_t lowOff = minorStep > 0 ? -minorStart : minorStart - (minorLimit - 1);
        const std::int64_t highOff = minorStep > 0 ? minorLimit - 1 - minorStart : minorStart;
        if (highOff < 0)
            return;
        // offset(k) >= lowOff  <=>  k >= ceil(((2 lowOff - 1) major) / (2 minor))
        // (128-bit: the products of two 33-bit spans do not fit 64 bits)
        using Wide = __int128;
        if (lowOff > 0) {
            const Wide num = Wide(2 * lowOff - 1) * major;
            kLo = std::max(kLo, static_cast<std::int64_t>((num + 2 * minor - 1) / (2 * minor)));
        }
        // offset(k) <= highOff  <=>  k <= floor(((2 highOff + 1) major - 1) / (2 minor))
        const Wide hi = (Wide(2 * highOff + 1) * major - 1) / (2 * minor);
        if (hi < kHi)
            kHi = static_cast<std::int64_t>(hi);
    } else if (minorStart < 0 || minorStart >= minorLimit) {
        return;
    }
    if (kLo > kHi)
        return;

    // Incremental stepping from kLo: offset and remainder of (2k*minor + major) / (2major).
    const std::int64_t den = 2 * major;
    const __int128 num = __int128(2 * kLo) * minor + major;
    std::int64_t off = static_cast<std::int64_t>(num / den);
    std::int64_t rem = static_cast<std::int64_t>(num % den);
    std::int64_t mj = majorStart + majorStep * kLo;
    for (std::int64_t k = kLo; k <= kHi; ++k) {
        const std::int64_t mn = minorStart + minorStep * off;
        const int px = static_cast<int>(xMajor ? mj : mn);
        const int py = static_cast<int>(xMajor ? mn : mj);
        if (px >= 0 && py >= 0 && px < m_width && py < m_height)
            row(py)[px] = m_penColor;
        mj += majorStep;
        rem += 2 * minor;
        if (rem >= den) {
            rem -= den;
            ++off;
        }
    }
}

void Canvas::wideLine(int x0, int y0, int x1, int y1)
{
    if (m_trackArea) {
        // Round ends: the stroke stays within its width of both ends.
        touch(std::int64_t(std::min(x0, x1)) - m_penWidth, std::int64_t(std::min(y0, y1)) - m_penWidth);
        touch(std::int64_t(std::max(x0, x1)) + m_penWidth, std::int64_t(std::max(y0, y1)) + m_penWidth);
    }
    QPainter &p = painter();
    // A pen is made only when colour or width changed since the last wide line.
    if (m_painterPenColor != m_penColor || m_painterPenWidth != m_penWidth) {
        QPen pen{QColor::fromRgb(m_penColor)};
        pen.setWidth(m_penWidth);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        m_painterPenColor = m_penColor;
        m_painterPenWidth = m_penWidth;
    }
    // Pixel centres, so the stroke lies symmetrically about the pixels of the thin line.
    p.drawLine(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x1 + 0.5, y1 + 0.5));
}

} // namespace vortella
