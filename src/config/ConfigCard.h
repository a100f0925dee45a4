#pragma once

#include "kit/app/Message.h"
#include "kit/app/Messenger.h"
#include "kit/interface/Window.h"

class DayListView;
class FeiertagView;
class IdaysView;
class KurzarbeitView;
class NameInView;
class UdaysView;
class clView;

// The card window: a small window of fixed size that shows one page, of which there is at most one in the process.
// It hands each code of its page's controls to the page, asks the date card (or the companion program) for the
// dates of the page's date fields, sends a typed name on to the application, and tells the application when it opens
// and closes, so that the menus that open cards can be disabled meanwhile.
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
    // bottom of size (or of the request's "_wsize"); the day pages get room for the year calendar beside. The text
    // has no effect. The caller holds the project lock and shows the card.
    static ConfigCard* getConfigCard(BRect frame, const char* text, const BMessage* request, int32 page, BRect size);
    // The open card, for the application to send it what it routes to the card. The caller holds the project lock.
    static BMessenger OpenCard();
    ~ConfigCard() override;

    void Show() override;
    void DispatchMessage(BMessage* message, BHandler* handler) override;
    void MessageReceived(BMessage* message) override;

    // Traces the first key pressed in a fresh card.
    virtual void LookByOpen(BMessage* keyMessage);
    // The answer comes back to this card as a message with the answer code and the day in "cday".
    virtual void GetAnyDay(clView* field, uint32 answer);

    int32 Kind() const { return fKind; }
    const BMessage& Request() const { return fRequest; }
    BView* CurrentPage() const { return fPage; }
    UdaysView* OffDaysPage() const { return fOffDays; }
    IdaysView* IllnessPage() const { return fIllness; }
    KurzarbeitView* ShortWorkPage() const { return fShortWork; }
    FeiertagView* HolidaysPage() const { return fHolidays; }
    NameInView* NamePage() const { return fName; }

private:
    ConfigCard(BRect frame, const BMessage& request, int32 kind);

    void BuildPage(BView* background);
    bool RouteToPage(BMessage* message);
    bool AskForDate(uint32 code);
    DayListView* DayPage() const;
    void PassToPage(BView* page, BMessage* message);
    void NameOK();
    void CloseWithWorker();

    // Guarded by the project lock.
    static inline ConfigCard* sOpen = nullptr;
    static inline bool sFirstKeySeen = false;

    const int32 fKind;
    const BMessage fRequest;
    BView* fPage = nullptr;
    UdaysView* fOffDays = nullptr;
    FeiertagView* fHolidays = nullptr;
    NameInView* fName = nullptr;
    IdaysView* fIllness = nullptr;
    KurzarbeitView* fShortWork = nullptr;
};
