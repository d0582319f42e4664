#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <memory>

namespace vortella {

struct VectorScene;

// What a renderer draws for: an image control in a window, or nothing at all (command line,
// tests). The target shows whichever drawing touched it last.
class PictureTarget
{
public:
    virtual ~PictureTarget() = default;
    // Client width and height in pixels.
    virtual QSize clientSize() const = 0;
    // Device pixels per client pixel (a scaled or HiDPI screen); 1 unless the target says so.
    virtual qreal pixelRatio() const { return 1.0; }
    // The size a drawing lays out on: the client size in device pixels, each side rounded to
    // the nearest pixel. At ratio 1 the client size itself.
    QSize pixelSize() const
    {
        const QSize client = clientSize();
        const qreal ratio = pixelRatio();
        if (ratio == 1.0)
            return client;
        return {qRound(client.width() * ratio), qRound(client.height() * ratio)};
    }
    // A drawing has started on this image; show it from now on.
    virtual void attach(std::shared_ptr<const QImage> image) = 0;
    // The attached image has new pixels; repaint when messages are next handled.
    virtual void refresh() = 0;
    // Where a drawing also leaves its lines in vector form (for SVG, PDF and print); none for
    // a picture only shown.
    virtual VectorScene *vectorScene() const { return nullptr; }
    // The drawing of this image has ended: whole, or cut short (stopped, or its arrays replaced
    // by a nested handler). A target that shows another image by now ignores it.
    virtual void drawingEnded(const std::shared_ptr<const QImage> &image, bool whole)
    {
        (void)image;
        (void)whole;
    }

    // Whether drawings on this target tell it the area they painted (areaDrawn), so it can hand
    // its image to the next drawing to paint over (imageToRedraw).
    virtual bool wantsAreaDrawn() const { return false; }
    // An image of `size` device pixels the new drawing paints over instead of a fresh one, and
    // in `drawn` the area outside which it is still the blank white; null for a fresh image.
    virtual std::shared_ptr<QImage> imageToRedraw(QSize size, QRect &drawn)
    {
        (void)size;
        (void)drawn;
        return nullptr;
    }
    // The drawing of this image ends having painted inside `drawn` only (told before
    // drawingEnded).
    virtual void areaDrawn(const std::shared_ptr<const QImage> &image, QRect drawn)
    {
        (void)image;
        (void)drawn;
    }
};

} // namespace vortella
