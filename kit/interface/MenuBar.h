#pragma once

#include "kit/interface/Menu.h"

// The row of menus at the top of a window. Command+Escape or F10 opens it from the keyboard.
class BMenuBar : public BMenu {
public:
    // With resizeToFit the bar takes the height of its items; its width stays.
    BMenuBar(BRect frame, const char* name, uint32 resizingMode = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP,
        menu_layout layout = B_ITEMS_IN_ROW, bool resizeToFit = true);
    ~BMenuBar() override;

    // Opens the menu of an item as a click on it does, or with its first item selected for the keys.
    void Open(int32 index, bool byKeyboard = false);

    void AttachedToWindow() override;
    void DetachedFromWindow() override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void MessageReceived(BMessage* message) override;
    void GetPreferredSize(float* width, float* height) override;

protected:
    void ItemsChanged() override;
    // Where an item is in the bar.
    virtual BRect TitleFrame(int32 index);
    int32 OpenIndex() const { return fOpenIndex; }

private:
    bool TakeKey(const BMessage& key);
    void FitHeight();
    void SetOpenIndex(int32 index);
    void FinishTracking();

    bool fResizesToFit;
    // Counts the openings, so that late news of an earlier one is told apart.
    int32 fOpening = 0;
    // Where the open menu leaves the chosen item.
    std::shared_ptr<std::shared_ptr<BMenuItem*>> fChoice;
    int32 fOpenIndex = -1;
};
