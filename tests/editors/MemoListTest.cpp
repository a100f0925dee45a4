/*
 * Works the memo page of the order Wardrobe as a user would: a primary click makes a line the
 * edited one, the amount and currency fields act on that line, and a secondary click on it writes
 * its text back and ends the editing. The index of the edited line, -1 for none, is the state
 * these steps share. Many checks read the order's stored lines, where the text and the
 * {amount|currency} part are joined. The last test runs with a currency list of its own.
 */
#include "base/Paths.h"
#include "editors/Material2Tank.h"
#include "editors/Memo2Tank.h"
#include "kit/interface/Button.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/TextView.h"
#include "model/Cost.h"
#include "tests/editors/OrderWindowFixture.h"
#include "tests/support/Sandbox.h"
#include "widgets/EMenuField.h"
#include "widgets/TIOView.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class MemoListTest : public OrderWindowFixture {
protected:
    using OrderWindowFixture::OrderWindowFixture;

    // The sample's wardrobe has two lines: "Birch plywood {412.8|EUR}" and "Soft-close hinges {96|EUR}".
    void ShowWardrobeMemos()
    {
        OpenSample();
        OpenWindow();
        BMessage show('OUIx');
        show.AddInt32("order", OrderNamed("Wardrobe").id);
        Post(show);
        // 'O2dt' switches between the layout and the memo page, so it is sent once; a second one
        // would lead back to the layout.
        Send('O2dt');
        fPage = Find<Material2Tank>("m2Tank");
        ASSERT_NE(fPage, nullptr);
    }

    std::vector<std::string> Lines()
    {
        const ProjectLock lock;
        return OrderNamed("Wardrobe").memos;
    }

    // Looks the view up by its place each time, since the places shift when a line is deleted;
    // at() throws for an index past the end.
    Memo2Tank* Memo(size_t index)
    {
        return Locked([&] { return fPage->Memos().at(index); });
    }
    std::string Field(const char* name)
    {
        return Locked([&] { return Find<TIOView>(name)->Text(); });
    }
    // Tries three kinds of view in turn, each with its own IsEnabled; the name has to belong to
    // one of them.
    bool Enabled(const char* name)
    {
        return Locked([&] {
            BView* view = Window()->FindView(name);
            if (auto* button = dynamic_cast<BButton*>(view))
                return button->IsEnabled();
            if (auto* field = dynamic_cast<TIOView*>(view))
                return field->IsEnabled();
            return dynamic_cast<EMenuField*>(view)->IsEnabled();
        });
    }
    std::string Marked()
    {
        return Locked([&] {
            const BMenuItem* item = Find<EMenuField>("mny")->Menu()->FindMarked();
            return item ? std::string(item->Label()) : std::string();
        });
    }

    // What the amount and currency fields commit through the application, for the line being edited.
    void Commit(uint32 code, const std::string& value)
    {
        BMessage commit(code);
        commit.AddString("_value", value);
        // The index is read while the message is built, so a line has to be in editing by then;
        // otherwise it is -1.
        commit.AddInt32("memoIdx", Locked([&] { return fPage->EditIndex(); }));
        Post(commit);
    }

    void Edit(size_t index) { kit::driver::Click(kit::driver::Spot(Memo(index), BPoint(30, 20))); }
    void WriteBack(size_t index)
    {
        kit::driver::Click(kit::driver::Spot(Memo(index), BPoint(30, 20)), B_SECONDARY_MOUSE_BUTTON);
    }

    Material2Tank* fPage = nullptr;
};

TEST_F(MemoListTest, ShowsEachLineWithoutItsAmountAndTheFieldsOfTheLineEdited)
{
    ShowWardrobeMemos();
    ASSERT_EQ(Locked([&] { return fPage->Memos().size(); }), 2u);
    EXPECT_STREQ(Locked([&] { return Memo(0)->Text(); }), "Birch plywood ");
    EXPECT_EQ(Locked([&] { return Memo(0)->AmountPart(); }), "{412.8|EUR}");
    EXPECT_FALSE(Enabled("fDec"));
    EXPECT_FALSE(Enabled("fko"));
    EXPECT_FALSE(Enabled("mny"));

    Edit(1);
    EXPECT_EQ(Locked([&] { return fPage->EditIndex(); }), 1);
    EXPECT_EQ(Field("fko"), "96");
    EXPECT_EQ(Field("fmo"), "EUR");
    EXPECT_TRUE(Locked([&] { return Memo(1)->IsSelected() && Memo(1)->IsEditable() && !Memo(0)->IsSelected(); }));
    EXPECT_FALSE(Enabled("fNew"));
    EXPECT_TRUE(Enabled("fDec"));
    EXPECT_TRUE(Enabled("fko"));
}

