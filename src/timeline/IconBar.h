#pragma once

#include "kit/interface/View.h"

#include <cstdint>

// The strip behind a window's tool buttons, and the line at the main window's foot.
class IconBar : public BView {
public:
    enum Mode : int32_t {
        Plain = 0,
        InfoBar = 1,
        ToolBar = 2,
    };

    // A coloured bar is a shade darker than the window.
    IconBar(BRect frame, const char* name, uint32_t resizingMode, uint32_t flags, bool coloured, Mode mode);

    void Draw(BRect updateRect) override;

private:
    void DrawInfoBar();
    void DrawToolBar();

    Mode mode;
};
