#pragma once

#include "kit/interface/View.h"

// The strip behind a window's tool buttons, and the line at the main window's foot.
class IconBar : public BView {
public:
    enum Mode : int32 {
        Plain = 0,
        InfoBar = 1,
        ToolBar = 2,
    };

    // A coloured bar is a shade darker than the window.
    IconBar(BRect frame, const char* name, uint32 resizingMode, uint32 flags, bool coloured, Mode mode);

    void Draw(BRect updateRect) override;

private:
    void DrawInfoBar();
    void DrawToolBar();

    Mode fMode;
};
