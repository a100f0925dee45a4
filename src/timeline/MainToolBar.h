#pragma once

#include "timeline/IconBar.h"

#include <initializer_list>
#include <string>

class XButton;

// The main window's row of icon buttons. Each posts its code to the application, and is named by
// that code here.
class MainToolBar : public IconBar {
public:
    explicit MainToolBar(BRect frame);

    XButton* Button(uint32 code) const;
    void Enable(std::initializer_list<uint32> codes, bool enabled);

    // Gives the display-mode buttons their labels in the present language.
    void Relabel();

private:
    XButton* AddButton(const char* name, const std::string& label, uint32 code, float width);
    XButton* AddIconButton(const char* name, const std::string& label, uint32 code, int icon);
    void AddModeButton(const char* name, uint32 code, int icon);
    void AddSeparator(const char* name);
};
