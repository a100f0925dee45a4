/*
 * Drives the card window from outside with clicks, keys and posted messages, and judges it by its
 * size, its trace lines and the codes it posts to the application. Each test starts with the
 * project open. Posts are cleared before the step under test, because opening and closing a card
 * both leave codes of their own. Opening while a card is up returns that card, so loops close it
 * before the next case.
 */
#include "config/ConfigCard.h"

#include "config/DayListView.h"
#include "kit/support/Trace.h"
#include "settings/Prefs.h"
#include "tests/config/CardFixture.h"
#include "widgets/clView.h"

#include <mutex>

namespace {

using testing::HasSubstr;
using testing::Not;

// Collects the trace lines while it lives.
class TraceLog {
public:
    // The sink keeps a pointer to this object, so the destructor must take it away before the text
    // and the mutex are gone. The mutex is needed because windows may trace while the test reads.
    TraceLog()
    {
        kit::SetTraceSink([this](std::string_view text) {
            const std::lock_guard lock(fMutex);
            fText += text;
        });
    }
    ~TraceLog() { kit::SetTraceSink({}); }

    std::string Text()
    {
        const std::lock_guard lock(fMutex);
        // Returns a copy made under the lock, so later trace lines do not disturb it.
        return fText;
    }

private:
    std::mutex fMutex;
    std::string fText;
};

class CardWindowTest : public CardFixture {
protected:
    CardWindowTest() { OpenProject(); }

    // Needs an open card on one of the day list pages; on another page the cast gives null and the
    // call fails.
    static clView* FromField() { return dynamic_cast<DayListView*>(Card()->CurrentPage())->FromField(); }

