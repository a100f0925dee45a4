/*
 * Checks how text is broken into lines and edited, from the bare layout up to a text control and a
 * scrolled editor. The layout tests call kit::TextLayout directly; the others type, click and drag
 * through the driver and read back the text or the message codes. Offsets count bytes of UTF-8, so
 * the umlauts show whether a step splits a character.
 */
#include "kit/app/Clipboard.h"
#include "kit/interface/ScrollView.h"
#include "kit/interface/TextControl.h"
#include "tests/kit/interface/ControlsTest.h"

namespace {

class TextTest : public ControlsTest {
protected:
    BTextView* AddEditor(const char* text)
    {
        auto* view = Add(new BTextView(BRect(10, 100, 210, 160), "editor", BRect(2, 2, 198, 58), B_FOLLOW_NONE));
        Locked([&] {
            view->SetText(text);
            view->MakeFocus();
        });
        return view;
    }

    BTextControl* AddField(float top, const char* text)
    {
        return Add(new BTextControl(BRect(10, top, 110, top + 21), "field", nullptr, text, new BMessage('done')));
    }

    template <typename View> std::string TextOf(View* view)
    {
        return Read([&] { return std::string(view->Text()); });
    }
};

std::vector<std::string> LinesOf(const std::string& text, float width)
{
    const kit::TextLayout layout(text, *be_fixed_font, 28, width);
    std::vector<std::string> lines;
    for (int32 index = 0; index < layout.CountLines(); ++index)
        lines.push_back(text.substr(layout.LineAt(index).start, layout.LineAt(index).end - layout.LineAt(index).start));
    return lines;
}

}

TEST(TextLayoutTest, WrapsAtBlanksAndInsideOverlongWordsButNeverInsideACharacter)
{
    // Half a pixel more than five characters take, so rounding cannot push the fifth one out. The
    // blank at a break may hang over: "ab cd " has six.
    const float five = be_fixed_font->StringWidth("12345") + 0.5f;
    using Lines = std::vector<std::string>;
    const std::tuple<const char*, float, Lines> cases[] = {
        { "", five, { "" } },
        { "ab cd ef", five, { "ab cd ", "ef" } },
        { "a\n\nb\n", five, { "a", "", "b", "" } },
        { "äöüäöüß x", five, { "äöüäö", "üß x" } },
        { "äb", -10, { "ä", "b" } },
    };
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(LinesOf(text, width), lines) << text;
}

TEST(TextLayoutTest, TabsGoToTheNextStop)
{
    const kit::TextLayout layout("a\tb\t\tc", *be_plain_font, 40, std::nullopt);
    // Stops are 40 apart: the first tab takes b to 40, the next two lead over 80 to 120, where c
    // stands at offset 5. An x of 119 is nearer to 120 than to 80, so it gives 5 as well.
    EXPECT_EQ(layout.XOf(0, 2), 40);
    EXPECT_EQ(layout.XOf(0, 5), 120);
    EXPECT_EQ(layout.OffsetAt(0, 119), 5);
}

TEST_F(TextTest, FieldSendsOnEnterAndOnLeavingAfterAChangeButNotPerKey)
{
    auto* field = AddField(10, "old");
    auto* other = AddField(40, "");
    Locked([&] {
        field->SetModificationMessage(new BMessage('edit'));
        field->MakeFocus();
    });

    kit::driver::Type(window, "ü1");
    EXPECT_EQ(TextOf(field), "ü1");
    EXPECT_EQ(TakeCodes(), "edit edit");
    kit::driver::Type(window, "\n");
    EXPECT_EQ(TakeCodes(), "done");
    kit::driver::Click(other);
    EXPECT_EQ(TakeCodes(), "") << "nothing changed since Enter";

    // These keys go to other, which has no modification message: the x stays silent, and the tab
    // sends done by leaving the field.
    kit::driver::Type(window, "x\t");
    EXPECT_EQ(log.WaitFor('done').GetPointer("source"), other);
    EXPECT_EQ(TakeCodes(), "done");

    // The tab brought the focus to field, so y sends its edit. Deleting the field with that change
    // pending must not add a done.
    kit::driver::Type(window, "y");
    Locked([&] { delete field; });
    EXPECT_EQ(TakeCodes(), "edit") << "a deleted field must not name itself as a source";
}

TEST_F(TextTest, FieldTakesPastedLinesAsOneAndKeepsTheCaretInView)
{
    AddEditor("first line\r\nsecond\tline\n");
    kit::driver::PressChar(window, 'a', B_COMMAND_KEY);
    kit::driver::PressChar(window, 'c', B_COMMAND_KEY);

    auto* field = AddField(10, "");
    kit::driver::Click(field);
    kit::driver::PressChar(window, 'v', B_COMMAND_KEY);
    // The line break and the tab each become one blank and the last break goes, which leaves 22
    // bytes. Offset 22 below is therefore the end of the text, where the caret stands after
    // pasting.
    EXPECT_EQ(TextOf(field), "first line second line");
    BTextView* view = field->TextView();
    EXPECT_TRUE(Read([&] { return view->Bounds().left > 0 && view->Bounds().Contains(view->PointAt(22)); }));
}

