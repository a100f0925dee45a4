#pragma once

#include "widgets/EBox.h"

#include <array>
#include <memory>
#include <string>

class BMenuField;
class BPopUpMenu;
class BScrollView;
class BStringView;
class Prefs;
class STLabel;
class THCView;

// The tenth page of the preferences window: the five format lines of the cost texts and the HTML order table, one
// at a time, as a strip of tiles, with menus that add, remove and toggle codes. Every change is stored at once in
// the preferences and in the settings; the preferences file is written when the page goes with its window.
class LFBox : public EBox {
public:
    LFBox(BRect frame, const char* name, uint32 resizingMode, uint32 flags, border_style border);
    ~LFBox() override;

    void FrameResized(float width, float height) override;

    // Opens the toggle menu at the pointer, while the secondary button is held.
    virtual void ItemsMenu();
    // 'F_SE', 'F_AD', 'F_DE', 'F_TH' and 'F_ND'.
    virtual void ProcMessage(BMessage* message);
    // Shows a group's line in the menus, the strip and the two texts.
    virtual void InitFormatLine(int32 group, const std::string& line);

    int32 CurrentGroup() const { return fGroup; }
    const std::string& CurrentLine() const { return fLine; }
    const std::string& LineOf(int32 group) const;
    THCView* Strip() const { return fStrip; }
    BPopUpMenu* ToggleMenu() const { return fToggleMenu.get(); }

private:
    void AddSelector(BRect frame);
    BMenuField* AddCodeField(const char* label, const char* menuName);
    void PlaceCodeFields();
    BStringView* AddInfoText(BRect frame, rgb_color background, rgb_color text);
    void FillAddMenu(int32 group, const std::string& line);
    std::string FillDecMenu(int32 group, const std::string& line);
    void FitScrollBar();
    std::string& BufferOf(int32 group);
    void Store(int32 group, const std::string& line);
    void Refuse(const std::string& line);

    std::unique_ptr<BPopUpMenu> fToggleMenu;
    THCView* fStrip = nullptr;
    BScrollView* fStripScroll = nullptr;
    int32 fGroup = -1;
    // By group; the memo buffer also takes the lines of an unknown group.
    std::array<std::string, 5> fLines;
    STLabel* fLabels;
    Prefs* fPrefs;
    std::string fAlphabet;
    std::string fLine;
    BMenuField* fSelector = nullptr;
    BMenuField* fAddField = nullptr;
    BMenuField* fDecField = nullptr;
    BPopUpMenu* fAddMenu = nullptr;
    BPopUpMenu* fDecMenu = nullptr;
    BStringView* fAlphabetText = nullptr;
    BStringView* fLineText = nullptr;
};
