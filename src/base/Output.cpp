/*
 * Hands files, views, pictures and text to the desktop, the printer, the disk and the clipboard.
 * Each way reports failure differently: opening sends the application a message, saving answers
 * -1, the clipboard functions show an alert, and a refused print job only leaves a trace line.
 * Printing lets go of the project lock around its dialogs and the final commit, but not while it
 * draws.
 */
#include "base/Output.h"

#include "base/Alerts.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "kit/app/Clipboard.h"
#include "kit/app/Message.h"
#include "kit/desktop/Opener.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/View.h"
#include "kit/print/PrintJob.h"
#include "kit/storage/AtomicFile.h"
#include "kit/support/Trace.h"
#include "kit/translation/ImageCodec.h"

#include <atomic>
#include <filesystem>
#include <functional>

namespace {

const BPoint kPrintMargin(21, 21);

// The job's dialogs wait for the user, so other threads get the project lock meanwhile.
bool ConfirmPrinting(BPrintJob& job)
{
    ProjectLock::Released released;
    if (job.ConfigPage() != B_OK) {
        kit::Trace("<1>result not B_OK\n");
        return false;
    }
    if (job.ConfigJob() != B_OK) {
        kit::Trace("<2>result not B_OK\n");
        return false;
    }
    return true;
}

uint32 ImageFormatOf(const std::string& path)
{
    // Only the file's name is searched, so a folder called "old.gif" does not matter. The
    // extension may stand anywhere in the name, and its case counts: "plan.JPG" becomes a PNG
    // file.
    const std::string name = std::filesystem::path(path).filename();
    auto says = [&name](const char* extension) { return name.find(extension) != std::string::npos; };
    if (says(".tga"))
        return B_TGA_FORMAT;
    if (says(".jpg"))
        return B_JPEG_FORMAT;
    return says(".gif") ? B_GIF_FORMAT : B_PNG_FORMAT;
}

// Replaces the clipboard's contents by what `fill` adds to its empty data message.
void FillClipboard(const std::function<void(BMessage&)>& fill)
{
    if (be_clipboard->IsLocked())
        AnyAlert("Clipbord is Locked.. oops\n");
    if (!be_clipboard->Lock()) {
        AnyAlert("Clipbord no Locked.. \n");
        return;
    }

    // Without this, formats left from the previous contents would stay beside the new ones.
    be_clipboard->Clear();
    BMessage* data = be_clipboard->Data();
    if (data != nullptr) {
        fill(*data);
        be_clipboard->Commit();
    }
    // Unlocked before the alert, so the clipboard is free for others while the message is shown.
    be_clipboard->Unlock();
    if (data == nullptr)
        AnyAlert("Clipbord no DataMessage.. \n");
}

}

void OpenFileWithTracker(const char* path, int32_t, const BMessage* message)
{
    // The two parts are joined with nothing between them: "/tmp/" in the message and "a.txt" as
    // path open "/tmp/a.txt".
    std::string argument = message != nullptr ? message->GetString("_open", "") : "";
    if (path != nullptr)
        argument += path;

    kit::Trace("\n= [%s]\n", argument.c_str());
    if (argument.empty())
        return;
    // Captures a copy of the path, because the opener may call this after the function has
    // returned.
    const auto failed = [argument] {
        kit::Trace("Error opening '%s'\n", argument.c_str());
        BMessage report(kOpeningFailed);
        report.AddString("path", argument);
        PostToApp(report);
    };
    if (kit::OpenWithDesktop(argument, failed) != B_OK)
        failed();
}

void ViewPrint(BView* view)
{
    // Atomic because several window threads may print at once; each job gets its own number in its
    // name.
    static std::atomic<int> jobCount = 0;

    kit::Trace("\nnew printing...\n");
    view->AllAttached();
    view->Invalidate();

    BPrintJob job(("HarvetoneSpool" + std::to_string(++jobCount)).c_str());
    if (!ConfirmPrinting(job))
        return;

    // ConfirmPrinting has taken the lock back by now, so the records cannot change under a caller
    // that holds it while the view draws.
    job.BeginJob();
    job.DrawView(view, view->Bounds(), kPrintMargin);
    job.SpoolPage();

    ProjectLock::Released released;
    if (job.CanContinue())
        job.CommitJob();
    else
        job.CancelJob();
}

int32_t LocalImageSave(const std::string& path, const BBitmap* bitmap, mode_t mode)
{
    kit::Trace("LocalImageSave: '%s'\n", path.c_str());
    if (bitmap == nullptr) {
        kit::Trace("Error Bitmap is NULL \n");
        return -1;
    }

    // Encoded completely before the file is touched, so a picture that cannot be encoded leaves an
    // older file alone.
    std::optional<std::string> bytes = kit::EncodeImage(kit::ImageOfBitmap(*bitmap), ImageFormatOf(path));
    if (!bytes) {
        kit::Trace("Error writing '%s' %d\n", path.c_str(), B_BAD_VALUE);
        return -1;
    }
    if (kit::WriteFileAtomically(path, *bytes, mode) != B_OK) {
        kit::Trace("Error creat '%s'\n", path.c_str());
        return -1;
    }
    return 0;
}

void ImageToClipboard(const BBitmap* bitmap, int32_t mode)
{
    if (bitmap == nullptr) {
        AnyAlert("No image for Clipbord.. \n");
        return;
    }

    FillClipboard([bitmap, mode](BMessage& data) {
        // The raw mode puts the archive's fields directly into the clipboard's message. Any other
        // mode nests the archive as one message and adds the bounds beside it.
        if (mode == kClipboardRawBitmap) {
            bitmap->Archive(&data);
            return;
        }
        BMessage archive;
        bitmap->Archive(&archive);
        data.AddMessage("image/x-vnd.Be-bitmap", &archive);
        data.AddRect("rect", bitmap->Bounds());
    });
}

void TextToClipboard(const std::string& text)
{
    // The size is given without a terminating zero, so empty text adds zero bytes.
    FillClipboard([&text](BMessage& data) { data.AddData("text/plain", B_MIME_TYPE, text.data(), text.size()); });
}
