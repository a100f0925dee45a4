#pragma once

#include "kit/app/Message.h"
#include "kit/interface/Point.h"
#include "kit/interface/Rect.h"

#include <memory>
#include <string>

class BView;

namespace kit {
class PdfDocument;
}

// Prints views. The pages become a PDF document, which goes to the default printer when CUPS has one
// and otherwise to a file in the home folder; an alert then says where. One view pixel is one point,
// unless the view has to shrink to fit the page.
//
// ConfigPage, ConfigJob and CommitJob wait on alerts.
class BPrintJob {
public:
    explicit BPrintJob(const char* name);
    ~BPrintJob();

    // The page setup and the job dialog; B_CANCELED when the user does not confirm.
    status_t ConfigPage();
    status_t ConfigJob();

    // The page setup, for a later job to take over.
    BMessage Settings() const;
    void SetSettings(const BMessage& settings);

    BRect PaperRect() const;

    void BeginJob();

    // Draws `rect` of the view and its children with its top left corner at `where` on the page.
    void DrawView(BView* view, BRect rect, BPoint where);

    void SpoolPage();
    bool CanContinue() const;
    status_t CommitJob();
    void CancelJob();

private:
    status_t SaveInHomeFolder(const std::string& pdf) const;

    std::string fName;
    bool fLandscape = false;
    std::unique_ptr<kit::PdfDocument> fDocument;
};
