/*
 * Drives the card's name page with clicks and keystrokes, then checks the messages the application
 * records. The tests open the page for a request code, and most of them empty the post log before
 * confirming or cancelling, so that what opening posted does not count. A confirmed name travels
 * in a message whose code and field depend on the request, while a refused name raises an alert
 * and leaves the card open.
 */
#include "config/NameInView.h"

#include "kit/interface/Button.h"
#include "kit/interface/TextControl.h"
#include "tests/config/CardFixture.h"

namespace {

using testing::ElementsAre;

class NameEntryTest : public CardFixture {
protected:
    // The cast gives null unless the name page is the current one, so Field and SetField need the
    // card open on that page.
    static NameInView* Page() { return dynamic_cast<NameInView*>(Card()->CurrentPage()); }

    std::string Field()
    {
        return Locked([] { return Page()->Name(); });
    }

    void SetField(const std::string& name)
    {
        Locked([&] { Page()->NameField()->SetText(name.c_str()); });
    }
};

TEST_F(NameEntryTest, ANewProjectIsProposedByTheDayOfTheMonth)
{
    const struct {
        const char* today;
        uint32 request;
        const char* proposal;
    } cases[] = {
        { "2027/03/07", 'NNA_', "Proj07" },
        { "2031/12/31", 'NNA_', "Proj31" },
        { "2027/03/07", 'ONA_', "" },
        { "2027/03/07", 'SAS_', "" },
    };
    for (const auto& [today, request, proposal] : cases) {
        // The clock is fixed before the card opens, because the proposal already stands in the
        // field when it is first read. With 2027/03/07 the last two digits give Proj07, and the
        // same day under 'ONA_' or 'SAS_' leaves the field empty.
        FixedClock clock(today);
        OpenCard(ConfigCard::kNamePage, request);
        EXPECT_EQ(Field(), proposal) << today;
        kit::driver::Click(Card()->FindView(" "));
        ASSERT_EQ(Card(), nullptr);
    }
}

TEST_F(NameEntryTest, OkAndEnterSendTheNameAndCancelSendsNone)
{
    OpenCard(ConfigCard::kNamePage);
    EXPECT_EQ(Card()->Frame().Width(), 300);
    EXPECT_EQ(Card()->Frame().Height(), 128);
    SetField("Kitchen");
    Posts().Clear();
    // The button is fetched under the lock but clicked after the lock is released, since the
    // driver must run with nothing locked.
    kit::driver::Click(static_cast<BView*>(Locked([] { return Page()->OkButton(); })));
    EXPECT_EQ(Posts().Codes(), "OPEN WQTC CCAC");
    EXPECT_STREQ(Posts().WaitFor('OPEN').GetString("open"), "Kitchen");
    EXPECT_EQ(Card(), nullptr);

    OpenCard(ConfigCard::kNamePage);
    Posts().Clear();
    // No click precedes the typing and the newline acts as Enter. The exact result "Shop" shows
    // that the name field has the focus and that no earlier text stays in it.
    kit::driver::Type(Card(), "Shop\n");
    EXPECT_STREQ(Posts().WaitFor('OPEN').GetString("open"), "Shop");

    OpenCard(ConfigCard::kNamePage);
    Posts().Clear();
    kit::driver::Click(Card()->FindView(" "));
    EXPECT_EQ(Posts().Codes(), "WB_A WQTC CCAC");
}

TEST_F(NameEntryTest, ANameThatIsNoFileNameIsRefusedOnTheCard)
{
    OpenCard(ConfigCard::kNamePage);
    Posts().Clear();
    for (const char* name : { "", ".hidden", "a/b", "../up", ".hvn" }) {
        Alerts().Clear();
        SetField(name);
        kit::driver::PressKey(Card(), B_ENTER_KEY);
        EXPECT_THAT(
            Alerts().Texts(), ElementsAre("A project name cannot be empty, begin with a point or contain a slash."))
            << name;
        // Without the card the next name could not be entered, so a card that has closed ends the
        // test here.
        ASSERT_NE(Card(), nullptr) << name;
    }
    EXPECT_EQ(Posts().Codes(), "");

    // A point is refused at the start only: ".hvn" fails above, while "Abc.hvn" passes and keeps
    // its ending.
    SetField("Abc.hvn");
    kit::driver::PressKey(Card(), B_ENTER_KEY);
    EXPECT_STREQ(Posts().WaitFor('OPEN').GetString("open"), "Abc.hvn");
}

TEST_F(NameEntryTest, OtherRequestsGetTheNameInTheirOwnField)
{
    const struct {
        uint32 request;
        uint32 answer;
        const char* field;
    } cases[] = {
        { 'SAS_', 'SAS_', "save_as" },
        { 'ONA_', 'ONA_', "fname:" },
        { 'WNA_', 'WNA_', "fname:" },
    };
    for (const auto& [request, answer, field] : cases) {
        OpenCard(ConfigCard::kNamePage, request);
        SetField("Shelf");
        Posts().Clear();
        kit::driver::PressKey(Card(), B_ENTER_KEY);
        EXPECT_STREQ(Posts().WaitFor(answer).GetString(field), "Shelf") << field;
    }
}

} // namespace
