#pragma once

#include <functional>
#include <unordered_set>
#include <vector>

class BView;

namespace kit {

// Calls hooks on a number of views, any of which a hook may take out of its window or delete. Such a
// view is skipped from then on.
class ViewWalk {
public:
    explicit ViewWalk(std::vector<BView*> views);
    ViewWalk(const ViewWalk&) = delete;
    ViewWalk& operator=(const ViewWalk&) = delete;
    ~ViewWalk();

    // The view and its descendants, each before its children.
    static std::vector<BView*> Tree(BView& root);
    // Tells the walks of the calling thread; no other can be under way on a window that it has locked.
    static void Forget(const BView* view);

    bool IsLeft(const BView* view) const { return !fGone.contains(view); }
    void Forward(const std::function<void(BView&)>& visit);
    void Backward(const std::function<void(BView&)>& visit);

private:
    const std::vector<BView*> fViews;
    std::unordered_set<const BView*> fGone;
    ViewWalk* const fOuter;
};

}
