/*
 * Draws the kit's graphics primitives: shapes, drawing modes, fonts, bitmaps and recorded
 * pictures. A page holds a single view that fills it and calls a plain drawing function on each
 * update. Such a function works with fixed positions, so its layout has to fit the page size given
 * in the constants at the end.
 */
#include "kit/interface/Bitmap.h"
#include "kit/interface/Cursor.h"
#include "kit/interface/Picture.h"
#include "kit/interface/View.h"
#include "tools/gallery/GalleryPage.h"

namespace {

constexpr rgb_color kInk = make_color(0, 0, 0);
constexpr rgb_color kBlue = make_color(48, 104, 192);
constexpr rgb_color kOrange = make_color(240, 150, 40, 128);

class Sheet : public BView {
public:
    Sheet(BRect frame, void (*draw)(BView&))
        : BView(frame, "sheet", B_FOLLOW_ALL, B_WILL_DRAW)
        , fDraw(draw)
    {
    }

    void Draw(BRect) override
    {
        // The drawing functions leave origin, colours, pen, font or drawing mode changed.
        // Restoring the state lets each update start from the same values.
        PushState();
        fDraw(*this);
        PopState();
    }

private:
    void (*fDraw)(BView&);
};

GalleryPage::Fill SheetOf(void (*draw)(BView&))
{
    return [=](BView& page) { page.AddChild(new Sheet(page.Bounds(), draw)); };
}

void DrawFigures(BView& view)
{
    const auto cell = [](int column) { return BRect(0, 0, 49, 39).OffsetToCopy(14 + 64 * column, 0); };
    const auto triangle = [](BRect box, int corner) {
        return corner == 0 ? box.LeftBottom() : corner == 1 ? box.RightBottom() : BPoint(box.left + 20, box.top);
    };

    view.SetOrigin(0, 14);
    view.SetHighColor(kBlue);
    view.FillRect(cell(0));
    view.FillRoundRect(cell(1), 8, 8);
    view.FillEllipse(cell(2));
    view.FillArc(cell(3), 30, 270);
    view.FillTriangle(triangle(cell(4), 0), triangle(cell(4), 1), triangle(cell(4), 2));
    view.FillRect(cell(5), B_MIXED_COLORS);

    view.SetHighColor(kInk);
    for (const float pen : { 1.0f, 1.8f, 3.5f }) {
        // Each pen gets a row 56 lower: origins at 70, 126 and 182, below the filled shapes at 14.
        view.SetOrigin(view.Origin() + BPoint(0, 56));
        view.SetPenSize(pen);
        view.StrokeRect(cell(0));
        view.StrokeRoundRect(cell(1), 3, 3);
        view.StrokeEllipse(cell(2));
        view.StrokeArc(cell(3), 30, 270);
        view.StrokeTriangle(triangle(cell(4), 0), triangle(cell(4), 1), triangle(cell(4), 2));
        for (const BPoint end : { cell(5).RightTop(), cell(5).RightBottom(), cell(5).LeftBottom() })
            view.StrokeLine(cell(5).LeftTop(), end);
    }
}

void DrawModes(BView& view)
{
    // The names follow the numeric order of the drawing modes, as the mode is the index.
    const char* const names[]
        = { "copy", "over", "erase", "invert", "add", "subtract", "blend", "min", "max", "select", "alpha" };
    for (int mode = B_OP_COPY; mode <= B_OP_ALPHA; ++mode) {
        // Six modes to a row: mode 7 is in column 1 of row 1, at (84, 100).
        view.SetOrigin(14 + mode % 6 * 70, 14 + mode / 6 * 86);
        // The mode of the previous pass is still set; the square and the name need a plain copy.
        view.SetDrawingMode(B_OP_COPY);
        view.SetHighColor(kBlue);
        view.FillRect(BRect(0, 0, 37, 37));
        view.SetHighColor(kInk);
        view.DrawString(names[mode], BPoint(0, 68));
        view.SetDrawingMode(drawing_mode(mode));
        view.SetHighColor(kOrange);
        view.FillEllipse(BRect(14, 14, 53, 53));
    }
}

void DrawFonts(BView& view)
{
    float baseline = 4;
    for (const BFont* font : { be_plain_font, be_bold_font, be_fixed_font }) {
        view.SetFont(font);
        for (const int size : { 8, 9, 10, 11, 12, 18 }) {
            view.SetFontSize(size);
            // The baseline moves before the text is drawn, by the size plus 4. The six sizes add
            // up to 92, so the three fonts end at 4 + 3 * 92 = 280.
            view.DrawString(std::to_string(size) + ": Größe der Aufträge 7:45 €", BPoint(10, baseline += size + 4));
        }
    }

    BFont font;
    view.SetFont(&font);
    for (const uint32 mode : { B_TRUNCATE_END, B_TRUNCATE_MIDDLE, B_TRUNCATE_BEGINNING }) {
        // Truncation changes the string in place, so each mode starts from a fresh one.
        std::string text = "Überstunden im März, April und Mai";
        font.TruncateString(&text, mode, 150);
        view.DrawString(text, BPoint(10, baseline += 18));
    }
    view.DrawString("Ελληνικά Русский 日本語", BPoint(10, baseline + 18));
    for (const float angle : { 0, 45, 90 }) {
        font.SetRotation(angle);
        view.SetFont(&font);
        view.DrawString("    rotated", BPoint(260, baseline + 18));
    }
}

std::unique_ptr<BBitmap> ImageOf(const BCursor& cursor)
{
    auto image = std::make_unique<BBitmap>(BRect(0, 0, BCursor::kSize - 1, BCursor::kSize - 1), B_CMAP8);
    for (int y = 0; y < BCursor::kSize; ++y) {
        for (int x = 0; x < BCursor::kSize; ++x) {
            // A row is a word with its leftmost pixel in the top bit. Shifting by x brings pixel x
            // there: for x = 3 the bit tested is 0x1000. Pixels outside the mask are not set.
            if (cursor.Mask()[y] << x & 0x8000)
                image->SetPixel(x, y, cursor.Image()[y] << x & 0x8000 ? kInk : make_color(255, 255, 255));
        }
    }
    return image;
}

// The system colour map, the cursors, and one picture drawn three times.
void DrawImages(BView& view)
{
    BBitmap palette(BRect(0, 0, 15, 15), B_CMAP8);
    // The bytes are written in one run, which works because a row of 16 one-byte pixels needs no
    // padding. Pixel (x, y) gets colour index 16 * y + x.
    for (int index = 0; index < 256; ++index)
        static_cast<uint8*>(palette.Bits())[index] = index;
    view.SetDrawingMode(B_OP_OVER);
    view.DrawBitmap(&palette, BRect(14, 14, 173, 173));

    view.SetHighColor(kOrange);
    view.FillRect(BRect(190, 14, 369, 77));
    BRect place(196, 22, 243, 69);
    for (const BCursorID id : { B_CURSOR_ID_I_BEAM, B_CURSOR_ID_GRABBING, B_CURSOR_ID_RESIZE_EAST_WEST }) {
        view.DrawBitmap(ImageOf(BCursor(id)).get(), place);
        place.OffsetBy(58, 0);
    }

    BPicture stamp;
    // Up to EndPicture() the calls are recorded in the stamp and do not reach the screen.
    view.BeginPicture(&stamp);
    view.SetHighColor(kBlue);
    view.StrokeRoundRect(BRect(0, 0, 79, 23), 6, 6);
    view.DrawBitmap(&palette, BPoint(5, 4));
    view.DrawString("picture", BPoint(28, 17));
    view.EndPicture();
    for (int copy = 0; copy < 3; ++copy)
        view.DrawPicture(&stamp, BPoint(190 + 50 * copy, 90 + 30 * copy));
}

const GalleryPage kFigures("figures", 400, 236, SheetOf(DrawFigures));
const GalleryPage kModes("modes", 440, 184, SheetOf(DrawModes));
const GalleryPage kFonts("fonts", 380, 370, SheetOf(DrawFonts));
const GalleryPage kImages("images", 384, 188, SheetOf(DrawImages));

}
