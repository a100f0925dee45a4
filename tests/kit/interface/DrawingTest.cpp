/*
 * Tests drawing down to the single pixel, together with fonts, pictures, bitmaps, colours and
 * regions. Most tests draw through the view of a Paper, whose bitmap needs no window, and then
 * read the result back as a sketch in characters, as the bounds of the ink, as single colours or
 * as raw bytes. Sketches suit small figures with exact pixels; bytes serve to show that two ways
 * of drawing give the same picture. Checker() and DrawScene() supply the bitmap and the scene that
 * several tests share.
 */
#include "kit/interface/Palette.h"
#include "kit/interface/Picture.h"
#include "kit/interface/Region.h"
#include "tests/kit/interface/ViewFixtures.h"

namespace {

// A white bitmap with one view that draws in it.
class Paper {
public:
    // Rectangles include both edges, so 40 columns run from 0 to 39.
    explicit Paper(float columns = 40, float rows = 40, color_space space = B_RGB32)
        : bitmap(BRect(0, 0, columns - 1, rows - 1), space, true)
        , view(*new BView(bitmap.Bounds(), "paper", B_FOLLOW_ALL, B_WILL_DRAW))
    {
        bitmap.AddChild(&view);
    }

    // '#' is black, '.' white and '+' anything else; a space ends each row.
    std::string Sketch() const
    {
        std::string sketch;
        for (int y = 0; y < bitmap.Rows(); ++y, sketch += ' ') {
            for (int x = 0; x < bitmap.Columns(); ++x)
                sketch += At(x, y) == kBlack ? '#' : At(x, y) == kWhite ? '.' : '+';
        }
        return sketch;
    }

    BRect InkBounds() const
    {
        // Starts out empty and grows by the rectangle of one inked pixel at a time, so a blank
        // page gives an empty result.
        kit::PixelRect ink;
        for (int y = 0; y < bitmap.Rows(); ++y) {
            for (int x = 0; x < bitmap.Columns(); ++x)
                ink = At(x, y) == kWhite ? ink : ink | kit::PixelRect { x, y, x, y };
        }
        return ink.ToRect();
    }

    rgb_color At(int x, int y) const { return bitmap.PixelAt(x, y); }
    std::string Bytes() const { return { static_cast<const char*>(bitmap.Bits()), size_t(bitmap.BitsLength()) }; }

    BBitmap bitmap;
    BView& view;
};

// Black, transparent; transparent, red.
std::unique_ptr<BBitmap> Checker()
{
    // The two pixels that are not set below stay transparent.
    auto checker = std::make_unique<BBitmap>(BRect(0, 0, 1, 1), B_CMAP8);
    checker->SetPixel(0, 0, kBlack);
    checker->SetPixel(1, 1, kRed);
    return checker;
}

// Touches much of the state that a picture has to record: colour, mode, font, clipping and the
// state stack. The two by two checker is stretched to 16 by 16 pixels, and the clipping cuts the
// text off after column 12.
void DrawScene(BView& view)
{
    view.SetHighColor(kBlue);
    view.FillEllipse(BRect(2, 2, 20, 14));
    view.SetDrawingMode(B_OP_BLEND);
    view.DrawBitmap(Checker().get(), BRect(8, 8, 23, 23));
    view.SetFont(be_bold_font);
    view.PushState();
    view.ClipToRect(BRect(0, 0, 12, 39));
    view.DrawString("Wide", BPoint(1, 30));
    view.PopState();
}

}

TEST(Drawing, RectanglesIncludeTheirEdges)
{
    Paper paper;
    paper.view.FillRect(BRect(0, 0, 9, 9));
    const std::string sketch = paper.Sketch();
    // Columns and rows 0 to 9 are ten each, hence 100 pixels; without the last edge there would be
    // 81.
    EXPECT_EQ(std::count(sketch.begin(), sketch.end(), '#'), 100);
    EXPECT_EQ(paper.InkBounds(), BRect(0, 0, 9, 9));
}

