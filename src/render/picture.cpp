/*
 * Starts a picture by putting a fresh canvas on the target, reads the client size only after that,
 * and fills a canvas with the screen colour.
 */
#include "render/picture.h"

#include "render/canvas.h"
#include "render/colortable.h"

namespace vortella {

void getImageSize(const PictureTarget &image, std::int32_t &width, std::int32_t &height)
{
    const QSize size = image.pixelSize();
    width = size.width();
    height = size.height();
}

std::unique_ptr<Canvas> startPicture(PictureTarget &image, std::int32_t &width,
                                     std::int32_t &height)
{
    auto canvas = Canvas::discardPicture(image);
    getImageSize(image, width, height);
    // width and height are already written when this returns null, so they alone do not tell
    // success.
    if (width != canvas->width() || height != canvas->height())
        return nullptr;
    return canvas;
}

void paintBackground(Canvas &canvas, const ColorTable &colors, std::int32_t width,
                     std::int32_t height)
{
    canvas.setBrushColor(drawingColor(colors.colorArea));
    canvas.setPenColor(drawingColor(colors.colorArea));
    canvas.rectangle(0, 0, width, height);
}

} // namespace vortella
