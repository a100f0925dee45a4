/*
 * Builds the statistics window and routes its messages between the chart list, the path field and
 * the chart view. A selection in the list arrives as 'Gedo', which sets fEntry, renames the image
 * path and then goes on to the chart. Messages are dispatched under the project lock, since
 * drawing and clicks read the project's records. 'TIMG' composes the chart again into a bitmap,
 * saves it and puts it on the clipboard. The constructor shows the window itself, and the
 * destructor writes frame and entry back to the preferences.
 */
#include "stats/TartWin.h"

#include "base/Alerts.h"
#include "base/FourCharCode.h"
#include "base/Output.h"
#include "base/Paths.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/KeyCodes.h"
#include "kit/interface/ListView.h"
#include "kit/interface/ScrollView.h"
#include "kit/interface/StringItem.h"
#include "kit/interface/TextControl.h"
#include "kit/storage/FindDirectory.h"
#include "kit/support/Trace.h"
#include "model/STOrder.h"
#include "settings/Colors.h"
#include "settings/Hotkeys.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "stats/TartView.h"
#include "timeline/IconBar.h"
#include "widgets/XButton.h"

namespace {

constexpr int32 kFirstChartLabel = 3; // in statsmsg
constexpr int32 kChartEntries = 15;
constexpr float kReopenedHeight = 550;
constexpr size_t kLongestPath = 1023;
constexpr rgb_color kListColor { 254, 254, 254, 255 };
constexpr const char* kBootHome = "/boot/home";

} // namespace

std::string InHomeFolder(const std::string& path)
{
    if (!path.starts_with(kBootHome))
        return path;
    // Only the prefix is replaced and the rest is kept, slash included: if the user's folder is
    // /home/me, "/boot/home/WQS_A" becomes "/home/me/WQS_A".
    return kit::DirectoryPath(B_USER_DIRECTORY) + path.substr(std::string_view(kBootHome).size());
}

TartWin* TartWin::getTartWin(BRect frame, const BMessage&)
{
    // An open window is handed back as it is, whatever frame the caller asks for.
    if (ta_Zgr)
        return ta_Zgr;
    const Prefs* prefs = Prefs::getSTPrefs();
    ta_Zgr = new TartWin(prefs ? prefs->t_win_rect : frame);
    return ta_Zgr;
}

