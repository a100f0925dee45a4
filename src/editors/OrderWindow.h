#pragma once

#include "widgets/StandInWindow.h"

// The order window. Whoever makes it holds the project lock, and shows it.
class OrderWindow : public StandInWindow {
public:
    explicit OrderWindow(BRect frame);
    ~OrderWindow() override;
};
