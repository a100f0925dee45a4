/*
 * Checks a labelled field that is edited in place and posts its value to the application when
 * editing ends. A click on the label opens the editor as a child view, and efocus() names the one
 * field being edited, across all windows. Posts turns what the application received into short
 * strings of code, value and cancel flag, which the tests compare in order.
 */
#include "widgets/TIOView.h"

#include "base/FourCharCode.h"
#include "tests/support/WidgetFixture.h"

using namespace testing;

namespace {

class TIOViewTest : public WidgetFixture {
protected:
    static TIOView* AddField(PanelWindow* to, float top, uint32 code)
    {
        // The rectangle has no height of its own, so the field must choose one tall enough for
        // ClickLabel to hit at y = 10.
        auto* field = new TIOView(BRect(10, top, 300, top), "field", "Hours:", BMessage(code));
        field->SetText("8:00");
        return to->Add(field);
    }

    static void ClickLabel(TIOView* field, uint32 button = B_PRIMARY_MOUSE_BUTTON)
    {
        kit::driver::Click({ field, BPoint(20, 10) }, button);
    }

    // "code value cancel" for each post.
    std::vector<std::string> Posts()
    {
        std::vector<std::string> posts;
        for (const BMessage& post : app.Posts().All())
            posts.push_back(long2asc(post.what) + " " + post.GetString("_value") + " " + post.GetString("_cancel"));
        return posts;
    }

    // Initialised after the WidgetFixture base has been built, so window already exists here.
    TIOView* field = AddField(window, 10, 'PBRU');
};

TEST_F(TIOViewTest, EnterTakesTheTextEvenAfterTheMouseHasWandered)
{
    TIOView* other = AddField(window, 50, 'PBIF');
    ClickLabel(field);
    EXPECT_EQ(TIOView::efocus(), field);
    kit::driver::Type(window, "12");
    // The mouse crosses another field and returns between keystrokes. Editing must carry on, so
    // "12" and ":30" end up as one value; the first typed character replaces the old "8:00".
    kit::driver::MoveMouse(other);
    kit::driver::MoveMouse({ field, BPoint(20, 10) });
    kit::driver::Type(window, ":30\n");

    EXPECT_THAT(Posts(), ElementsAre("PBRU 12:30 no"));
    EXPECT_EQ(field->DisplayText(), "Hours: 12:30");
    EXPECT_EQ(field->CountChildren(), 0);
    EXPECT_EQ(TIOView::efocus(), nullptr);
}

TEST_F(TIOViewTest, EscKeepsTheValueAndOnlyThatPostSaysCancelled)
{
    ClickLabel(field);
    kit::driver::Type(window, "99");
    // This click ends editing without taking "99", so the post repeats the old 8:00 with "yes".
    // The second round shows that the cancel flag does not stick to later posts.
    kit::driver::Click(field->FindView("-"));
    ClickLabel(field);
    kit::driver::Type(window, "7\n");
    EXPECT_THAT(Posts(), ElementsAre("PBRU 8:00 yes", "PBRU 7 no"));
}

TEST_F(TIOViewTest, EveryOtherWayOfClosingCommitsToo)
{
    TIOView* neighbour = AddField(window, 50, 'PBIF');
    TIOView* stranger = AddField(new PanelWindow, 10, 'DAYa');
    // thenOpen is the field expected to be in edit afterwards: none, the same one again, or the
    // one just clicked. The second case enables the neighbour again because a later case has to
    // click it.
    const struct {
        const char* name;
        std::function<void()> close;
        const TIOView* thenOpen;
    } cases[] = {
        { "DecBTC", [&] { window->Do([&] { field->DecBTC(); }); }, nullptr },
        { "disabling any field",
            [&] { window->Do([&] { neighbour->SetEnabled(false), neighbour->SetEnabled(true); }); }, nullptr },
        { "its own label", [&] { ClickLabel(field); }, field },
        { "a neighbour", [&] { ClickLabel(neighbour); }, neighbour },
        { "another window's field", [&] { ClickLabel(stranger); }, stranger },
    };
    for (const auto& [name, close, thenOpen] : cases) {
        SCOPED_TRACE(name);
        // The previous case may have left a field open, and this click then commits it. That post
        // is removed by the Clear below, which therefore has to come after the typing and before
        // close().
        ClickLabel(field);
        // Typing the case's name gives each case a value of its own, so a post from another case
        // cannot pass for this one.
        kit::driver::Type(window, name);
        app.Posts().Clear();
        close();
        EXPECT_THAT(Posts(), ElementsAre("PBRU " + std::string(name) + " no"));
        EXPECT_EQ(TIOView::efocus(), thenOpen);
    }
}

TEST_F(TIOViewTest, ASecondaryClickPostsWithoutEditingAndADisabledFieldDoesNothing)
{
    // The secondary click posts the current value and opens no editor. The one expected post is
    // from this click; the one on the disabled field adds none.
    ClickLabel(field, B_SECONDARY_MOUSE_BUTTON);
    window->Do([&] { field->SetEnabled(false); });
    ClickLabel(field);
    EXPECT_THAT(Posts(), ElementsAre("PBRU 8:00 no"));
    EXPECT_EQ(field->CountChildren(), 0);
}

TEST_F(TIOViewTest, ADeletedFieldIsForgotten)
{
    ClickLabel(field);
    // Deleted in the middle of editing: efocus() must not keep pointing at the dead field, and no
    // value is posted for it.
    window->Do([&] { delete field; });
    EXPECT_EQ(TIOView::efocus(), nullptr);
    EXPECT_THAT(Posts(), IsEmpty());
}

}
