#include "kit/interface/ApplicationIcon.h"

#include <mutex>

namespace {

std::mutex gMutex;
RasterImage gIcon;

}

void set_application_icon(const BBitmap& icon)
{
    std::lock_guard guard(gMutex);
    gIcon = ImageOfBitmap(icon);
}

RasterImage application_icon()
{
    std::lock_guard guard(gMutex);
    return gIcon;
}
