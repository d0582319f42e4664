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
};

} // namespace vortella