// The window is shown unable to change its height, as its chart view starts out; the charts then decide.
TartWin::TartWin(BRect frame)
    : BWindow(frame, "tart_win", B_TITLED_WINDOW, B_NOT_V_RESIZABLE)
{
    SetSizeLimits(SWin_W, 1000, 320, 1000);
    const BRect bounds = Bounds();

    auto* background = new BView(bounds, "bview", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    background->SetViewColor(backcolor);
    background->SetLowColor(backcolor);
    background->SetHighColor(backcolor);
    background->SetFontSize(8);
    AddChild(background);
    AddChartList(background);
    AddSnapBar(background);
    // The list and the path field use the keys that they know; Escape and the function keys work wherever the
    // focus is.
    AddKeyFilter(background, [](const BMessage& keyDown) {
        const int32 key = keyDown.GetInt32("key", 0);
        // Escape to F12 is tested as one run of key codes, both ends included. A message without a
        // "key" counts as 0.
        if (key < B_ESCAPE_KEY || key > B_F12_KEY)
            return false;
        KeyByOpen(0, &keyDown, kKeyFromStatisticsWindow);
        return true;
    });

    // The text given here stands until the first 'Gedo' is handled, when SetSnappathText puts in
    // the path for the chart shown.
    fPath = new BTextControl(BRect(170, bounds.bottom - 26, bounds.right - 16, bounds.bottom - 4), "spath", nullptr,
        InHomeFolder(Tr(statsmsg, 2)).c_str(), new BMessage('TSpa'), B_FOLLOW_LEFT_RIGHT | B_FOLLOW_BOTTOM);
    fPath->SetDivider(0);
    BFont font(be_plain_font);
    font.SetSize(12);
    fPath->TextView()->SetFontAndColor(&font);
    background->AddChild(fPath);

    // The list has to exist by now, because the view takes its titles from the list's entries.
    fChart = new TartView(BRect(170, 6, bounds.right - 10, bounds.bottom - 36), fList);
    background->AddChild(fChart);

    const Prefs* prefs = Prefs::getSTPrefs();
    // Set ahead of the queued 'Gedo', so that a window closed before handling it writes back the
    // entry it was opened with.
    fEntry = prefs->last_stat_view;
    // The window's thread does not run yet, so the selection's 'Gedo' waits in its queue.
    Lock();
    fList->Select(prefs->last_stat_view);
    // If the list has no such entry the selection does not take, and the view stays with its
    // default chart.
    if (fList->CurrentSelection() == prefs->last_stat_view)
        fChart->gra_mod = prefs->last_stat_view;
    Unlock();
    Show();
}

void TartWin::AddChartList(BView* background)
{
    const BRect bounds = Bounds();
    fList = new BListView(BRect(10, 8, 147, bounds.bottom - 8 - BU_hoehe), "gedoens", B_SINGLE_SELECTION_LIST,
        B_FOLLOW_LEFT | B_FOLLOW_TOP_BOTTOM);
    fList->SetSelectionMessage(new BMessage('Gedo'));
    for (int32 entry = 0; entry < kChartEntries; ++entry) {
        // Entries 0 to 14 take the labels 3 to 17. The index of an entry is also the chart number
        // that 'Gedo' puts into gra_mod, so the order of the labels must match the chart numbers.
        fItems.push_back(std::make_unique<BStringItem>(Tr(statsmsg, kFirstChartLabel + entry)));
        fList->AddItem(fItems.back().get());
    }
    fScroller = new BScrollView("scroll_gedoens", fList, B_FOLLOW_LEFT | B_FOLLOW_TOP_BOTTOM, 0, false, true);
    background->AddChild(fScroller);
    fList->SetViewColor(kListColor);
}

void TartWin::AddSnapBar(BView* background)
{
    const BRect bounds = Bounds();
    fIconBar = new IconBar(BRect(4, bounds.bottom - BU_hoehe - 2, 140, bounds.bottom - 2), "iconbar",
        B_FOLLOW_LEFT | B_FOLLOW_BOTTOM, B_WILL_DRAW, false, IconBar::Plain);
    background->AddChild(fIconBar);
    fSnap = new XButton(BRect(4, 0, 4, 0), "c2d", Tr(butlab, 8), BMessage('TIMG'), B_FOLLOW_LEFT | B_FOLLOW_TOP,
        B_WILL_DRAW | B_NAVIGABLE);
    fSnap->ResizeTo(BU_breite, BU_hoehe);
    fSnap->SetBitmap(XButton::kIconSnapshot);
    fSnap->SetEnabled(true);
    fIconBar->AddChild(fSnap);
}

TartWin::~TartWin()
{
    {
        // The lock covers the preferences and ta_Zgr, which getTartWin reads under the same lock,
        // and is released before the rest of the teardown.
        const ProjectLock lock;
        Prefs* prefs = Prefs::getSTPrefs();
        const BRect frame = Frame();
        // The width is kept but the height is not, since list charts change it: a window with its
        // top at 100 reopens with its bottom at 650, however tall it was.
        prefs->t_win_rect = BRect(frame.left, frame.top, frame.right, frame.top + kReopenedHeight);
        prefs->last_stat_view = fEntry;
        ta_Zgr = nullptr;
    }
    // fItems is destroyed before the base class deletes the views, so the list has to let go of
    // its pointers first.
    fList->MakeEmpty();
    PostToApp('TARC');
    kit::Trace("DEL TartWin\n");
}

void TartWin::DispatchMessage(BMessage* message, BHandler* handler)
{
    // Taken before anything reads the project, and held until the handler returns. It is also the
    // lock that TartLnk::SendMsg expects its caller to hold.
    const ProjectLock lock;
    SetProjectTitle();
    BWindow::DispatchMessage(message, handler);
}

void TartWin::SetProjectTitle()
{
    const STOrder* orders = STOrder::getSTOrder();
    std::string title = std::string(Tr(progn, 8)) + (orders ? orders->projectName : "");
    // This runs for each message dispatched, so the window is only touched when the project's name
    // has changed.
    if (title == fTitle)
        return;
    fTitle = std::move(title);
    SetTitle(fTitle.c_str());
}

void TartWin::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case 'Gedo': {
        const int32 index = message->GetInt32("index", -1);
        // fEntry has to be set before SetSnappathText, which looks up the label by it.
        fEntry = index < 0 ? kChartLastEntry : index;
        SetSnappathText();
        PassToChart(message);
        break;
    }
    case 'TUPD':
    case 'TSpa':
        // 'TSpa' is the path field's own message; the field gives up the focus once it has been
        // sent.
        fPath->MakeFocus(false);
        PassToChart(message);
        break;
    // The lists post these after a worker or an order has gone.
    case 'WB_A':
    case 'WBRA':
        fChart->RefreshIfStale();
        break;
    case 'TIMG':
        MakeTartImage();
        break;
    case '4123':
        fChart->Draw(Bounds());
        break;
    case '4000':
        PostMessage(B_QUIT_REQUESTED);
        break;
    case B_MOUSE_WHEEL_CHANGED:
        fList->MessageReceived(message);
        break;
    case B_KEY_DOWN:
    case B_UNMAPPED_KEY_UP:
        KeyByOpen(0, message, kKeyFromStatisticsWindow);
        break;
    // Dropped here so that they neither fill the trace nor reach the base class through the
    // default case.
    case B_KEY_UP:
    case B_MODIFIERS_CHANGED:
    case '_PBL':
    case B_UNMAPPED_KEY_DOWN:
    case B_MOUSE_DOWN:
    case B_MOUSE_MOVED:
    case B_MOUSE_UP:
    case 'TICK':
        break;
    default:
        kit::Trace("TartWin ? '%s'\n", long2asc(message->what).c_str());
        BWindow::MessageReceived(message);
    }
}

