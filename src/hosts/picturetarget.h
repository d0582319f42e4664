#pragma once

#include <QImage>
#include <QSize>

#include <memory>

namespace vortella {

// What a renderer draws for: an image control in a window, or nothing at all (command line,
// tests). The target shows whichever drawing touched it last.
class PictureTarget
{
public:
    virtual ~PictureTarget() = default;
    // Client width and height in pixels.
    virtual QSize clientSize() const = 0;
    // A drawing has started on this image; show it from now on.
    virtual void attach(std::shared_ptr<const QImage> image) = 0;
    // The attached image has new pixels; repaint when messages are next handled.
    virtual void refresh() = 0;
    // The drawing of this image has ended: whole, or cut short (stopped, or its arrays replaced
    // by a nested handler). A target that shows another image by now ignores it.
    virtual void drawingEnded(const std::shared_ptr<const QImage> &image, bool whole)
    {
        (void)image;
        (void)whole;
    }
};

} // namespace vortella
