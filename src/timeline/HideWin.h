#pragma once

#include "kit/interface/Window.h"

#include <cstdint>
#include <string>

class BBox;
class BCheckBox;
class BStringView;

// The floating window in which the user leaves orders (by status) or workers (by cost centre) out of
// the timeline. It shows the one box that fits the timeline's display mode.
class HideWin : public BWindow {
public:
    // The open window; otherwise a new one, shown at the frame kept in the preferences. The caller holds
    // the project lock.
    static HideWin* getHideWin(BRect frame);
    ~HideWin() override;

    void DispatchMessage(BMessage* message, BHandler* handler) override;
    void MessageReceived(BMessage* message) override;

private:
    explicit HideWin(BRect frame);

    void AddStatusCheckBoxes();
    void AddCheckBox(BBox* box, BCheckBox* checkBox);

    void ResetHideMask();
    void ShowOrderMask();
    float ShowCostCentres();
    void SetHideMask(const BMessage* message);
    void SetHeight(float height);

    BStringView* notice = nullptr;
    BBox* statusBox = nullptr;
    BBox* costCentreBox = nullptr;
};
