// A window that prints what reaches it, for the tests under Xvfb. Its left half is the red view "left", its
// right half the blue view "right". A green square in "left" can be dragged, the secondary button opens a
// pop-up that grabs, and Command with a letter does what ProbeWindow::MessageReceived() says.

#include "base/ProgramIdentity.h"
#include "kit/app/Application.h"
#include "kit/app/Clipboard.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/Cursor.h"
#include "kit/interface/View.h"
#include "kit/interface/Window.h"
#include "kit/support/OS.h"

#include <cstdio>

namespace {

constexpr const char* kBitmapField = "image/x-vnd.Be-bitmap";

// Builds the string from pointer and length, so the field needs no terminating null and may
// contain one.
std::string TextOf(const BMessage& message)
{
    const void* text = "";
    ssize_t size = 0;
    message.FindData("text/plain", B_MIME_TYPE, &text, &size);
    return std::string(static_cast<const char*>(text), size);
}

// An image takes precedence over text. Without an image field the archive stays empty, the bitmap
// made from it is not valid, and the text is printed instead.
void PrintClipboard()
{
    // The clipboard's data may be read only while it is locked, so the lock is held until the text
    // has been printed.
    be_clipboard->Lock();
    BMessage archive;
    be_clipboard->Data()->FindMessage(kBitmapField, &archive);
    const BBitmap bitmap(&archive);
    const std::string text = TextOf(*be_clipboard->Data());
    if (bitmap.IsValid())
        std::printf("pasted image %dx%d red=%d\n", bitmap.Columns(), bitmap.Rows(), bitmap.PixelAt(0, 0).red);
    else
        std::printf("pasted %zu bytes: %.40s\n", text.size(), text.c_str());
    be_clipboard->Unlock();
}

// Replaces the whole content: Clear() drops the old data, and only Commit() makes the new data
// visible to other programs.
void PutOnClipboard(const BMessage& data)
{
    be_clipboard->Lock();
    be_clipboard->Clear();
    *be_clipboard->Data() = data;
    be_clipboard->Commit();
    be_clipboard->Unlock();
    std::printf("copied\n");
}

// Declared ahead because Probe::MouseDown() opens a pop-up, whose window in turn holds a Probe.
void OpenPopUp(BPoint screen);

// Prints each event after its own name, so the output shows which view was reached. It serves as a
// coloured half of the main window and as the content of the pop-up and the modal window.
class Probe : public BView {
public:
    Probe(BRect frame, const char* name, rgb_color color, uint32 follows = B_FOLLOW_NONE)
        : BView(frame, name, follows, 0)
    {
        SetViewColor(color);
    }

    void MouseDown(BPoint where) override
    {
        const BMessage& press = *Window()->CurrentMessage();
        uint32 polled = 0;
        // Asks for the live button state besides the one in the message, so that a test can
        // compare the two.
        GetMouse(nullptr, &polled);
        std::printf("%s down %g,%g buttons=%d clicks=%d modifiers=%#x polled=%u\n", Name(), where.x, where.y,
            press.GetInt32("buttons"), press.GetInt32("clicks"), press.GetInt32("modifiers"), polled);
        // A pop-up or modal window closes at any press. In the main window only the secondary
        // button on its own opens a pop-up, as the comparison is with the whole button mask.
        if (Window()->Feel() != B_NORMAL_WINDOW_FEEL)
            Window()->Quit();
        else if (polled == B_SECONDARY_MOUSE_BUTTON)
            OpenPopUp(ConvertToScreen(where));
    }

    void MouseUp(BPoint where) override { std::printf("%s up %g,%g\n", Name(), where.x, where.y); }

    void KeyDown(const char* bytes, int32) override
    {
        const BMessage& key = *Window()->CurrentMessage();
        // Control characters are printed as numbers, Enter as "#10". The cast matters where char
        // is signed: the first byte of "ä", 195, would be negative and pass for a control
        // character.
        const std::string text = uint8(bytes[0]) < ' ' ? "#" + std::to_string(bytes[0]) : bytes;
        std::printf(
            "%s key=%d bytes=%s modifiers=%#x\n", Name(), key.GetInt32("key"), text.c_str(), key.GetInt32("modifiers"));
    }

    void MessageReceived(BMessage* message) override
    {
        entry_ref ref;
        // Runs for every message, so dropped files are listed whatever the message's code.
        for (int32 index = 0; message->FindRef("refs", index, &ref) == B_OK; ++index)
            std::printf("%s file %s\n", Name(), ref.Path().c_str());
        if (message->what == B_MIME_DATA)
            std::printf("%s text %s\n", Name(), TextOf(*message).c_str());
        else if (message->what == B_MOUSE_WHEEL_CHANGED)
            std::printf("%s wheel %g\n", Name(), message->GetFloat("be:wheel_delta_y"));
        else if (message->what == B_UNMAPPED_KEY_DOWN)
            std::printf("%s unmapped key=%d\n", Name(), message->GetInt32("key"));
        else if (message->what == B_PASTE)
            PrintClipboard();
    }
};

// Drags itself by polling the mouse inside MouseDown(), which keeps the window's thread busy until
// the button is released.
class Square : public Probe {
public:
    using Probe::Probe;

