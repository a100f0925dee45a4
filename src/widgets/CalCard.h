#pragma once

#include "base/CalDay.h"
#include "kit/app/Message.h"
#include "kit/app/Messenger.h"
#include "kit/interface/Window.h"

#include <optional>
#include <string>

class MonView;

// The small modal month calendar for picking one day; at most one is open. OK sends the caller's
// message with "cday" (the chosen day, YYYY/MM/DD) and "rday" (the day the card was opened with).
class CalCard : public BWindow {
public:
    // With these reply codes OK also puts the day on the clipboard; the second one ends the
    // program when the card closes.
    static constexpr uint32 kClipboardReply = 'HVNc';
    static constexpr uint32 kCalendarReply = 'HVcs';

    // Answers the open card unchanged, or makes one, which the caller shows. The card stands where
    // it stood last; frame and label have no effect. Release the project lock to show it.
    static CalCard* getCalCard(BRect frame, const char* label, const std::string& day, const BMessage& reply);

    ~CalCard() override;

    void DispatchMessage(BMessage* message, BHandler* handler) override;
    void MessageReceived(BMessage* message) override;

    // The reply goes to this window, if it is still open then, and not to the application.
    virtual void SetTarget(BWindow* window);
    virtual void DateToClipboard();
    virtual void LookByOpen(BMessage* keyMessage);

private:
    CalCard(BRect frame, const std::string& day, const BMessage& reply);

    bool HandleCommand(uint32 code);
    void PickCell(int32 index);
    void PickMonth(int32 month);
    void StepYear(int32 step);
    void Refill();
    void Confirm();
    qj_calday ChosenDay() const;

    static CalCard* cc_Zgr;

    BMessage fReply;
    std::optional<BMessenger> fTarget;
    // Its day may lie beyond a short month, so that leafing through February keeps the 31st.
    qj_calday fDay;
    MonView* fMonthView;
};

inline constexpr int32_t kCalCardToClipboard = 0;
inline constexpr int32_t kCalCardStandalone = 1;

// Shows the card on today. The chosen day goes to the clipboard; the standalone card ends the
// program when it closes.
void OpenCalCard(int32_t mode);
