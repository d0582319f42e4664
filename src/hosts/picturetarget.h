#pragma once

#include <QImage>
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
    // A drawing has started on this image; show it from now on.
    virtual void attach(std::shared_ptr<const QImage> image) = 0;
    // The attached image has new pixels; repaint when messages are next handled.
    virtual void refresh() = 0;
    // Where a drawing also leaves its lines in vector form (for SVG, PDF and print); none for
    // a picture only shown.
    virtual VectorScene *vectorScene() const { return nullptr; }
};

} // namespace vortella