TEST(Drawing, StraightFiguresLightExactlyTheirPixels)
{
    using Draw = void (*)(BView&);
    const std::pair<Draw, const char*> cases[] = {
        { [](BView& v) {
             // Drawn from right to left, and both end points are lit.
             v.StrokeLine({ 3, 1 }, BPoint(1, 1));
         },
            "..... .###. ..... ..... " },
        { [](BView& v) {
             // A line without length still lights its one pixel.
             v.StrokeLine({ 2, 2 }, BPoint(2, 2));
         },
            "..... ..... ..#.. ..... " },
        { [](BView& v) {
             // The wide pen spreads only sideways: three columns, but no more rows than the line
             // itself has.
             v.SetPenSize(3), v.StrokeLine({ 2, 1 }, BPoint(2, 2));
         },
            "..... .###. .###. ..... " },
        { [](BView& v) {
             // The second line starts where the first one ended, at 2, 0.
             v.MovePenTo(0, 0), v.StrokeLine({ 2, 0 }), v.StrokeLine({ 2, 1 });
         },
            "###.. ..#.. ..... ..... " },
        { [](BView& v) {
             // The red belongs to the added line alone; the rectangle after it is black again.
             v.AddLine({ 0, 0 }, { 1, 0 }, kRed), v.FillRect({ 4, 3, 4, 3 });
         },
            "++... ..... ..... ....# " },
        { [](BView& v) {
             // Inverting a pixel twice would make it white again, so the corners show that no
             // pixel is drawn by two sides.
             v.SetDrawingMode(B_OP_INVERT), v.StrokeRect({ 0, 0, 3, 2 });
         },
            "####. #..#. ####. ..... " },
        { [](BView& v) {
             // With a height of one pixel the top and bottom sides coincide and must be drawn
             // once, not twice.
             v.SetDrawingMode(B_OP_INVERT), v.StrokeRect({ 1, 1, 3, 1 });
         },
            "..... .###. ..... ..... " },
        { [](BView& v) {
             v.StrokeRoundRect({ 0, 0, 3, 2 }, 0, 0);
         },
            "####. #..#. ####. ..... " },
        { [](BView& v) {
             // Edges go to the nearest pixel: 0.6 to 1 and 2.4 to 2 across, 0.4 to 0 and 0.6 to 1
             // down.
             v.FillRect({ 0.6, 0.4, 2.4, 0.6 });
         },
            ".##.. .##.. ..... ..... " },
        { [](BView& v) {
             // The right edge lies left of the left one, so both figures are empty and must not be
             // turned round.
             v.FillRect({ 3, 0, 1, 2 }), v.FillEllipse(BRect(3, 0, 1, 2));
         },
            "..... ..... ..... ..... " },
        { [](BView& v) {
             // The pattern lights the pixels whose column and row add up to an even number.
             v.FillRect({ 0, 0, 4, 1 }, B_MIXED_COLORS);
         },
            "#.#.# .#.#. ..... ..... " },
        { [](BView& v) {
             // The origin moves the bar to columns 3 to 12 of row 2, of which the paper has just 3
             // and 4.
             v.SetOrigin(3, 2), v.FillRect({ 0, 0, 9, 0 });
         },
            "..... ..... ...## ..... " },
        { [](BView& v) {
             // Scrolled down by 10, so row 11 of the view appears in row 1.
             v.ScrollTo(0, 10), v.FillRect({ 0, 11, 1, 11 });
         },
            "..... ##... ..... ..... " },
        { [](BView& v) {
             // Numbers this large do not fit an int and must be cut to the paper before they
             // become pixels.
             v.FillRect({ -1e30, 3, 1e30, 1e30 });
         },
            "..... ..... ..... ##### " },
        { [](BView& v) { v.SetDrawingMode(B_OP_OVER), v.DrawBitmap(Checker().get(), BRect(0, 0, 3, 3)); },
            "##... ##... ..++. ..++. " },
        { [](BView& v) { v.DrawBitmap(Checker().get(), BPoint(-1, 2)); }, "..... ..... ..... +.... " },
    };
    for (const auto& [draw, sketch] : cases) {
        // Each case needs fresh paper, since pen, origin, mode and ink would carry over.
        Paper paper(5, 4);
        draw(paper.view);
        EXPECT_EQ(paper.Sketch(), sketch);
    }
}

