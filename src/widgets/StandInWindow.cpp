#include "widgets/StandInWindow.h"

#include "base/Post.h"
#include "kit/interface/StringView.h"
#include "settings/Labels.h"

StandInWindow::StandInWindow(BRect frame, const char* title, KeySender sender, uint32 closeCode, uint32 closedNotice)
    : BWindow(frame, title, B_TITLED_WINDOW, 0)
    , fKeySender(sender)
    , fCloseCode(closeCode)
    , fClosedNotice(closedNotice)
{
    AddChild(MakeStandInView(Bounds()));
}

StandInWindow::~StandInWindow()
{
    PostToApp(fClosedNotice);
}

void StandInWindow::MessageReceived(BMessage* message)
{
    if (message->what == fCloseCode)
        PostMessage(B_QUIT_REQUESTED);
    else if (message->what == B_KEY_DOWN)
        KeyByOpen(0, message, fKeySender);
    else
        BWindow::MessageReceived(message);
}

BView* MakeStandInView(BRect frame)
{
    auto* view = new BStringView(BRect(frame.left, frame.top, frame.right, frame.top + frame.Height() / 2), "stand-in",
        Tr("This window is not available yet."), B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP);
    view->SetAlignment(B_ALIGN_CENTER);
    return view;
}
