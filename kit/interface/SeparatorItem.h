#pragma once

#include "kit/interface/MenuItem.h"

// A line between groups of menu items. It counts as an item and is never enabled.
class BSeparatorItem : public BMenuItem {
public:
    BSeparatorItem();

    void SetEnabled(bool) override { }

protected:
    void GetContentSize(float* width, float* height) override;
    void Draw() override;
};