TEST_F(TextTest, KeysEditWholeCharacters)
{
    struct Key {
        int32 code;
        uint32 modifiers = 0;
    };
    // The keys are pressed with the caret at the start of the text; then a bar is typed.
    const std::pair<std::vector<Key>, const char*> cases[] = {
        { { { B_RIGHT_ARROW_KEY } }, "ä|b cü\nd" },
        { { { B_DELETE_KEY } }, "|b cü\nd" },
        { { { B_BACKSPACE_KEY }, { B_LEFT_ARROW_KEY } }, "|äb cü\nd" },
        { { { B_END_KEY }, { B_BACKSPACE_KEY } }, "äb c|\nd" },
        { { { B_RIGHT_ARROW_KEY, B_CONTROL_KEY | B_SHIFT_KEY } }, "| cü\nd" },
        { { { B_END_KEY }, { B_DOWN_ARROW_KEY }, { B_DELETE_KEY } }, "äb cü\nd|" },
        { { { B_END_KEY, B_SHIFT_KEY }, { B_LEFT_ARROW_KEY } }, "|äb cü\nd" },
    };
    BTextView* editor = AddEditor("");
    for (const auto& [keys, expected] : cases) {
        Locked([&] { editor->SetText("äb cü\nd"); });
        for (const Key& key : keys)
            kit::driver::PressKey(window, key.code, key.modifiers);
        // The bar marks the caret or replaces what the keys selected: Control-Shift-Right selects
        // "äb", so "| cü" is left of the first line.
        kit::driver::Type(window, "|");
        EXPECT_EQ(TextOf(editor), expected);
    }
}

TEST_F(TextTest, MouseSelectsAndControlKeysCutAndPaste)
{
    BTextView* editor = AddEditor("one größe three");
    const auto at = [&](int32 offset) { return Read([&] { return editor->PointAt(offset) + BPoint(0, 4); }); };

    kit::driver::DoubleClick({ editor, at(5) });
    kit::driver::PressChar(window, 'x', B_CONTROL_KEY);
    EXPECT_EQ(TextOf(editor), "one  three");

    kit::driver::Drag({ editor, at(3) }, at(0) - at(3));
    kit::driver::PressChar(window, 'v', B_CONTROL_KEY);
    // Control-H has the code of a backspace in ASCII. It must not act as one, or the last letter
    // just pasted would go.
    kit::driver::PressChar(window, 'h', B_CONTROL_KEY);
    EXPECT_EQ(TextOf(editor), "größe  three");
}

TEST_F(TextTest, LimitAndReadOnlyHold)
{
    BTextView* editor = AddEditor("");
    Locked([&] { editor->SetMaxBytes(4); });
    // The a and the ä take 3 of the 4 bytes. The ö would make 5 and is refused whole, while the b
    // still fits.
    kit::driver::Type(window, "aäöb");
    EXPECT_EQ(TextOf(editor), "aäb");

    Locked([&] {
        // The limit cuts this to "aö", since the ü would need bytes 4 and 5. Cutting, typing and
        // backspace must then leave that as it is.
        editor->SetText("aöü");
        editor->MakeEditable(false);
        editor->SelectAll();
        editor->Cut(be_clipboard);
    });
    kit::driver::Type(window, "x\b");
    EXPECT_EQ(TextOf(editor), "aö");
}

TEST_F(TextTest, ScrollBarFollowsTheTextAndTheCaret)
{
    auto* editor = new BTextView(BRect(10, 10, 210, 70), "editor", BRect(2, 2, 198, 58), B_FOLLOW_NONE);
    BScrollBar* bar = Add(new BScrollView("scroll", editor, B_FOLLOW_NONE, 0, false, true))->ScrollBar(B_VERTICAL);
    kit::driver::Click(editor);
    kit::driver::Type(window, std::string(10, '\n'));

    Locked([&] {
        EXPECT_GT(bar->Value(), 0);
        // Ten newlines make eleven lines, with the caret on the last. The line height less one
        // tests the bottom of that line too.
        EXPECT_TRUE(editor->Bounds().Contains(editor->PointAt(10) + BPoint(0, editor->LineHeight() - 1)));
        editor->SetText("short");
        float max = -1;
        bar->GetRange(nullptr, &max);
        EXPECT_EQ(max, 0);
        EXPECT_EQ(editor->Bounds().top, 0);
    });
}