TEST_F(MemoListTest, TheCurrencyFieldStaysInsideThePageOfAWindowOfItsLeastWidth)
{
    ShowWardrobeMemos();
    Locked([&] {
        const BRect page = fPage->Bounds();
        const BRect field = Find<EMenuField>("mny")->Frame();
        EXPECT_LE(field.right, page.right - 2);
        EXPECT_GE(field.left, Find<TIOView>("fko")->Frame().right);
        // The divider is the width given to the label, so this measures what is left for the
        // choice itself.
        EXPECT_GE(field.Width() - Find<EMenuField>("mny")->Divider(), BFont(be_plain_font).StringWidth("EUR - Euro"));
    });
}

TEST_F(MemoListTest, EscapeClosesTheWindowAlsoWhileAMemoIsEdited)
{
    ShowWardrobeMemos();
    Edit(0);
    // Asserted first, as Escape proves nothing here unless the memo has the focus and gets the
    // key.
    ASSERT_TRUE(Locked([&] { return Window()->CurrentFocus() == Memo(0); }));
    kit::driver::PressKey(Window(), B_ESCAPE_KEY);
    kit::driver::Settle();
    for (BWindow* window : kit::driver::VisibleWindows())
        EXPECT_EQ(dynamic_cast<OrderWindow*>(window), nullptr);
}

TEST_F(MemoListTest, NewLinesAmountsAndCurrenciesAreWrittenIntoTheOrder)
{
    ShowWardrobeMemos();
    posted.Clear();
    Send('MTne');
    EXPECT_EQ(Lines().back(), "3) \tnew_memo {0,000|EUR}");
    EXPECT_EQ(Locked([&] { return fPage->EditIndex(); }), 2);
    EXPECT_EQ(Field("fko"), "0,000");
    EXPECT_EQ(Field("fmo"), "EUR");
    EXPECT_FALSE(Enabled("fNew"));

    const struct {
        uint32 code;
        const char* value;
        const char* line;
    } changes[] = {
        { 'MTbe', "1,5", "3) \tnew_memo {1.500|EUR}" },
        { 'MTbe', "abc", "3) \tnew_memo {0.000|EUR}" },
        { 'MTbe', "250", "3) \tnew_memo {250.000|EUR}" },
        { 'MTmy', "CHF", "3) \tnew_memo {250.000|CHF}" },
    };
    // The rows build on each other: the currency change in the last one keeps the 250.000 of the
    // row before.
    for (const auto& [code, value, line] : changes) {
        Commit(code, value);
        EXPECT_EQ(Lines().back(), line) << value;
    }
    EXPECT_GE(posted.With('MT__').size(), 4u);

    // The text typed into the line goes with it when a secondary click writes it back.
    Edit(2);
    // The click may leave the cursor in the middle of the text, so End is needed to type behind
    // it. Of the two spaces in the result one ends the new line's own text and the other is typed.
    kit::driver::PressKey(Window(), B_END_KEY);
    kit::driver::Type(Window(), " Öl für 12 €");
    WriteBack(2);
    EXPECT_EQ(Lines().back(), "3) \tnew_memo  Öl für 12 €{250.000|CHF}");
    EXPECT_EQ(Locked([&] { return fPage->EditIndex(); }), -1);
    EXPECT_FLOAT_EQ(CostOfMemo(Lines().back()).amount, 250);
    EXPECT_EQ(CostOfMemo(Lines().back()).currency, "CHF");
}

TEST_F(MemoListTest, ASecondaryClickOnAnotherLineLeavesBothLinesAsTheyWere)
{
    ShowWardrobeMemos();
    const std::vector<std::string> before = Lines();
    Edit(0);
    WriteBack(1);
    EXPECT_EQ(Lines(), before);
    EXPECT_EQ(Locked([&] { return fPage->EditIndex(); }), -1);
}

