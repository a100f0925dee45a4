/*
 * Drives buttons, check boxes, radio buttons and the colour control with simulated mouse and key
 * input. The controls sit in the fixture's window, which logs the messages they send; a test then
 * compares the codes, and their order shows which control acted first. State is read or changed
 * under the window's lock, through Read() and Locked().
 */
#include "kit/interface/Button.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/ColorControl.h"
#include "kit/interface/Palette.h"
#include "kit/interface/RadioButton.h"
#include "kit/interface/TextControl.h"
#include "tests/kit/interface/ControlsTest.h"

using ButtonTest = ControlsTest;

TEST_F(ButtonTest, SendsOnlyWhenReleasedOverItWhileEnabled)
{
    auto* button = Add(new BButton(BRect(10, 10, 90, 35), "go", "Go", new BMessage('go__')));
    kit::driver::Click(button);
    EXPECT_EQ(log.WaitFor('go__').GetPointer("source"), button);
    EXPECT_EQ(TakeCodes(), "go__");

    // The release lands outside the button; neither this nor the click on the disabled one may
    // leave a message.
    kit::driver::Drag(button, BPoint(200, 0));
    Locked([&] { button->SetEnabled(false); });
    kit::driver::Click(button);
    EXPECT_EQ(TakeCodes(), "");
}

TEST_F(ButtonTest, EnterCommitsTheFieldThenPressesTheDefaultButtonButStaysInAnEditor)
{
    auto* button = new BButton(BRect(10, 10, 90, 35), "ok", "OK", new BMessage('okay'));
    button->MakeDefault(true);
    Add(button);
    auto* field = Add(new BTextControl(BRect(10, 50, 200, 70), "field", nullptr, "", new BMessage('text')));
    auto* editor = Add(new BTextView(BRect(10, 80, 200, 150), "editor", BRect(0, 0, 190, 70), B_FOLLOW_NONE));

    kit::driver::Click(field);
    kit::driver::Type(window, "a\n");
    // The field sends its change first, so whoever handles the button's message already finds the
    // text committed.
    EXPECT_EQ(TakeCodes(), "text okay");

    kit::driver::Click(editor);
    kit::driver::Type(window, "\n");
    EXPECT_EQ(TakeCodes(), "");

    // The window must not keep pointing at a default button that is deleted.
    Locked([&] { delete button; });
    EXPECT_EQ(Read([&] { return window->DefaultButton(); }), nullptr);
}

TEST_F(ButtonTest, TabSkipsDisabledControlsAndSpaceTogglesACheckBox)
{
    auto* disabled = Add(new BCheckBox(BRect(10, 10, 90, 30), "a", "A", new BMessage('boxA')));
    Add(new BCheckBox(BRect(10, 40, 90, 60), "b", "B", new BMessage('boxB')));
    Locked([&] { disabled->SetEnabled(false); });

    // The tab passes A and lands on B; the two spaces then switch B on and off again.
    kit::driver::Type(window, "\t  ");
    ASSERT_EQ(log.Codes(), "boxB boxB");
    EXPECT_EQ(log.All()[0].GetInt32("be:value", -1), B_CONTROL_ON);
    EXPECT_EQ(log.All()[1].GetInt32("be:value", -1), B_CONTROL_OFF);
}

TEST_F(ButtonTest, RadioButtonsExcludeOnlyTheirSiblings)
{
    const auto makeOn = [](float top) {
        auto* button = new BRadioButton(BRect(10, top, 90, top + 20), "radio", "Radio", new BMessage('radi'));
        // Turned on before it has a parent, so it has no siblings to turn off yet.
        button->SetValue(B_CONTROL_ON);
        return button;
    };
    auto* before = Add(makeOn(10));
    auto* clicked = Add(new BRadioButton(BRect(10, 40, 90, 60), "clicked", "Clicked", new BMessage('radi')));
    auto* after = Add(makeOn(70));
    auto* group = Add(new BView(BRect(100, 0, 300, 100), "group", B_FOLLOW_NONE, 0));
    auto* cousin = makeOn(10);
    Locked([&] { group->AddChild(cousin); });

    kit::driver::Click(clicked);
    EXPECT_EQ(Read([&] {
        return std::vector { before->Value(), clicked->Value(), after->Value(), cousin->Value() };
    }),
        (std::vector { 0, 1, 0, 1 }));
    EXPECT_EQ(TakeCodes(), "radi");
}

TEST_F(ButtonTest, ColorControlTakesACellAndKeepsARampInsideItsRange)
{
    auto* control = Add(new BColorControl(BPoint(4, 4), B_CELLS_32x8, 8, "colors", new BMessage('colo')));
    const auto color = [&] { return Read([&] { return control->ValueAsColor(); }); };

    // The bottom right corner is the last point of the cell, so this also checks that the edge
    // belongs to it.
    kit::driver::Click({ control, control->CellFrame(100).RightBottom() });
    rgb_color expected = kit::palette_color(100);
    EXPECT_EQ(color(), expected);
    EXPECT_EQ(TakeCodes(), "colo");

    // The pointer leaves the ramp far to the right: red stops at 255, while green and blue keep
    // the values of cell 100.
    kit::driver::Drag({ control, control->RampFrame(0).LeftTop() }, BPoint(300, 40));
    expected.red = 255;
    EXPECT_EQ(color(), expected);
}