TEST(Drawing, CurvesKeepToTheirRectangleAndArcsTurnCounterClockwise)
{
    // The box has 30 columns and 20 rows; the tests of points and quarters below count from that.
    const BRect box(5, 5, 34, 24);
    Paper filled, stroked, pie, triangle;
    filled.view.FillRoundRect(box, 6, 6);
    stroked.view.StrokeEllipse(box);
    pie.view.FillArc(box, 0, 90);
    triangle.view.FillTriangle(box.LeftTop(), box.RightTop(), box.LeftBottom());

    EXPECT_EQ(filled.InkBounds(), box);
    EXPECT_EQ(filled.At(5, 5), kWhite);
    EXPECT_EQ(filled.At(5, 15), kBlack);
    EXPECT_EQ(stroked.InkBounds(), box);
    EXPECT_EQ(stroked.At(20, 15), kWhite);
    // A quarter turn from 0 fills the upper right: columns from 5 + 15 = 20 to 34, rows 5 to 14.
    // Clockwise it would be the lower right.
    EXPECT_EQ(pie.InkBounds(), BRect(20, 5, 34, 14));
    EXPECT_EQ(triangle.At(5, 5), kBlack);
    EXPECT_EQ(triangle.At(30, 20), kWhite);
}

TEST(Drawing, SurvivesNumbersFromADivisionByZero)
{
    Paper paper;
    // The last number is finite, but its sums and products with others overflow.
    for (const float wild : { NAN, INFINITY, -INFINITY, 3e38f }) {
        const BRect rect(0, 0, wild, wild);
        paper.view.SetPenSize(wild);
        paper.view.SetFontSize(wild);
        paper.view.StrokeRect(rect);
        paper.view.StrokeLine({ 1, 2 }, BPoint(wild, 7));
        paper.view.FillRoundRect(rect, wild, wild);
        paper.view.FillArc(rect, 10, 100);
        paper.view.StrokeArc(BRect(0, 0, 9, 9), wild, wild);
        paper.view.DrawString("x", BPoint(wild, wild));
        paper.view.DrawBitmap(Checker().get(), rect);
    }
    // What the loop drew does not matter; the view must still be able to draw properly afterwards.
    paper.view.SetHighColor(kRed);
    paper.view.FillEllipse(BRect(0, 0, 20, 20));
    EXPECT_EQ(paper.At(10, 10), kRed);
}

TEST(Drawing, ModesCombineTheHighColourWithWhatIsBeneath)
{
    constexpr rgb_color kBeneath = make_color(100, 200, 50);
    // Worked by channel on 100, 200, 50 with 200, 100, 10: adding stops at 255 (100 + 200 = 300),
    // subtracting stops at 0, and blending takes the mean. Alpha 51 is a fifth of 255, so red goes
    // from 100 a fifth of the way to 200, to 120. Minimum and maximum choose one whole colour; by
    // channel the minimum would be 100, 100, 10.
    const std::pair<drawing_mode, rgb_color> cases[] = {
        { B_OP_COPY, make_color(200, 100, 10) },
        { B_OP_OVER, make_color(200, 100, 10) },
        { B_OP_ERASE, kBlue },
        { B_OP_INVERT, make_color(155, 55, 205) },
        { B_OP_ADD, make_color(255, 255, 60) },
        { B_OP_SUBTRACT, make_color(0, 100, 40) },
        { B_OP_BLEND, make_color(150, 150, 30) },
        { B_OP_MIN, make_color(200, 100, 10) },
        { B_OP_MAX, kBeneath },
        { B_OP_SELECT, kBeneath },
        { B_OP_ALPHA, make_color(120, 180, 42) },
    };
    for (const auto& [mode, expected] : cases) {
        Paper paper(1, 1);
        paper.bitmap.SetPixel(0, 0, kBeneath);
        paper.view.SetHighColor(200, 100, 10, 51);
        paper.view.SetLowColor(kBlue);
        paper.view.SetDrawingMode(mode);
        paper.view.FillRect(paper.view.Bounds());
        EXPECT_EQ(paper.At(0, 0), expected) << "mode " << +mode;
    }
}

