// A window with a menu bar, a text control and an area with a pop-up menu. It prints what they send.

#include "base/ProgramIdentity.h"
#include "kit/app/Application.h"
#include "kit/interface/Alert.h"
#include "kit/interface/MenuBar.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/TextControl.h"

#include <cstdio>

namespace {

enum : uint32 { kChosen = 'item', kEntered = 'text', kAsk = 'ask_' };

// Flushes each line, since output to a pipe is otherwise held back until a buffer fills and a
// waiting reader would see nothing.
void Say(const std::string& line)
{
    std::puts(line.c_str());
    std::fflush(stdout);
}

// The label travels in the message, so one case in ProbeWindow::MessageReceived() can report every
// item made here.
BMenuItem* Item(const char* label, char shortcut = 0)
{
    auto* message = new BMessage(kChosen);
    message->AddString("label", label);
    return new BMenuItem(label, message, shortcut);
}

class PopUpArea : public BView {
public:
    PopUpArea()
        : BView(BRect(0, 100, 399, 299), "area", B_FOLLOW_ALL, 0)
    {
    }

    void MouseDown(BPoint where) override
    {
        auto* menu = new BPopUpMenu("pop-up");
        for (const char* label : { "Top", "Middle", "Bottom" })
            menu->AddItem(Item(label));
        // The choice goes to the window, whose kChosen case prints it.
        menu->SetTargetForItems(Window());
        // Go() is asynchronous here and returns while the menu is still open, so the menu has to
        // delete itself once it closes.
        menu->SetAsyncAutoDestruct(true);
        // Opens the menu 20 left of and 10 above the click, which puts the pointer inside it: a
        // click at 300,250 on the screen opens it at 280,240.
        menu->Go(ConvertToScreen(where) - BPoint(20, 10), true, false, true);
    }
};

class ProbeWindow : public BWindow {
public:
    ProbeWindow()
        : BWindow(BRect(100, 100, 499, 399), "Controls", B_TITLED_WINDOW, B_QUIT_ON_WINDOW_CLOSE)
    {
        auto* recent = new BMenu("Recent");
        recent->AddItem(Item("Last week"));
        auto* file = new BMenu("File");
        file->AddItem(Item("Open", 'O'));
        file->AddItem(new BMenuItem("Ask", new BMessage(kAsk), 'K'));
        file->AddItem(recent);
        auto* bar = new BMenuBar(Bounds(), "bar");
        bar->AddItem(file);

        AddChild(bar);
        AddChild(fField);
        AddChild(new PopUpArea);
    }

    void MessageReceived(BMessage* message) override
    {
        switch (message->what) {
        case kChosen:
            Say(std::string("chose ") + message->GetString("label"));
            break;
        case kEntered:
            Say(std::string("entered ") + fField->Text());
            break;
        case kAsk:
            // Go() without an invoker waits for a button and returns its index, so this prints
            // "answered 0" for No and 1 for Yes. The alert deletes itself.
            Say("answered " + std::to_string((new BAlert("Question", "Sure?", "No", "Yes"))->Go()));
            break;
        default:
            BWindow::MessageReceived(message);
        }
    }

private:
    // Created before the constructor's body runs, which adds it to the window. The message is sent
    // when the text is committed, and the text itself is read from the field.
    BTextControl* fField = new BTextControl(BRect(10, 40, 390, 62), "field", nullptr, "", new BMessage(kEntered));
};

}

int main()
{
    UseProgramIdentity();
    // The application object must exist before the first window is made.
    BApplication application("application/x-vnd.Harvetone-ControlsProbe");
    (new ProbeWindow)->Show();
    application.Run();
}
