/*
 * Collects the pages that register themselves and hands them out sorted.
 */
#include "tools/gallery/GalleryPage.h"

#include <algorithm>

namespace {

// A local static is created on the first call, so pages in other files can register in any order
// of static initialisation.
std::vector<const GalleryPage*>& Registered()
{
    static std::vector<const GalleryPage*> pages;
    return pages;
}

}

GalleryPage::GalleryPage(std::string name, float width, float height, Fill fill, Pose pose)
    : name(std::move(name))
    , width(width)
    , height(height)
    , fill(std::move(fill))
    , pose(std::move(pose))
{
    Registered().push_back(this);
}

std::vector<const GalleryPage*> GalleryPage::All()
{
    std::vector<const GalleryPage*> pages = Registered();
    std::sort(pages.begin(), pages.end(), [](const auto* a, const auto* b) { return a->name < b->name; });
    return pages;
}
