#include "config/ConfigCard.h"

#include "base/CalDay.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "kit/interface/Button.h"
#include "kit/interface/StringView.h"
#include "kit/interface/TextControl.h"
#include "settings/Labels.h"
#include "widgets/StandInWindow.h"

ConfigCard* ConfigCard::getConfigCard(BRect frame, const char*, const BMessage* request, int32 page, BRect size)
{
    if (sOpen)
        return sOpen;
    request->FindRect("_wsize", &size);
    return sOpen = new ConfigCard(BRect(frame.LeftTop(), frame.LeftTop() + size.RightBottom()), *request, page);
}

ConfigCard::ConfigCard(BRect frame, const BMessage& request, int32 page)
    : BWindow(frame, "Modal-Window", B_MODAL_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL, B_NOT_RESIZABLE | B_OUTLINE_RESIZE)
    , fRequest(request)
{
    // The card serves the calendar, which stays usable meanwhile: it must not slip behind it.
    SetOwnerToMainWindow();
    if (page == kNamePage)
        AddNamePage();
    else
        AddChild(MakeStandInView(Bounds()));
    AddButton(5, Tr("Cancel"), 'N_CA');
    PostToApp('WQTO');
    PostToApp('CCAC');
}

ConfigCard::~ConfigCard()
{
    ProjectLock lock;
    sOpen = nullptr;
    PostToApp('WQTC');
    PostToApp('CCAC');
}

void ConfigCard::AddNamePage()
{
    const float width = Bounds().Width();
    auto* prompt = new BStringView(BRect(7, 6, width - 7, 28), "md", Tr("Projectname:"));
    prompt->SetAlignment(B_ALIGN_CENTER);
    prompt->SetFontSize(18);
    AddChild(prompt);

    const std::string proposal = fRequest.what == 'NNA_' ? StringPrintf("Proj%02d", Today().day) : "";
    fNameField = new BTextControl(BRect(6, 35, width - 6, 55), "tin", nullptr, proposal.c_str(), nullptr);
    fNameField->SetDivider(0);
    AddChild(fNameField);
    fNameField->MakeFocus(true);

    AddButton(width / 2 + 6, Tr("OK"), 'N_OK');
}

void ConfigCard::AddButton(float left, const char* label, uint32 code)
{
    const BRect frame = BRect(0, 0, Bounds().Width() / 2 - 10, 22).OffsetToCopy(left, Bounds().Height() - 28);
    auto* button = new BButton(frame, label, label, new BMessage(code));
    AddChild(button);
    // Enter presses this button. The field sends nothing itself: it would also do so on losing the focus to Cancel.
    button->MakeDefault(code == 'N_OK');
}

// An open card may lie behind the calendar, so it is raised. Showing it again would wait for its lock while the
// caller holds the project lock.
void ConfigCard::Show()
{
    if (IsHidden())
        BWindow::Show();
    else
        Activate();
}

void ConfigCard::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case 'N_OK':
        SendName();
        Quit();
        break;
    case 'N_CA':
        PostToApp('WB_A');
        Quit();
        break;
    default:
        BWindow::MessageReceived(message);
    }
}

void ConfigCard::SendName()
{
    BMessage answer(fRequest.what == 'NNA_' ? BMessage('OPEN') : fRequest);
    answer.AddString(answer.what == 'OPEN' ? "open" : answer.what == 'SAS_' ? "save_as" : "fname:", fNameField->Text());
    PostToApp(answer);
}
