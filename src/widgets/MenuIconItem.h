#pragma once

#include "kit/interface/GraphicsDefs.h"
#include "kit/interface/MenuItem.h"

#include <cstdint>
#include <memory>
#include <span>

class BBitmap;

// A menu item with a 16 x 16 icon before its label, which should begin with blanks to make room.
class MenuIconItem : public BMenuItem {
public:
    // The styles 0, 3 and 4 are order statuses and show a box in the status's colour. A style not
    // named here shows nothing.
    static constexpr int32 kStylePerson = -1; // SetIconData's icon, else the person icon
    static constexpr int32 kStylePlain = 8;
    static constexpr int32 kStyleFlag = 10; // the flag of the message's "IFlag"
    static constexpr int32 kStyleLookup = 20;
    static constexpr int32 kStyleFile = 30; // SetIconData's icon, else that of the file "link_t"
    static constexpr int32 kStyleNoIcon = 98;

    // Owns the message, which may be null, as every menu item does.
    MenuIconItem(const char* label, BMessage* message, int32 style);
    ~MenuIconItem() override;

    void DrawContent() override;

    virtual void AskForFlag();
    // 256 colour-map indices, such as IconBits() gives; only for person and file items.
    virtual void SetIconData(std::span<const uint8_t> bits);

    // The 16 x 16 flag of a region such as 'deDE', or null.
    static std::unique_ptr<BBitmap> FindFlaggeBitmap(int32 code);

    const BBitmap* IconBitmap() const { return fIcon.get(); }

    bool redLabel = false;

private:
    void DrawSign();
    void DrawIcon(const BBitmap* icon, float x, float yOffset);
    void DrawStatusBox(rgb_color color);

    int32 fStyle;
    std::unique_ptr<BBitmap> fIcon;
};
