#pragma once

#include "kit/app/Invoker.h"
#include "kit/interface/Rect.h"

#include <memory>
#include <string>

namespace kit {
struct MenuSheet;
}

class BMenu;

// An entry of a menu. It owns its message and its submenu. Without a target of its own it sends to the window whose
// menu bar or menu field holds it.
class BMenuItem : public BInvoker {
public:
    // The shortcut always includes the Command key; the modifiers name further ones.
    BMenuItem(const char* label, BMessage* message, char shortcut = 0, uint32 modifiers = 0);
    // Labelled with the submenu's name.
    explicit BMenuItem(BMenu* submenu, BMessage* message = nullptr);
    ~BMenuItem() override;

    virtual void SetLabel(const char* label);
    const char* Label() const { return fLabel.c_str(); }
    virtual void SetEnabled(bool enabled);
    // False also when a menu above the item is disabled.
    bool IsEnabled() const;
    virtual void SetMarked(bool marked);
    bool IsMarked() const;
    void SetShortcut(char shortcut, uint32 modifiers);
    char Shortcut(uint32* modifiers = nullptr) const;

    BMenu* Menu() const { return fMenu; }
    BMenu* Submenu() const { return fSubmenu.get(); }
    // In the coordinates of its menu; valid while the item is drawn.
    BRect Frame() const { return fFrame; }

    // Does what choosing the item does: marks it in a radio menu and sends a copy of the message with "when", "source"
    // and "index" added. A disabled item does nothing.
    status_t Invoke(BMessage* message = nullptr) override;

protected:
    // Both run in the thread that opens the menu. DrawContent draws into Menu(), whose pen stands at ContentLocation(),
    // the left top corner of the label, and whose high colour is the label's.
    virtual void GetContentSize(float* width, float* height);
    virtual void DrawContent();
    // Draws the mark, the content, and the shortcut or the submenu arrow.
    virtual void Draw();
    BPoint ContentLocation() const;

private:
    friend class BMenu;
    friend struct kit::MenuSheet;

    void Changed();
    float TrailerWidth() const;
    std::string ShortcutText() const;

    std::string fLabel;
    char fShortcut = 0;
    uint32 fModifiers = 0;
    bool fEnabled = true;
    bool fMarked = false;
    BRect fFrame;
    BMenu* fMenu = nullptr;
    std::unique_ptr<BMenu> fSubmenu;
    // Lets an open menu find out whether the item still exists.
    std::shared_ptr<BMenuItem*> fHandle = std::make_shared<BMenuItem*>(this);
};