    void MouseDown(BPoint grip) override
    {
        const BCursor hand(B_CURSOR_ID_GRABBING);
        be_app->SetCursor(&hand);
        std::printf("dragging, live modifiers=%#x\n", modifiers());
        BPoint where;
        // The comma operator polls before the button test, so the loop ends without a move once no
        // button is down. The position is in the square's own coordinates: gripped at 5,5 with the
        // pointer now at 12,5 it moves by 7, after which the pointer is at 5,5 again. It polls
        // every 10 ms.
        for (uint32 buttons = 0; GetMouse(&where, &buttons), buttons != 0; snooze(10'000))
            MoveBy(where.x - grip.x, where.y - grip.y);
        // Replaces the cursor before the local one is destroyed at the end of this method.
        be_app->SetCursor(B_HAND_CURSOR);
        std::printf("dragged to %g,%g\n", Frame().left, Frame().top);
    }
};

void OpenWindow(BRect frame, const char* name, window_look look, window_feel feel)
{
    auto* window = new BWindow(frame, name, look, feel, 0);
    auto* view = new Probe(window->Bounds(), name, make_color(255, 255, 0));
    window->AddChild(view);
    // Delivers presses outside the view as well, so a click elsewhere also reaches
    // Probe::MouseDown() and closes the window.
    view->SetEventMask(B_POINTER_EVENTS);
    // Without the focus the view would get no key events.
    view->MakeFocus();
    window->Show();
}

void OpenPopUp(BPoint screen)
{
    // The rectangle includes both edges, so 0 to 59 gives 60 pixels; its top left corner is placed
    // at the click.
    OpenWindow(BRect(0, 0, 59, 59).OffsetToCopy(screen), "popup", B_NO_BORDER_WINDOW_LOOK, B_MENU_WINDOW_FEEL);
}

class ProbeWindow : public BWindow {
public:
    ProbeWindow()
        : BWindow(BRect(200, 150, 599, 349), "Probe äö", B_TITLED_WINDOW, B_QUIT_ON_WINDOW_CLOSE)
    {
        // The initial size of 399 by 199 lies within these limits, as do both sizes set by the 'f'
        // command.
        SetSizeLimits(299, 699, 99, 399);
        auto* left = new Probe(BRect(0, 0, 199, 199), "left", make_color(255, 0, 0));
        left->AddChild(new Square(BRect(10, 150, 29, 169), "square", make_color(0, 255, 0)));
        AddChild(left);
        // Only the right half follows the window's size; the left one keeps its 200 pixels.
        AddChild(new Probe(BRect(200, 0, 399, 199), "right", make_color(0, 0, 255), B_FOLLOW_ALL));
        left->MakeFocus();
        // The letter itself is the message code, so a new command needs an entry here and a case
        // in MessageReceived().
        for (const char key : { 't', 'i', 'm', 'f', 'h' })
            AddShortcut(key, 0, new BMessage(key));
    }

    void FrameMoved(BPoint to) override { std::printf("moved %g,%g\n", to.x, to.y); }
    void FrameResized(float width, float height) override { std::printf("resized %gx%g\n", width, height); }
    void WindowActivated(bool active) override { std::printf("active=%d\n", active); }

    void MessageReceived(BMessage* message) override
    {
        BMessage data;
        switch (message->what) {
        case 't':
            // The terminating null is not part of the data; in UTF-8 the text has 7 bytes, two
            // each for "ü" and "ß".
            data.AddData("text/plain", B_MIME_TYPE, "Grüße", sizeof "Grüße" - 1);
            PutOnClipboard(data);
            break;
        case 'i':
            Screenshot()->Archive(&data);
            PutOnClipboard(data);
            break;
        case 'm':
            OpenWindow(BRect(700, 500, 799, 599), "modal", B_MODAL_WINDOW_LOOK, B_MODAL_APP_WINDOW_FEEL);
            break;
        case 'f':
            // Two sizes in a row, on a window that the user cannot resize.
            SetFlags(Flags() | B_NOT_V_RESIZABLE);
            ResizeTo(449, 119);
            // Sends the first resize off before the second is asked for, so the two stay separate
            // requests.
            Sync();
            ResizeTo(499, 299);
            MoveTo(320, 240);
            break;
        case 'h':
            Hide();
            // The hiding has to reach the display server before the window is renamed and shown
            // again.
            Sync();
            SetTitle("Probe again");
            Show();
            break;
        }
    }
};

}

int main()
{
    UseProgramIdentity();
    // Each line goes out as soon as it ends, even into a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    BApplication application("application/x-vnd.Harvetone-WindowProbe");
    (new ProbeWindow)->Show();
    application.Run();
}