    void CloseCard()
    {
        kit::driver::Click(Card()->FindView("_ok"));
        // A failed assertion leaves just this helper, and the calling test goes on.
        ASSERT_EQ(Card(), nullptr);
    }
};

TEST_F(CardWindowTest, EachPageHasItsFixedSize)
{
    const struct {
        int32 kind;
        const char* page;
        float width, height;
    } cases[] = {
        { ConfigCard::kOffDaysPage, "mv", 880, 328 },
        { ConfigCard::kIllnessPage, "iv", 880, 328 },
        { ConfigCard::kShortWorkPage, "kv", 880, 328 },
        { ConfigCard::kHolidaysPage, "fv", 540, 308 },
        { ConfigCard::kNamePage, "nv", 300, 128 },
    };
    for (const auto& [kind, page, width, height] : cases) {
        ConfigCard* card = OpenCard(kind);
        ASSERT_NE(card, nullptr) << kind;
        EXPECT_EQ(card->Frame().Width(), width) << kind;
        EXPECT_EQ(card->Frame().Height(), height) << kind;
        EXPECT_EQ(card->Look(), B_MODAL_WINDOW_LOOK);
        EXPECT_NE(card->Flags() & B_NOT_RESIZABLE, 0u);
        Locked([&] { EXPECT_STREQ(card->CurrentPage()->Name(), page); });
        // The driver asks for 50 more each way, and the width must stay as it was.
        kit::driver::ResizeWindow(card, width + 50, height + 50);
        EXPECT_EQ(card->Frame().Width(), width) << kind;
        // Without this the next OpenCard would return the card of this case.
        card->PostMessage(B_QUIT_REQUESTED);
        kit::driver::Settle();
    }
}

TEST_F(CardWindowTest, OneCardAtATimeAnnouncesItsOpeningAndClosing)
{
    ConfigCard* card = OpenCard(ConfigCard::kHolidaysPage);
    EXPECT_EQ(Posts().Codes(), "WQTO CCAC");
    // The second request is dropped: the card stays on the holidays page and keeps the request it
    // was opened with.
    EXPECT_EQ(OpenCard(ConfigCard::kOffDaysPage), card);
    Locked([&] {
        EXPECT_EQ(card->Kind(), ConfigCard::kHolidaysPage);
        EXPECT_EQ(card->Request().what, 'H___');
    });

    Posts().Clear();
    CloseCard();
    EXPECT_EQ(Posts().Codes(), "WQTC CCAC");
}

TEST_F(CardWindowTest, CloseShowsTheWorkerOfTheOffDaysAndIllnessPages)
{
    const std::pair<int32, const char*> cases[]
        = { { ConfigCard::kOffDaysPage, "WUI! WQTC CCAC" }, { ConfigCard::kIllnessPage, "WUI! WQTC CCAC" },
              { ConfigCard::kShortWorkPage, "WQTC CCAC" }, { ConfigCard::kHolidaysPage, "WQTC CCAC" } };
    {
        const ProjectLock lock;
        // Index 1 is Bob, the second worker of the project. The number differs from that of the
        // worker listed first, so the check on 'WUI!' shows that it was really taken from here.
        Project().Workers().lastAdded = 1;
    }
    for (const auto& [kind, posts] : cases) {
        OpenCard(kind);
        Posts().Clear();
        CloseCard();
        EXPECT_EQ(Posts().Codes(), posts) << kind;
        // The message is fetched just for the pages that post it, as there would be nothing to
        // wait for on the others.
        if (Posts().Codes().starts_with("WUI!")) {
            EXPECT_EQ(Posts().WaitFor('WUI!').GetInt32("worker"), 1);
        }
    }
}

TEST_F(CardWindowTest, EscapeClosesEveryPageAsItsCloseOrCancelButtonDoes)
{
    // The name page answers with 'WB_A' ahead of the closing codes, while the off-days page still
    // announces its worker.
    const std::pair<int32, const char*> cases[]
        = { { ConfigCard::kOffDaysPage, "WUI! WQTC CCAC" }, { ConfigCard::kShortWorkPage, "WQTC CCAC" },
              { ConfigCard::kHolidaysPage, "WQTC CCAC" }, { ConfigCard::kNamePage, "WB_A WQTC CCAC" } };
    for (const auto& [kind, posts] : cases) {
        OpenCard(kind);
        Posts().Clear();
        kit::driver::PressKey(Card(), B_ESCAPE_KEY);
        EXPECT_EQ(Card(), nullptr) << kind;
        EXPECT_EQ(Posts().Codes(), posts) << kind;
    }
}

TEST_F(CardWindowTest, OnlyTheFirstKeyOfAFreshCardIsTraced)
{
    TraceLog trace;
    // Two rounds show that the first key is remembered by each card and not once for the whole
    // program.
    for (int round = 0; round < 2; round++) {
        OpenCard(ConfigCard::kShortWorkPage);
        kit::driver::PressKey(Card(), B_F2_KEY);
        kit::driver::PressKey(Card(), B_F1_KEY);
        CloseCard();
    }
    const std::string text = trace.Text();
    const size_t first = text.find(" B_F2_KEY by open pressed !!");
    ASSERT_NE(first, std::string::npos);
    // Searching from one past the first hit finds the line of the second card.
    EXPECT_NE(text.find(" B_F2_KEY by open pressed !!", first + 1), std::string::npos);
    EXPECT_THAT(text, Not(HasSubstr("B_F1_KEY")));
}

TEST_F(CardWindowTest, ADateFieldAsksTheDateCardOrTheCompanion)
{
    OpenCard(ConfigCard::kOffDaysPage);
    kit::driver::Click(FromField());
    BWindow* dateCard = kit::driver::FindWindow("cc_Zgr");
    ASSERT_NE(dateCard, nullptr);
    // The date card starts on the field's day, 2027/01/04, and the arrow moves it one day on.
    kit::driver::PressKey(dateCard, B_RIGHT_ARROW_KEY);
    kit::driver::PressKey(dateCard, B_ENTER_KEY);
    Locked([] { EXPECT_EQ(FromField()->Text(), "2027/01/05"); });
    CloseCard();

    {
        const ProjectLock lock;
        // Set before the card is opened again. The same click then writes a trace line with the
        // field's label and date, and no date card appears.
        Prefs::getSTPrefs()->use_pivotrix = true;
    }
    TraceLog trace;
    OpenCard(ConfigCard::kOffDaysPage);
    kit::driver::Click(FromField());
    EXPECT_EQ(kit::driver::FindWindow("cc_Zgr"), nullptr);
    EXPECT_THAT(trace.Text(), HasSubstr("AskPivotrix: 'from: ' | '2027/01/04'"));
}

TEST_F(CardWindowTest, ADateForACardThatHasClosedGoesNowhere)
{
    OpenCard(ConfigCard::kIllnessPage);
    kit::driver::Click(FromField());
    BWindow* dateCard = kit::driver::FindWindow("cc_Zgr");
    ASSERT_NE(dateCard, nullptr);
    // The date card is modal, so the card closes by other means, as when the program ends.
    Card()->PostMessage(B_QUIT_REQUESTED);
    kit::driver::Settle();
    ASSERT_EQ(Card(), nullptr);

    // Closing has posted codes of its own; what remains after this must come from the late answer,
    // and nothing may.
    Posts().Clear();
    kit::driver::PressKey(dateCard, B_ENTER_KEY);
    EXPECT_EQ(kit::driver::FindWindow("cc_Zgr"), nullptr);
    EXPECT_EQ(Posts().Codes(), "");
}

TEST_F(CardWindowTest, CodesOfAnotherPageAreDropped)
{
    TraceLog trace;
    OpenCard(ConfigCard::kHolidaysPage);
    // These codes are known to the card but belong to other pages, so they are ignored without a
    // trace line. Only a code it does not know at all, such as 'abcd' below, is reported.
    for (uint32 code : { 'XADU', 'XMDA', 'ZUDS', 'KMDB', 'N_OK', 'CCCU' })
        SendToCard(BMessage(code));
    EXPECT_NE(Card(), nullptr) << "'N_OK' needs the name page";
    EXPECT_EQ(kit::driver::FindWindow("cc_Zgr"), nullptr);
    EXPECT_THAT(trace.Text(), Not(HasSubstr("ConfigCard ??")));

    SendToCard(BMessage('abcd'));
    EXPECT_THAT(trace.Text(), HasSubstr("ConfigCard ?? 'abcd'"));
}

} // namespace
