#pragma once

#include "kit/interface/Window.h"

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

    void AddNotice(BView* background);
    BBox* AddBox(BView* background, const char* name, const char* label);
    void AddStatusCheckBoxes();
    BCheckBox* AddCheckBox(BBox* box, float top, const char* name, const std::string& label, BMessage* message);
    void AddCostCentre(float top, const std::string& label, const std::string& costCentre, bool on);

    void ResetHideMask();
    void ShowOrderMask();
    void ShowCostCentres();
    void SetHideMask(const BMessage* message);
    void SetHeight(float height);

    static inline HideWin* sInstance = nullptr; // guarded by the project lock

    BStringView* fNotice = nullptr;
    BBox* fStatusBox = nullptr;
    BBox* fCostCentreBox = nullptr;
    float fCostCentreHeight = 100;
};
