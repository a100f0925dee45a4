#pragma once

#include "kit/interface/Window.h"

class BTextControl;

// The card window: a small window with one page, of which there is at most one. Only the name page is written
// so far; the others say so.
class ConfigCard : public BWindow {
public:
    enum Page : int32 {
        kOffDaysPage = 1,
        kHolidaysPage = 2,
        kNamePage = 6,
        kIllnessPage = 7,
        kShortWorkPage = 10,
    };

    // The open card, unchanged, or else a new one at the frame's corner whose width and height are the right and
    // bottom of size (or of the request's "_wsize"). The caller holds the project lock until it has shown the card.
    static ConfigCard* getConfigCard(BRect frame, const char* text, const BMessage* request, int32 page, BRect size);
    ~ConfigCard() override;

    void Show() override;
    void MessageReceived(BMessage*) override;

private:
    ConfigCard(BRect frame, const BMessage& request, int32 page);

    void AddNamePage();
    void AddButton(float left, const char* label, uint32 code);
    void SendName();

    static inline ConfigCard* sOpen = nullptr;

    const BMessage fRequest;
    BTextControl* fNameField = nullptr;
};
