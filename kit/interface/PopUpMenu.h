#pragma once

#include "kit/interface/Menu.h"

// A menu that opens at a point of the screen, or inside a menu field.
class BPopUpMenu : public BMenu {
public:
    explicit BPopUpMenu(
        const char* name, bool radioMode = true, bool labelFromMarked = true, menu_layout layout = B_ITEMS_IN_COLUMN);

    // Opens the menu with its left top corner at the screen point and answers the chosen item, or null. With async it
    // answers null at once and the item's message is delivered later. A button that is released before the pointer has
    // moved leaves the menu open, with or without openAnyway; so does one released inside the screen rectangle
    // clickToOpen.
    BMenuItem* Go(BPoint where, bool deliversMessage = false, bool openAnyway = false, bool async = false);
    BMenuItem* Go(BPoint where, bool deliversMessage, bool openAnyway, BRect clickToOpen, bool async = false);

    // The menu deletes itself when an asynchronous Go ends; the caller must not touch it after that call.
    void SetAsyncAutoDestruct(bool autoDestruct) { fAutoDestruct = autoDestruct; }
    bool AsyncAutoDestruct() const { return fAutoDestruct; }

private:
    bool fAutoDestruct = false;
};
