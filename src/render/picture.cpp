#include "render/picture.h"

#include "render/canvas.h"
#include "render/colortable.h"

namespace vortella {

void GetImageSize(const PictureTarget &image, std::int32_t &width, std::int32_t &height)
{
    const QSize size = image.clientSize();
    width = size.width();
    height = size.height();
}

std::unique_ptr<Canvas> StartPicture(PictureTarget &image, std::int32_t &width,
                                     std::int32_t &height)
{
    auto canvas = Canvas::discardPicture(image);
    GetImageSize(image, width, height);
    if (width != canvas->width() || height != canvas->height())
        return nullptr;
    return canvas;
}

void PaintBackground(Canvas &canvas, const ColorTable &colors, std::int32_t width,
                     std::int32_t height)
{
    canvas.setBrushColor(drawingColor(colors.ColorArea));
    canvas.setPenColor(drawingColor(colors.ColorArea));
    canvas.rectangle(0, 0, width, height);
}

} // namespace vortella