TEST(Drawing, BitmapsBlendByTheirOwnOrAConstantAlpha)
{
    BBitmap icon(BRect(0, 0, 0, 0), B_RGBA32);
    // Black at a fifth: over white it leaves four fifths of 255, which is 204.
    icon.SetPixel(0, 0, make_color(0, 0, 0, 51));
    Paper paper(3, 1, B_RGBA32);
    paper.bitmap.SetPixel(2, 0, B_TRANSPARENT_COLOR);
    paper.view.SetDrawingMode(B_OP_ALPHA);
    // With constant alpha the 204 given here counts instead of the icon's 51, so white drops to a
    // fifth, 51.
    paper.view.SetHighColor(0, 0, 0, 204);

    paper.view.DrawBitmap(&icon, BPoint(0, 0));
    paper.view.SetBlendingMode(B_CONSTANT_ALPHA, B_ALPHA_OVERLAY);
    paper.view.DrawBitmap(&icon, BPoint(1, 0));
    // Composed onto a transparent pixel, the result keeps the icon's own alpha of 51.
    paper.view.SetBlendingMode(B_PIXEL_ALPHA, B_ALPHA_COMPOSITE);
    paper.view.DrawBitmap(&icon, BPoint(2, 0));

    EXPECT_EQ(paper.At(0, 0), make_color(204, 204, 204));
    EXPECT_EQ(paper.At(1, 0), make_color(51, 51, 51));
    EXPECT_EQ(paper.At(2, 0), make_color(0, 0, 0, 51));
}

TEST(Drawing, TextStandsOnItsBaselineAndIsTheSameEveryTime)
{
    Paper first(80, 40), second(80, 40), upright(40, 80);
    first.view.DrawString("HÄH", BPoint(10, 30));
    second.view.DrawString("H", BPoint(10, 30));
    // Continues at the pen, which must stand exactly where the first H ended, fractions included,
    // or the bytes would differ.
    second.view.DrawString("ÄH");
    EXPECT_EQ(first.Bytes(), second.Bytes());
    // The baseline is the edge below the letters, so with a baseline at 30 the last inked row is
    // 29.
    EXPECT_EQ(first.InkBounds().bottom, 29);
    EXPECT_NEAR(first.InkBounds().right, 10 + be_plain_font->StringWidth("HÄH"), 2.5);

    BFont turned;
    turned.SetRotation(90);
    upright.view.SetFont(&turned);
    upright.view.DrawString("HÄH", BPoint(30, 70));
    // Turned by 90 degrees the text runs upwards, so the baseline is now at the right of the ink
    // and the text ends above its starting point.
    EXPECT_EQ(upright.InkBounds().right, 29);
    EXPECT_NEAR(upright.InkBounds().Height(), first.InkBounds().Width(), 1);
    EXPECT_LT(upright.InkBounds().bottom, 70);
}

TEST(Font, TheSystemFontsHaveTheirMeasures)
{
    // Layouts are made for DejaVu; with another font they are all a little off.
    EXPECT_NEAR(be_plain_font->StringWidth("Harvetone"), 62.8, 0.1);
    EXPECT_GT(be_bold_font->StringWidth("Harvetone"), 68);
    EXPECT_EQ(be_fixed_font->StringWidth("iiii"), be_fixed_font->StringWidth("WWWW"));
    // The text ends at the zero even though the length says 5.
    EXPECT_EQ(be_plain_font->StringWidth("ab\0cd", 5), be_plain_font->StringWidth("ab"));
    font_height height;
    be_plain_font->GetHeight(&height);
    EXPECT_NEAR(height.ascent + height.descent, 14, 0.1);
}

TEST(Font, CharactersThatAFontLacksComeFromAnother)
{
    // The fixed font has no Hebrew; without a fallback both would be the same empty box.
    Paper alef, bet;
    for (Paper* paper : { &alef, &bet })
        paper->view.SetFont(be_fixed_font);
    alef.view.DrawString("א", BPoint(5, 20));
    bet.view.DrawString("ב", BPoint(5, 20));
    // Two different letters must give different pixels.
    EXPECT_NE(alef.Bytes(), bet.Bytes());
}

