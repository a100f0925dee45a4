#pragma once

#include "kit/interface/MenuLevel.h"
#include "kit/interface/View.h"

namespace kit {

// Fills the window of an open menu and draws it.
class MenuPane : public BView {
public:
    explicit MenuPane(MenuLevel level);

    // Also moves the window to the level's frame.
    void SetLevel(MenuLevel level);

    void Draw(BRect updateRect) override;

private:
    BRect FromScreen(BRect rect) const;
    void DrawScrollArrows();

    MenuLevel fLevel;
};

}
