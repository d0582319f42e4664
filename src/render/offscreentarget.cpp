/*
 * Shares ownership of the latest image; attaching null still counts.
 */
#include "render/offscreentarget.h"

namespace vortella {

void OffscreenTarget::attach(std::shared_ptr<const QImage> image)
{
    m_image = std::move(image);
    ++m_attachCount;
}

} // namespace vortella
