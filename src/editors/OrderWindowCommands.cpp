// The commands on whole orders: a new subjob from the layout view's rubber band, deleting the order,
// saving it as a template, the picture of its layout, and the optional Delete button.

#include "editors/OrderWindow.h"

#include "base/Alerts.h"
#include "base/Output.h"
#include "base/Paths.h"
#include "base/Post.h"
#include "base/Text.h"
#include "editors/ProzView.h"
#include "editors/ProzViewGeometry.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/ScrollView.h"
#include "kit/storage/FindDirectory.h"
#include "kit/support/Trace.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Labels.h"
#include "settings/Settings.h"
#include "widgets/FlipView.h"
#include "widgets/XButton.h"

#include <cstring>

namespace {

// SaveTemplate takes this ending off a typed name and PathBesideProgram gets it separately, so
// both must use the same text.
constexpr std::string_view kTemplateExtension = ".otp";

// The worker who gets a new subjob: the maintainer, or else the first worker.
const Worker* WorkerForNewSubjob(const STWorker& workers)
{
    // An ID of 0 or less skips the lookup. An ID that no worker has falls through to the first
    // worker as well. The result can still be null, which AddProzBalken checks.
    if (workers.maintainerID > 0) {
        if (const Worker* maintainer = workers.GetWorkerWithID(workers.maintainerID))
            return maintainer;
    }
    return workers.GetWorker(0);
}

} // namespace

// Works on the order at o_ptr and does nothing without a project, a worker or an order.
void OrderWindow::AddProzBalken(BRect band)
{
    const STWorker* workers = STWorker::getSTWorker();
    const Worker* worker = workers ? WorkerForNewSubjob(*workers) : nullptr;
    Order* order = ShownOrder();
    if (!worker || !order)
        return;

    auto subjob = std::make_unique<ProzBalken>(
        SubjobFrameOfBand(band), worker->id, kSubjobOpen, workers->subjobHours, 1, nullptr);
    // The layout view gets the bar only in chart mode and while it is linked to this same order;
    // otherwise the bar goes into the order alone. The view takes a plain pointer, and the order
    // becomes the owner just below. Moving the unique_ptr leaves the bar at its address, so the
    // view's pointer stays good.
    if (memo_mode == 0 && fLayout->LinkedOrder() == order)
        fLayout->AddChild(subjob.get());
    order->subjobs.push_back(std::move(subjob));
    RescanOrder(o_ptr, true);
}

void OrderWindow::DeleteOneOrder(int32 index)
{
    STOrder* orders = STOrder::getSTOrder();
    if (!orders)
        return;
    // Held as a RecordRef because the question below can outlast the order.
    const RecordRef<Order> order = orders->GetOrder(index);
    kit::Trace("OW DeleteOneOrder %s %d \n", order ? order->name.c_str() : "-", index);
    if (orders->GetOMax() == 0) {
        AnyAlert("Don't delete LAST Order! ");
        return;
    }

    // Nothing brings a deleted order back, so it goes only when the user says so.
    enum { kKeep, kDelete };
    const std::string question = StringPrintf(Tr("Delete the order %s?"), order ? order->name.c_str() : "");
    if (AskQuestion(question, Tr(templn, 0), Tr(pb_lab, 3)) != kDelete)
        return;
    // The question let other windows at the project.
    orders = STOrder::getSTOrder();
    // All three conditions are tested afresh: the project may be closed, the order gone, or by now
    // the only one left. GetOMax() is the highest index, so 0 means a single order.
    if (!orders || !order || orders->GetOMax() == 0)
        return;

    // The layout view has to let go of the bars first, since they belong to the order that is
    // destroyed next.
    fLayout->DeleteAllChilds();
    // The index is looked up again by ID, because the list may have shifted while the question was
    // open.
    orders->DeleteSingleOrder(orders->FindOrderNrOverNr(order->id));
    // Deleting index 0 passes -1, which ZeigeOrder wraps to the last order.
    ZeigeOrder(index - 1);
}