void TartWin::PassToChart(BMessage* message)
{
    fChart->MessageReceived(message);
}

void TartWin::FrameResized(float width, float height)
{
    // The chart's parent is the background view that holds the window's other views; they follow
    // its new size by their resizing modes.
    fChart->Parent()->ResizeTo(width, height);
    fScroller->Invalidate();
    fList->ScrollToSelection();
    fList->Invalidate();
    fChart->Invalidate();
}

void TartWin::SetSnappathText()
{
    const auto* item = dynamic_cast<const BStringItem*>(fList->ItemAt(fEntry));
    // An entry labelled "Jobs" would give a path ending in "/WQS_Jobs"; without an entry the name
    // is just "WQS_". A path that the user typed is overwritten.
    fPath->SetText(InHomeFolder(std::string(kBootHome) + "/WQS_" + (item ? item->Text() : "")).c_str());
}

void TartWin::TartViewAsImage()
{
    kit::Trace("TartViewAsImage()\n");
    // Dropped first, so that without a chart view MakeTartImage finds null and not the previous
    // chart.
    fImage.reset();
    if (!fChart) {
        kit::Trace("no TartView !!!!\n");
        return;
    }

    const BRect bounds = fChart->Bounds();
    // The last argument lets the bitmap take child views, which is how the chart gets drawn into
    // it.
    fImage = std::make_unique<BBitmap>(bounds, B_RGB32, true);
    if (!fChart->Parent()) {
        AnyAlert("View as Image : no Par found !!\n");
        return;
    }
    // The image is the chart as the view draws it, click areas and all, but it leaves the window's size alone.
    const std::unique_ptr<ChartCanvas> chart = fChart->ComposeChart(bounds);
    auto* canvas = new BView(bounds, "TartsWin", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    canvas->SetViewColor(fChart->ViewColor());
    // A bitmap's views may only be used while it is locked. The bitmap owns the canvas once it is
    // added and deletes it along with itself.
    fImage->Lock();
    fImage->AddChild(canvas);
    chart->Paint(*canvas);
    // Waits until the drawing has been carried out; without it the image could be saved or copied
    // before it is complete.
    canvas->Sync();
    fImage->Unlock();
    kit::Trace("TartViewAsImage() end\n");
}

// The chart is drawn first and written over the file only once it exists, so a failure leaves an older file as it
// was. Where the file cannot be written, the image goes to the temporary folder, and the user is told either way.
void TartWin::MakeTartImage()
{
    // A longer path is cut to its first kLongestPath bytes.
    const std::string path = std::string(fPath->Text()).substr(0, kLongestPath);
    TartViewAsImage();
    if (!fImage) {
        AnyAlert("image is NULL :(");
        return;
    }

    // A result of 0 means saved. The alert names the path that failed, and adds the fallback file
    // only if that one was written.
    if (LocalImageSave(path, fImage.get()) != 0) {
        kit::Trace("Err\t%s %d\n", path.c_str(), B_ERROR);
        const std::string fallback = TemporaryFilePath("tart_image");
        std::string text = std::string(Tr(tartxt, 0)) + "\n" + path;
        if (LocalImageSave(fallback, fImage.get(), kTemporaryFileMode) == 0)
            text += std::string("\n\n") + Tr(tartxt, 1) + "\n" + fallback;
        else
            kit::Trace("\n and no ramdisk..\n\t%s %d\n", fallback.c_str(), B_ERROR);
        AnyAlert(text);
    }
    // Reached after a failed save as well, so the clipboard gets the image even when neither file
    // could be written.
    ImageToClipboard(fImage.get(), kClipboardArchivedBitmap);
}
