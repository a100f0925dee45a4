#pragma once

#include "editors/PeopleList.h"
#include "kit/interface/View.h"

// The People picker in the corner of the worker window: a person icon over the number of contacts found. A click
// offers the contacts in a pop-up grouped by their first group, and the chosen one fills the shown worker; the
// secondary button opens the People folder. The folder is read once, when the picker is made, or at the first click
// after that when it was missing then.
class PersonTank : public BView {
public:
    PersonTank(BRect frame, const char* name);

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    void MessageReceived(BMessage* message) override;

    virtual void ScanPeopleFolder();

    const PeopleList& People() const { return fPeople; }
    const std::string& Folder() const { return fFolder; }

private:
    void OpenFolder();

    std::string fFolder;
    PeopleList fPeople;
};
