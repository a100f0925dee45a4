/*
 * Turns views into the pages of an in-memory PDF and delivers it through lp or as a file. BeginJob
 * creates the document, DrawView adds to the current page, SpoolPage ends that page, and CommitJob
 * or CancelJob drops the document again. Outside that span, or once Cairo has reported an error,
 * DrawView and SpoolPage do nothing. The page setup has to be settled before BeginJob, because the
 * document takes its size there.
 */
#include "kit/print/PrintJob.h"

#include "kit/interface/Alert.h"
#include "kit/interface/View.h"
#include "kit/interface/ViewPrinting.h"
#include "kit/print/PdfDocument.h"
#include "kit/storage/AtomicFile.h"
#include "kit/storage/Entry.h"
#include "kit/storage/FindDirectory.h"
#include "kit/support/Autolock.h"
#include "kit/support/Spawn.h"

#include <algorithm>

using kit::DirectoryPath;
using kit::draw_view_tree;
using kit::PdfDocument;
using kit::status_text;
using kit::WriteFileAtomically;

namespace {

// A4, in points.
constexpr float kShortSide = 595;
constexpr float kLongSide = 842;

// Printers cannot reach the paper's edge.
constexpr float kMargin = 21;

constexpr const char* kLandscapeField = "landscape";

// The values are the positions of the buttons that Ask passes to BAlert, counted from zero with
// Cancel first.
enum PageSetupButton : int32 { kCancelButton, kPortraitButton, kLandscapeButton };
constexpr int32 kPrintButton = 1;

int32 Ask(const char* title, const std::string& text, const char* second, const char* third = nullptr)
{
    auto* alert = new BAlert(title, text.c_str(), "Cancel", second, third);
    alert->SetShortcut(kCancelButton, B_ESCAPE);
    return alert->Go();
}

void Tell(const std::string& text, alert_type type)
{
    (new BAlert("Print", text.c_str(), "OK", nullptr, nullptr, B_WIDTH_AS_USUAL, type))->Go();
}

// Job names repeat from run to run, and an earlier printout must not be replaced.
std::string UnusedPdfPath(std::string name)
{
    // A slash would make part of the name a folder. The job "a/b" is saved as a-b.pdf, or as
    // a-b-2.pdf when that exists.
    std::ranges::replace(name, '/', '-');
    const std::string stem = DirectoryPath(B_USER_DIRECTORY) + '/' + name;
    std::string path = stem + ".pdf";
    for (int number = 2; BEntry(path.c_str()).Exists(); ++number)
        path = stem + '-' + std::to_string(number) + ".pdf";
    return path;
}

}

BPrintJob::BPrintJob(const char* name)
    : fName(name)
{
}

BPrintJob::~BPrintJob() = default;

status_t BPrintJob::ConfigPage()
{
    const int32 button = Ask("Page setup", "Page setup\n\nHow should the A4 page be turned?", "Portrait", "Landscape");
    // Any other answer leaves the orientation as it was.
    if (button != kPortraitButton && button != kLandscapeButton)
        return B_CANCELED;
    fLandscape = button == kLandscapeButton;
    return B_OK;
}

status_t BPrintJob::ConfigJob()
{
    const char* text = "Print on the default printer?\n\nWithout a printer, a PDF file is saved in your home folder.";
    return Ask("Print", text, "Print") == kPrintButton ? B_OK : B_CANCELED;
}

BMessage BPrintJob::Settings() const
{
    BMessage settings;
    settings.AddBool(kLandscapeField, fLandscape);
    return settings;
}

void BPrintJob::SetSettings(const BMessage& settings)
{
    fLandscape = settings.GetBool(kLandscapeField, false);
}

BRect BPrintJob::PaperRect() const
{
    return fLandscape ? BRect(0, 0, kLongSide, kShortSide) : BRect(0, 0, kShortSide, kLongSide);
}

void BPrintJob::BeginJob()
{
    fDocument = std::make_unique<PdfDocument>(fName, PaperRect().Width(), PaperRect().Height());
}

void BPrintJob::DrawView(BView* view, BRect rect, BPoint where)
{
    // What is left of the paper to the right of and below `where`, less the margin. On portrait A4
    // with `where` at 50, 50 this is 524 by 771 points.
    const BPoint room = PaperRect().RightBottom() - where - BPoint(kMargin, kMargin);
    if (!CanContinue() || !view || !rect.IsValid() || room.x <= 0 || room.y <= 0)
        return;
    // The view may shrink but is not enlarged. One is added because a BRect includes its right and
    // bottom pixels: a width of 1047 means 1048 pixels, which in 524 points gives a scale of 0.5.
    const double scale = std::min({ 1.0f, room.x / (rect.Width() + 1), room.y / (rect.Height() + 1) });

    // Keeps the window's thread from changing the views while they are drawn.
    const BAutolock lock(view->Looper());
    cairo_t* context = fDocument->Context();
    cairo_save(context);
    cairo_translate(context, where.x, where.y);
    cairo_scale(context, scale, scale);
    draw_view_tree(view, rect, context);
    cairo_restore(context);
}

void BPrintJob::SpoolPage()
{
    if (CanContinue())
        fDocument->EndPage();
}

bool BPrintJob::CanContinue() const
{
    return fDocument && fDocument->IsSound();
}

status_t BPrintJob::CommitJob()
{
    if (!fDocument)
        return B_NO_INIT;
    const auto pdf = fDocument->Finish();
    // `pdf` holds its own copy of the bytes, so the document can go before lp runs or an alert
    // waits. A second CommitJob then answers B_NO_INIT.
    fDocument.reset();
    if (!pdf) {
        Tell("Nothing was printed: the page could not be drawn.", B_STOP_ALERT);
        return B_ERROR;
    }

    // lp fails when no print server answers and when there is no default printer.
    if (kit::RunProgram({ "lp", "-s", "-t", fName, "-o", "fit-to-page" }, *pdf) == B_OK)
        return B_OK;
    // A saved file counts as success, so the caller gets B_OK without a printer too.
    return SaveInHomeFolder(*pdf);
}

void BPrintJob::CancelJob()
{
    fDocument.reset();
}

status_t BPrintJob::SaveInHomeFolder(const std::string& pdf) const
{
    const std::string path = UnusedPdfPath(fName);
    const status_t status = WriteFileAtomically(path, pdf);
    if (status == B_OK)
        Tell("No printer is available. The printout was saved as\n" + path, B_INFO_ALERT);
    else
        Tell("No printer is available, and the printout could not be saved as\n" + path + "\n" + status_text(status),
            B_STOP_ALERT);
    return status;
}
