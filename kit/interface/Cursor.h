#pragma once

#include "kit/backend/CursorImage.h"

enum BCursorID {
    B_CURSOR_ID_SYSTEM_DEFAULT,
    B_CURSOR_ID_I_BEAM,
    B_CURSOR_ID_GRABBING, // a closed hand
    B_CURSOR_ID_RESIZE_EAST_WEST,
};

// A pointer image of 16 x 16 black, white or transparent pixels.
class BCursor {
public:
    static constexpr int kSize = kit::CursorImage::kSize;
    // One word a row, the highest bit leftmost.
    using Plane = kit::CursorImage::Plane;

    explicit BCursor(BCursorID id = B_CURSOR_ID_SYSTEM_DEFAULT);
    // 68 bytes: size (16), depth (1), hot spot row, hot spot column, 32 bytes of image (1 is black)
    // and 32 bytes of mask (1 is opaque).
    explicit BCursor(const void* data);
    explicit BCursor(const kit::CursorImage& shape)
        : fShape(shape)
    {
    }

    bool operator==(const BCursor&) const = default;

    // The desktop's own arrow, which has no image here.
    bool IsSystemDefault() const { return fShape.IsSystemDefault(); }
    const Plane& Image() const { return fShape.image; }
    const Plane& Mask() const { return fShape.mask; }
    int HotRow() const { return fShape.hotRow; }
    int HotColumn() const { return fShape.hotColumn; }
    // What the display is given.
    const kit::CursorImage& Shape() const { return fShape; }

private:
    kit::CursorImage fShape;
};

extern const BCursor* const B_CURSOR_SYSTEM_DEFAULT;
extern const BCursor* const B_CURSOR_I_BEAM;
extern const BCursor* const B_HAND_CURSOR; // the same as the system default

namespace kit {

// The application's cursor, shown over all its windows; while it is the system default, the cursors
// of the views are shown. BApplication::SetCursor() ends here.
void set_application_cursor(const BCursor& cursor);
BCursor application_cursor();

}
