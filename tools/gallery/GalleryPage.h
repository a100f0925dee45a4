#pragma once

#include <functional>
#include <string>
#include <vector>

class BView;
class BWindow;

// One page of kit_gallery. A page registers itself from its own file:
//
//     const GalleryPage kButtons("buttons", 400, 300, [](BView& page) { page.AddChild(...); });
//
// `page` is a panel-coloured view that fills a locked window, which is not shown yet. `pose`, if
// given, runs only for --shots, in the main thread with the window shown and unlocked; it may use the
// input driver, and answers the window to take the picture of (an open menu, say).
struct GalleryPage {
    using Fill = std::function<void(BView& page)>;
    using Pose = std::function<BWindow*(BWindow& window)>;

    GalleryPage(std::string name, float width, float height, Fill fill, Pose pose = {});

    // Sorted by name.
    static std::vector<const GalleryPage*> All();

    std::string name;
    float width;
    float height;
    Fill fill;
    Pose pose;
};