TEST(Font, TruncationKeepsWholeCharacters)
{
    const struct {
        const char* text;
        uint32 mode;
        int characters;
        const char* expected;
    } cases[] = {
        { "äöü€ß", B_TRUNCATE_END, 5, "äöü€ß" },
        { "äöü€ß", B_TRUNCATE_END, 4, "äöü…" },
        { "äöü€ß", B_TRUNCATE_BEGINNING, 3, "…€ß" },
        { "äöü€ß", B_TRUNCATE_MIDDLE, 4, "äö…ß" },
        { "äöü€ß", B_TRUNCATE_END, 1, "…" },
        { "äöü€ß", B_TRUNCATE_END, 0, "" },
        { "a\xff\xe2\x82zzz", B_TRUNCATE_END, 3, "a\xff…" },
    };
    for (const auto& each : cases) {
        std::string text = each.text;
        // All characters of this font are equally wide, so the width allows a whole number of
        // them. The ellipsis takes one place: four places leave three letters and the ellipsis,
        // one place leaves the ellipsis alone, and none leaves nothing.
        be_fixed_font->TruncateString(&text, each.mode, be_fixed_font->StringWidth("x") * each.characters);
        EXPECT_EQ(text, each.expected);
    }
}

TEST(Picture, ReplaysWhatAViewWithoutAWindowRecorded)
{
    BPicture picture;
    // The recorder is just two pixels wide and high, so this also shows that its bounds do not cut
    // what is recorded.
    BView recorder(BRect(0, 0, 1, 1), "recorder", B_FOLLOW_NONE, B_WILL_DRAW);
    recorder.BeginPicture(&picture);
    recorder.SetOrigin(3, 0);
    DrawScene(recorder);
    EXPECT_EQ(recorder.EndPicture(), &picture);

    Paper direct, replayed;
    // The recorded origin 3, 0, the replaying view's 4, 0 and the picture's place 0, 5 must add up
    // to this 7, 5.
    direct.view.SetOrigin(7, 5);
    DrawScene(direct.view);
    replayed.view.SetOrigin(4, 0);
    replayed.view.DrawPicture(&picture, BPoint(0, 5));
    EXPECT_EQ(replayed.Bytes(), direct.Bytes());
    // The scene switches to blending, which must not remain set in the view after the replay.
    EXPECT_EQ(replayed.view.DrawingMode(), B_OP_COPY);
}

TEST(Picture, SeveralViewsRecordIntoOneAndLeaveTheirPixelsAlone)
{
    Paper source(5, 1), target(5, 1);
    auto* child = new BView(BRect(2, 0, 3, 0), "child", B_FOLLOW_NONE, B_WILL_DRAW);
    source.view.AddChild(child);

    BPicture picture;
    source.view.BeginPicture(&picture);
    source.view.FillRect(BRect(0, 0, 3, 0));
    // Moves the child's drawing to its place in the parent, so its pixel 0 lands at 2 in the
    // shared picture, where the low colour makes a white gap.
    child->SetOrigin(child->Frame().LeftTop());
    child->AppendToPicture(&picture);
    child->FillRect(BRect(0, 0, 0, 0), B_SOLID_LOW);
    child->EndPicture();
    source.view.EndPicture();

    target.view.DrawPicture(&picture);
    EXPECT_EQ(source.Sketch(), "..... ");
    EXPECT_EQ(target.Sketch(), "##.#. ");
}

TEST(Picture, RecordingGoesOnAfterANestedOne)
{
    Paper paper(5, 1);
    BPicture outer, inner;
    paper.view.BeginPicture(&outer);
    paper.view.BeginPicture(&inner);
    paper.view.FillRect(BRect(0, 0, 0, 0));
    paper.view.EndPicture();
    // Goes into the outer picture again; the rectangle above belongs to the inner one alone, or a
    // second pixel would appear at 1.
    paper.view.DrawPicture(&inner, BPoint(2, 0));
    paper.view.EndPicture();

    paper.view.DrawPicture(&outer, BPoint(1, 0));
    // The offsets add up: 0 in the inner picture, 2 in the outer and 1 on the paper give column 3.
    EXPECT_EQ(paper.Sketch(), "...#. ");
}