TEST_F(MemoListTest, ALongLineIsCutWithANotice)
{
    ShowWardrobeMemos();
    Edit(0);
    // Two letters show which end is lost: of 600 bytes the first 500 stay, 300 a and 200 b, and
    // the amount part is put behind them uncut.
    Locked([&] { Memo(0)->SetText(std::string(300, 'a').append(std::string(300, 'b')).c_str()); });
    WriteBack(0);
    EXPECT_EQ(Lines()[0], std::string(300, 'a') + std::string(200, 'b') + "{412.8|EUR}");
    EXPECT_EQ(alerts.Texts(), std::vector<std::string> { "please use only 500 Byte.." });
}

TEST_F(MemoListTest, DeleteRemovesTheLineBeingEdited)
{
    ShowWardrobeMemos();
    Edit(0);
    Send('MTdc');
    EXPECT_THAT(Lines(), ElementsAre("Soft-close hinges {96|EUR}"));
    EXPECT_EQ(Locked([&] { return fPage->Memos().size(); }), 1u);
    EXPECT_FALSE(Enabled("fDec"));

    Edit(0);
    Send('MTdc');
    EXPECT_TRUE(Lines().empty());
    // With the last line gone the fields fall back to 0,000 and EUR, and a new line can be made
    // again.
    EXPECT_EQ(Field("fko"), "0,000");
    EXPECT_EQ(Field("fmo"), "EUR");
    EXPECT_THAT(Marked(), testing::StartsWith("EUR"));
    EXPECT_TRUE(Enabled("fNew"));
}

// A currency list with seven favourites, of which the pop-up shows four, a separator, and the others.
class MemoCurrencyTest : public MemoListTest {
protected:
    // The list is written by a function handed to the base constructor, because this class's own
    // body runs only once the base is complete.
    MemoCurrencyTest()
        : MemoListTest([] {
            std::string list;
            for (const char* code : { "EUR", "USD", "GBP", "JPY", "CHF", "SEK", "NOK" })
                list += std::string("+EUR/") + code + " \t\t\t1.00000 \t\t" + code + "\n";
            PutFile(PathBesideProgram("Language", "money", ".list"), list);
        })
    {
    }

    std::vector<std::string> PopUpLabels()
    {
        return Locked([&] {
            std::vector<std::string> labels;
            BMenu* menu = Find<EMenuField>("mny")->Menu();
            // ItemAt gives null behind the last item, which ends the loop; a separator shows up as
            // an empty label.
            for (int32 index = 0; BMenuItem* item = menu->ItemAt(index); ++index)
                labels.push_back(item->Label());
            return labels;
        });
    }
};

TEST_F(MemoCurrencyTest, ACurrencyChosenFromFarDownMovesToTheTop)
{
    ShowWardrobeMemos();
    ASSERT_THAT(PopUpLabels(),
        ElementsAre(testing::StartsWith("EUR"), testing::StartsWith("USD"), testing::StartsWith("GBP"),
            testing::StartsWith("JPY"), "", testing::StartsWith("CHF"), testing::StartsWith("SEK"),
            testing::StartsWith("NOK")));
    Edit(0);
    BMessage choice('MT_w');
    choice.AddString("_name", "SEK");
    Send(choice);
    // Only the currency is replaced: 412.8 is not brought to three decimals as a typed amount is.
    EXPECT_EQ(Lines()[0], "Birch plywood {412.8|SEK}");
    EXPECT_THAT(Marked(), testing::StartsWith("SEK"));

    // Shown again, it stands first, and the separator still follows the fourth item.
    Edit(0);
    // SEK came from behind the separator, so JPY, the fourth until now, is pushed over it.
    EXPECT_THAT(PopUpLabels(),
        ElementsAre(testing::StartsWith("SEK"), testing::StartsWith("EUR"), testing::StartsWith("USD"),
            testing::StartsWith("GBP"), "", testing::StartsWith("JPY"), testing::StartsWith("CHF"),
            testing::StartsWith("NOK")));
}

} // namespace
