/*
 * Paints a box with an optional rounded border and a picture. The constructor or SetThemaImage()
 * merely settles the path; the picture is loaded when the box joins a window, and Draw() uses what
 * was loaded.
 */
#include "widgets/EBox.h"

#include "base/Edition.h"
#include "base/FileTypes.h"
#include "base/Icons.h"
#include "base/ProjectLock.h"
#include "kit/interface/Bitmap.h"
#include "model/STHolidays.h"
#include "settings/Colors.h"

namespace {

const char* DefaultPicture()
{
    if (!IsHarveztone())
        return "h_box.png";
    // Needed just for the question to the holidays, so it is not taken for the other product's
    // picture.
    ProjectLock lock;
    return STHolidays::getSTHolidays()->IsDefaultRegion('enUS') ? "d_box.png" : "e_box.png";
}

}

EBox::EBox(BRect frame, const char* name, uint32 resizingMode, uint32 flags, border_style border)
    : BBox(frame, name, resizingMode, flags, border)
    , fPicturePath(IconPath(DefaultPicture()))
{
    SetViewColor(210, 250, 210);
}

EBox::~EBox() = default;

void EBox::AttachedToWindow()
{
    if (!fPicture)
        fPicture = GetImage(fPicturePath);
    SetViewColor(backcolor);
    if (fPicture)
        SetLowColor(backcolor);
}

void EBox::Draw(BRect)
{
    // Keeps the colour, pen size and alpha mode set below from reaching later drawing in this
    // view.
    PushState();
    if (Border() == B_FANCY_BORDER) {
        SetHighColor(177, 181, 176);
        SetPenSize(1);
        StrokeRoundRect(Bounds().InsetByCopy(1, 1), 3, 3);
    }
    SetDrawingMode(B_OP_ALPHA);
    DrawBitmap(fPicture.get(), BPoint(3, 8));
    PopState();
}

void EBox::SetThemaImage(const char* fileName)
{
    fPicturePath = IconPath(fileName != nullptr ? fileName : "");
    SetLabel(fileName != nullptr ? fileName : " no imgname ");
}
