#pragma once

#include "widgets/StandInWindow.h"

// The worker window. Whoever makes it shows it.
class ZivuvivWindow : public StandInWindow {
public:
    explicit ZivuvivWindow(BRect frame);
    ~ZivuvivWindow() override;
};
