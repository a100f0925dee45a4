#pragma once

#include "kit/app/Message.h"
#include "kit/interface/Window.h"

#include <memory>
#include <string>
#include <vector>

class BBitmap;
class BListView;
class BScrollView;
class BStringItem;
class BTextControl;
class IconBar;
class TartView;
class XButton;

// The statistics window: the list of charts at the left, the chart view beside it, and under them the Snap button,
// which saves the chart as an image file and puts it on the clipboard, with the path of that file. It keeps its
// frame and the chart last shown in the preferences, and exists at most once.
class TartWin : public BWindow {
public:
    // The open window; otherwise a new one, shown at the frame kept in the preferences. The caller holds the project
    // lock.
    static TartWin* getTartWin(BRect frame, const BMessage& message);
    ~TartWin() override;

    void DispatchMessage(BMessage* message, BHandler* handler) override;
    void MessageReceived(BMessage* message) override;
    void FrameMoved(BPoint) override { }
    void FrameResized(float width, float height) override;

    // The path field names the chart shown.
    virtual void SetSnappathText();
    // Draws the chart into a new image, the window's until the next one.
    virtual void TartViewAsImage();
    // Saves the chart as an image file at the path field's path, and puts it on the clipboard.
    virtual void MakeTartImage();

    TartView* ChartView() const { return fChart; }
    BListView* ChartList() const { return fList; }
    BTextControl* PathField() const { return fPath; }
    const BBitmap* Image() const { return fImage.get(); }
    int32 CurrentEntry() const { return fEntry; }

private:
    explicit TartWin(BRect frame);

    void AddChartList(BView* background);
    void AddSnapBar(BView* background);
    void SetProjectTitle();
    void PassToChart(BMessage* message);

    static inline TartWin* ta_Zgr = nullptr; // guarded by the project lock

    std::string fTitle;
    BListView* fList = nullptr;
    BScrollView* fScroller = nullptr;
    BTextControl* fPath = nullptr;
    IconBar* fIconBar = nullptr;
    XButton* fSnap = nullptr;
    TartView* fChart = nullptr;
    std::vector<std::unique_ptr<BStringItem>> fItems; // the list only points at them
    std::unique_ptr<BBitmap> fImage;
    int32 fEntry = 0; // the list entry of the chart shown
};

// The path "/boot/home/..." of the other system in the user's home folder.
std::string InHomeFolder(const std::string& path);