void OrderWindow::SaveTemplate(const BMessage* message, int32 index)
{
    const STOrder* orders = STOrder::getSTOrder();
    if (!orders)
        return;
    std::string name = message->GetString("name", "");
    // A typed "plan.otp" becomes "plan", so the ending is not doubled in the path. A bare ".otp"
    // becomes empty and is refused below.
    if (name.ends_with(kTemplateExtension))
        name.resize(name.size() - kTemplateExtension.size());
    // The name comes from the save panel, and must not lead out of the templates folder.
    if (name.empty() || name.starts_with('.') || name.find('/') != std::string::npos) {
        AnyAlert(Tr("A template name cannot be empty, begin with a point or contain a slash."));
        return;
    }

    const std::string path = PathBesideProgram("templates", name, kTemplateExtension);
    kit::Trace("ost: [%s]\n[%s]\n", name.c_str(), path.c_str());
    const Order* order = index >= 0 && index <= orders->GetOMax() ? orders->GetOrder(index) : nullptr;
    if (order && order->SaveAsTempl(path) != 0)
        AnyAlert(StringPrintf(Tr("%s could not be written."), path.c_str()));
    PostToApp('SCTM');
}

void OrderWindow::ProzToClipboard()
{
    kit::Trace("\nMake Image 4Clipboard...\n");
    if (!fStrip->IsExpanded()) {
        AnyAlert("grow window first..");
        return;
    }
    if (memo_mode == 1) {
        AnyAlert("Memos to Clipboard\n\tnot implemented..");
        return;
    }
    if (!fLayout->Parent()) {
        kit::Trace("--- Bad Parent() \n");
        return;
    }

    // Frame and scroll position are kept, because the view is moved into the bitmap and must come
    // back exactly as it was.
    const BRect frame = fLayout->Frame();
    const BPoint scrolled = fLayout->LeftTop();
    // The last argument lets the bitmap hold child views, which the drawing below depends on.
    BBitmap picture(fLayout->Bounds().OffsetToCopy(B_ORIGIN), B_RGB32, true);
    // Filling every byte with 0xff gives a white ground.
    std::memset(picture.Bits(), 0xff, picture.BitsLength());
    picture.Lock();
    // A view can have only one parent, so it leaves the scroll view before it joins the bitmap.
    fLayoutScroller->RemoveChild(fLayout);
    picture.AddChild(fLayout);
    fLayout->MoveTo(0, 0);
    fLayout->ScrollTo(0, 0);
    fLayout->Draw(fLayout->Bounds());
    fLayout->DrawChilds();
    // Waits until the drawing has reached the bitmap; the pixels are read right after.
    fLayout->Sync();

    const std::string path = kit::DirectoryPath(B_USER_DIRECTORY) + "/job.png";
    const bool written = LocalImageSave(path, &picture) == 0;
    ImageToClipboard(&picture, kClipboardArchivedBitmap);

    picture.RemoveChild(fLayout);
    // Goes in before the scroll view's first remaining child, and so takes the front place again.
    fLayoutScroller->AddChild(fLayout, fLayoutScroller->ChildAt(0));
    fLayout->MoveTo(frame.LeftTop());
    fLayout->ScrollTo(scrolled);
    fLayout->Invalidate();
    picture.Unlock();
    // The alert waits until the view is back in the window and the bitmap is unlocked.
    if (!written)
        AnyAlert(StringPrintf(Tr("%s could not be written."), path.c_str()));
}

void OrderWindow::ExtendMenu()
{
    if (!user_ok)
        return;
    if (!STOrder::getSTOrder()) {
        kit::Trace("-no order -retB\n");
        return;
    }
    // Keeps Show() from running twice, as the Interface Kit counts it against Hide().
    if (kbo_ord == 1) {
        kit::Trace("ord 'optionals' allready exist\n");
        return;
    }
    fDeleteButton->SetEnabled(true);
    fDeleteButton->Show();
    fLayout->Invalidate();
    kbo_ord = 1;
}
