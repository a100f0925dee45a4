/*
 * Keeps walks over views valid while hooks remove some of them. The walks under way on a thread
 * form a chain from tInnermost through fOuter, and Forget() marks the view in each, so that a
 * nested walk cannot hide a removal from the outer ones. Walks must end in the reverse order of
 * their start, as local variables do.
 */
#include "kit/interface/window/ViewWalk.h"

#include "kit/interface/View.h"

#include <utility>

namespace kit {

namespace {

thread_local ViewWalk* tInnermost = nullptr;

void Collect(BView& view, std::vector<BView*>& views)
{
    views.push_back(&view);
    for (int32 index = 0; index < view.CountChildren(); ++index)
        Collect(*view.ChildAt(index), views);
}

}

ViewWalk::ViewWalk(std::vector<BView*> views)
    : fViews(std::move(views))
    , fOuter(std::exchange(tInnermost, this))
{
}

ViewWalk::~ViewWalk()
{
    tInnermost = fOuter;
}

std::vector<BView*> ViewWalk::Tree(BView& root)
{
    std::vector<BView*> views;
    Collect(root, views);
    return views;
}

void ViewWalk::Forget(const BView* view)
{
    for (ViewWalk* walk = tInnermost; walk != nullptr; walk = walk->fOuter)
        walk->fGone.insert(view);
}

void ViewWalk::Forward(const std::function<void(BView&)>& visit)
{
    for (BView* view : fViews) {
        if (IsLeft(view))
            visit(*view);
    }
}

void ViewWalk::Backward(const std::function<void(BView&)>& visit)
{
    for (auto view = fViews.rbegin(); view != fViews.rend(); ++view) {
        if (IsLeft(*view))
            visit(**view);
    }
}

}