TEST(Bitmap, PadsItsRowsConvertsBitsAndKeepsInsideThem)
{
    BBitmap icon(BRect(0, 0, 10, 10), B_CMAP8);
    // Eleven columns of one byte are padded to a multiple of four.
    EXPECT_EQ(icon.BytesPerRow(), 12);
    const std::vector<uint8> tooMuch(1000, kit::palette_index(kRed));
    // Begins at byte 12, the second row, with 1000 bytes for the 120 that are left; the surplus
    // must be dropped.
    icon.SetBits(tooMuch.data(), tooMuch.size(), 12, B_CMAP8);
    EXPECT_EQ(icon.PixelAt(0, 0), B_TRANSPARENT_COLOR);
    EXPECT_EQ(icon.PixelAt(10, 10), kRed);

    BBitmap wide(icon.Bounds(), B_RGBA32);
    // The rows of the two formats differ in length, so the bits must be converted row by row,
    // without the padding.
    wide.SetBits(icon.Bits(), icon.BitsLength(), 0, B_CMAP8);
    EXPECT_EQ(wide.PixelAt(10, 0).alpha, 0);
    EXPECT_EQ(wide.PixelAt(0, 1), kRed);

    EXPECT_FALSE(BBitmap(BRect(0, 0, -1, 5), B_RGB32).IsValid());
    // The size alone must be refused, before any arithmetic on it overflows.
    EXPECT_FALSE(BBitmap(BRect(0, 0, 1e9, 1e9), B_RGB32, true).IsValid());
}

TEST(Bitmap, AnArchiveIsReadOnlyIfItsSizeIsTrue)
{
    BMessage archive;
    ASSERT_EQ(Checker()->Archive(&archive), B_OK);
    EXPECT_EQ(BBitmap(&archive).PixelAt(1, 1), kRed);
    // The archive now claims 100 by 100 pixels but holds the bits of four, and believing it would
    // read beyond them.
    archive.ReplaceRect("_frame", BRect(0, 0, 99, 99));
    EXPECT_FALSE(BBitmap(&archive).IsValid());
}

TEST(Colors, TintsLeadToWhiteAndBlackAndKeepAlpha)
{
    // The channels at 254 have almost no way left to white and must not pass it, while the one at
    // 1 moves to 105.
    EXPECT_EQ(tint_color(make_color(254, 254, 1, 7), B_LIGHTEN_1_TINT), make_color(254, 254, 105, 7));
    EXPECT_EQ(tint_color(make_color(216, 216, 216), B_DARKEN_1_TINT), make_color(184, 184, 184));
    // A tint beyond full black stays black instead of wrapping round.
    EXPECT_EQ(tint_color(kRed, 3), kBlack);
}

TEST(Region, HoldsPixelsWithInclusiveEdges)
{
    BRegion ring(BRect(0, 0, 4, 3));
    ring.Exclude(BRect(1, 1, 3, 2));
    // An empty rectangle takes nothing away.
    ring.Exclude(BRect());
    EXPECT_FALSE(ring.Intersects(BRect(1, 1, 3, 2)));
    EXPECT_EQ(ring.Frame(), BRect(0, 0, 4, 3));

    Paper paper(5, 4);
    paper.view.ConstrainClippingRegion(&ring);
    // Covers columns 0 to 3 of all rows, but the hole keeps columns 1 to 3 of rows 1 and 2 white.
    paper.view.FillRect(BRect(0, 0, 3, 9));
    paper.view.ConstrainClippingRegion(nullptr);
    // Lies in the hole, so it shows only if the clipping has really been lifted.
    paper.view.FillRect(BRect(2, 1, 2, 1));
    EXPECT_EQ(paper.Sketch(), "####. #.#.. #.... ####. ");
}
