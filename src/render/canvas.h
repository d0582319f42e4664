#pragma once

#include "base/inputerror.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace vortella {

class PictureTarget;

// A picture whose memory cannot be had: refused before anything is drawn or shown. An
// InputError to the windows' guards; the command line tells it from a refused input.
class PictureMemoryError : public InputError
{
public:
    using InputError::InputError;
};

// A raster canvas over an image of its own, with exact pixel rules:
// - lineTo paints from the current position up to, not including, the end point;
// - rectangle(x1, y1, x2, y2) fills columns x1..x2-1 and rows y1..y2-1 with the brush and
//   outlines that area with the pen;
// - setPixel outside the image is ignored, and all drawing is clipped to the image;
// - pen widths 1 to 50 (wider lines have round ends and joints).
// The image is held by shared pointer, so a target that shows it, or a nested drawing that
// replaces it on the target, never leaves this canvas painting into freed memory.
// A target that wants it hears at the end of the drawing the area painted; it may then hand
// the image to the next drawing, which clears that area only and paints over it.
class Canvas
{
public:
    // A blank (white) image of the given size in device pixels; with a target, the target shows
    // it at once (its own image cleared, when it hands one out). At a pixel ratio above 1 (a scaled screen) pen widths grow with it. Throws
    // PictureMemoryError with memoryMessage when the image's memory cannot be had.
    explicit Canvas(QSize size, PictureTarget *target = nullptr, qreal pixelRatio = 1.0);
    // A canvas over zeroed memory of the caller's, bytesPerLine a row, which must outlive it:
    // black where nothing is drawn, the canvas shown nowhere.
    Canvas(QSize size, uchar *zeroed, qsizetype bytesPerLine, qreal pixelRatio);
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    // The refusal of a picture of that size for want of memory.
    static QString memoryMessage(QSize size);

    // "Discard the picture": a new canvas of the target's current client size (in its device
    // pixels), shown on it.
    static std::unique_ptr<Canvas> discardPicture(PictureTarget &target);

    int width() const { return m_width; }
    int height() const { return m_height; }

    void setPenColor(QRgb color);
    void setPenWidth(int width);
    void setBrushColor(QRgb color);
    QRgb penColor() const { return m_penColor; }
    int penWidth() const { return m_penWidth; }
    qreal pixelRatio() const { return m_ratio; }
    // A width of n client pixels in device pixels: n itself at ratio 1, otherwise n times the
    // ratio to the nearest whole (halves to even), at least 1.
    int devicePixels(int n) const;

    void rectangle(int x1, int y1, int x2, int y2);
    void moveTo(int x, int y);
    void lineTo(int x, int y)
    {
        m_blank = false;
        const int x0 = m_x, y0 = m_y;
        if (m_trackArea) {
            touch(x0, y0);
            touch(x, y);
        }
        m_x = x;
        m_y = y;
        if (m_penWidth > 1) {
            wideLine(x0, y0, x, y);
            return;
        }
        // A step of at most one pixel either way paints its start only (none when it has no
        // length): the most common segment of a dense curve, worth no setup.
        const std::int64_t dx = std::int64_t(x) - x0, dy = std::int64_t(y) - y0;
        if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) {
            if ((dx != 0 || dy != 0) && inside(x0, y0))
                row(y0)[x0] = m_penColor;
            return;
        }
        plainLine(x0, y0, x, y);
    }
    // lineTo through each point in turn. A wide segment that repeats the one before it is left
    // out: painting the same shape again in the same colour changes no pixel.
    void polyline(const std::int32_t *xs, const std::int32_t *ys, std::int32_t count);
    void setPixel(int x, int y, QRgb color);
    QRgb pixel(int x, int y) const;

    // A row for a pass split over both cores: no bookkeeping of its own, which the threads
    // would share; the caller marks what the pass paints on its own thread first.
    QRgb *passRow(int y) { return row(y); }
    void markPainted(int x1, int y1, int x2, int y2)
    {
        m_blank = false;
        if (m_trackArea) {
            touch(x1, y1);
            touch(x2, y2);
        }
    }

    // Direct access to a row of 32-bit pixels (0xffRRGGBB) for whole-picture passes.
    QRgb *scanLine(int y)
    {
        m_blank = false;
        if (m_trackArea) {
            touch(0, y);
            touch(m_width - 1, y);
        }
        return row(y);
    }

    const QImage &image() const { return *m_image; }
    PictureTarget *target() const { return m_target; }

    // Tells the target that pixels changed (it repaints at the next message pump).
    void present();
    // Tells the target the picture is finished: whole, or cut short.
    void end(bool whole);
    // The pixels painted so far lie inside this (within the image; empty for none). Kept only
    // for a target that wants it.
    QRect areaDrawn() const;

private:
    // The image starts white: a rectangle in white over it (the default background) changes
    // no pixel and is left out, so a picture's background is cleared once.
    static constexpr QRgb kBlank = 0xffffffffu;

    QRgb *row(int y) { return reinterpret_cast<QRgb *>(m_bits + y * m_stride); }
    // Pixel (x, y) may be painted: the area drawn grows to hold it (also beyond the image,
    // clipped when told).
    void touch(std::int64_t x, std::int64_t y)
    {
        m_areaLeft = std::min(m_areaLeft, x);
        m_areaRight = std::max(m_areaRight, x);
        m_areaTop = std::min(m_areaTop, y);
        m_areaBottom = std::max(m_areaBottom, y);
    }
    void touchPoints(const std::int32_t *xs, const std::int32_t *ys, std::int32_t count);
    void startImage(QSize size);
    bool inside(int x, int y) const
    {
        return static_cast<unsigned>(x) < static_cast<unsigned>(m_width)
            && static_cast<unsigned>(y) < static_cast<unsigned>(m_height);
    }
    void plainLine(int x0, int y0, int x1, int y1);
    void wideLine(int x0, int y0, int x1, int y1);
    QPainter &painter();

    std::shared_ptr<QImage> m_image;
    PictureTarget *m_target;
    uchar *m_bits;
    qsizetype m_stride;
    int m_width;
    int m_height;
    qreal m_ratio;
    QRgb m_penColor = qRgb(0, 0, 0);
    int m_penWidth = 1;
    QRgb m_brushColor = qRgb(255, 255, 255);
    int m_x = 0;
    int m_y = 0;
    // Every pixel still the image's first white.
    bool m_blank = true;
    // The area drawn, inclusive bounds, while the target wants it.
    bool m_trackArea = false;
    std::int64_t m_areaLeft = INT64_MAX, m_areaRight = INT64_MIN;
    std::int64_t m_areaTop = INT64_MAX, m_areaBottom = INT64_MIN;
    std::unique_ptr<QPainter> m_painter;
    QRgb m_painterPenColor = 0;  // the painter's pen; width 0 while it has none of ours
    int m_painterPenWidth = 0;
};

} // namespace vortella
