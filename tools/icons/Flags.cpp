/*
 * Paints the small flags. A Painter sees just the cloth, with (0, 0) at its upper left corner, and
 * fills it from the background up; Flag wraps it in an Artwork that adds the grey edge, the clip
 * and the shift by one pixel. Layouts that differ only in colour come from functions that return a
 * Painter, the others are painted directly. Coordinates are mostly whole numbers, so that bands
 * and bars fall on full pixels without blurred edges.
 */
#include "tools/icons/Artworks.h"

namespace {

// The cloth is 14 x 9 pixels inside a grey edge. These colours lie in the 8-bit colour map.
constexpr double kWidth = 14;
constexpr double kHeight = 9;
constexpr Color kBlack = 0x000000;
constexpr Color kScarlet = 0xCC0000;
constexpr Color kGold = 0xFFCC00;
constexpr Color kNavy = 0x003399;
constexpr Color kAzure = 0x0066CC;
constexpr Color kSky = 0x66CCFF;
constexpr Color kLeaf = 0x009933;

using Painter = std::function<void(Canvas&)>;

void Field(Canvas& canvas, Color color)
{
    canvas.Fill(Box(0, 0, kWidth, kHeight), color);
}

// Nine stripes at most, which must divide the height.
void Stripes(Canvas& canvas, const std::vector<Color>& colors)
{
    double height = kHeight / static_cast<double>(colors.size());
    double top = 0;
    for (Color color : colors) {
        canvas.Fill(Box(0, top, kWidth, top + height), color);
        top += height;
    }
}

Painter Horizontal(Color top, Color middle, Color bottom)
{
    // The colours are captured by value, since the painter runs long after this call has returned.
    return [=](Canvas& canvas) { Stripes(canvas, { top, middle, bottom }); };
}

Painter Vertical(Color left, Color middle, Color right)
{
    return [=](Canvas& canvas) {
        // 14 doesn't divide by three, so the bands are 5, 4 and 5 wide. The middle colour is laid
        // down as the field and the sides go over it.
        Field(canvas, middle);
        canvas.Fill(Box(0, 0, 5, kHeight), left);
        canvas.Fill(Box(9, 0, kWidth, kHeight), right);
    };
}

// A cross around the pixel (x, 4), whose arms reach `spread` pixels to either side.
void Cross(Canvas& canvas, double x, double spread, Color color)
{
    // A spread of 1 around x 4 gives bars from 3 to 6, a spread of 0 a single pixel from 4 to 5.
    // Both boxes run clockwise, so cairo's default winding rule also fills the square where they
    // cross.
    canvas.Fill(Box(x - spread, 0, x + 1 + spread, kHeight) + Box(0, 4 - spread, kWidth, 5 + spread), color);
}

Painter Nordic(Color field, Color cross, Color core)
{
    return [=](Canvas& canvas) {
        Field(canvas, field);
        // The wide cross must come first, or it would bury the core. Passing the same colour twice
        // gives a plain cross of width 3.
        Cross(canvas, 4, 1, cross);
        Cross(canvas, 4, 0, core);
    };
}

void Argentina(Canvas& canvas)
{
    Stripes(canvas, { kSky, kWhite, kSky });
    canvas.Fill(Circle(7, 4.5, 1.4), kGold);
}

void Belarus(Canvas& canvas)
{
    // Naming scarlet twice makes one band of 6 pixels above a green one of 3.
    Stripes(canvas, { kScarlet, kScarlet, kLeaf });
    canvas.Fill(Box(0, 0, 2, kHeight), kWhite);
    // y % 2 moves the red pixel between columns 0 and 1, so row 0 has it on the left and row 1 on
    // the right.
    for (int y = 0; y < kHeight; y++)
        canvas.Fill(Box(y % 2, y, y % 2 + 1, y + 1), kScarlet);
}

void UnitedKingdom(Canvas& canvas)
{
    Field(canvas, kNavy);
    // The diagonals come before the upright cross, which covers their meeting point. Each white
    // line is wider than the red one laid over it, so a white rim remains.
    canvas.Stroke("M0 0 L14 9 M14 0 L0 9", kWhite, 1.8);
    canvas.Stroke("M0 0 L14 9 M14 0 L0 9", kScarlet, 0.6);
    canvas.Fill(Box(5, 0, 9, kHeight) + Box(0, 3, kWidth, 6), kWhite);
    canvas.Fill(Box(6, 0, 8, kHeight) + Box(0, 4, kWidth, 5), kScarlet);
}

void NineStripes(Canvas& canvas, Color color)
{
    Stripes(canvas, { color, kWhite, color, kWhite, color, kWhite, color, kWhite, color });
}

void UnitedStates(Canvas& canvas)
{
    NineStripes(canvas, kScarlet);
    // The canton is 7 x 5 and so covers five of the one-pixel stripes; its stars are six single
    // pixels.
    canvas.Fill(Box(0, 0, 7, 5), kNavy);
    for (double x : { 1, 3, 5 })
        canvas.Fill(Box(x, 1, x + 1, 2) + Box(x, 3, x + 1, 4), kWhite);
}

void Greece(Canvas& canvas)
{
    NineStripes(canvas, kAzure);
    canvas.Fill(Box(0, 0, 5, 5), kAzure);
    canvas.Fill(Box(2, 0, 3, 5) + Box(0, 2, 5, 3), kWhite);
}

void Spain(Canvas& canvas)
{
    Field(canvas, kScarlet);
    canvas.Fill(Box(0, 2, kWidth, 7), kGold);
    canvas.Fill(Box(3, 3, 5, 6), 0xCC6633);
}

void Croatia(Canvas& canvas)
{
    Stripes(canvas, { kScarlet, kWhite, kNavy });
    // A check of four columns and five rows. The sum x + y picks the colour: at the upper left 5 +
    // 2 = 7 is odd and gives scarlet.
    for (int y = 2; y < 7; y++) {
        for (int x = 5; x < 9; x++)
            canvas.Fill(Box(x, y, x + 1, y + 1), (x + y) % 2 ? kScarlet : kWhite);
    }
}

void Japan(Canvas& canvas)
{
    Field(canvas, kWhite);
    canvas.Fill(Circle(7, 4.5, 2.8), kScarlet);
}

void Korea(Canvas& canvas)
{
    Field(canvas, kWhite);
    // The corner marks have to be painted before the clip, which stays in force until Flag's Place
    // returns and would cut them away.
    canvas.Stroke("M1.5 2.5 L2.5 1.5 M11.5 1.5 L12.5 2.5 M1.5 6.5 L2.5 7.5 M11.5 7.5 L12.5 6.5", kBlack, 1.2);
    canvas.Clip(Circle(7, 4.5, 2.6));
    // Field fills just the disc here, because of the clip.
    Field(canvas, kNavy);
    // The red part reaches down to y 5 left of the centre and to y 4 right of it; this step stands
    // in for the curved border.
    canvas.Fill("M4 0 H10 V4 H7 V5 H4 Z", kScarlet);
}

void Poland(Canvas& canvas)
{
    Field(canvas, kWhite);
    // Nine rows can't be halved, so white gets 4 and red 5.
    canvas.Fill(Box(0, 4, kWidth, kHeight), kScarlet);
}

void Portugal(Canvas& canvas)
{
    Field(canvas, kScarlet);
    canvas.Fill(Box(0, 0, 6, kHeight), 0x006600);
    canvas.Fill(Circle(6, 4.5, 2.4), kGold);
    canvas.Fill(Box(5, 3, 7, 6), kScarlet);
}

void Sweden(Canvas& canvas)
{
    Field(canvas, kAzure);
    canvas.Fill(Box(4, 0, 6, kHeight) + Box(0, 4, kWidth, 5), kGold);
}

Painter Crescent(Color field)
{
    return [=](Canvas& canvas) {
        Field(canvas, field);
        // A disc in the field's colour, smaller and moved 1.1 to the right, leaves the crescent.
        // Its left edge is at 4.3 against 2.5 for the white disc, so the sickle is 1.8 thick
        // there, and it opens to the right, where the second disc reaches further out.
        canvas.Fill(Circle(5.5, 4.5, 3), kWhite);
        canvas.Fill(Circle(6.6, 4.5, 2.3), field);
        canvas.Fill(Star(9.5, 4.6, 1.9), kWhite);
    };
}

void China(Canvas& canvas)
{
    Field(canvas, kScarlet);
    canvas.Fill(Star(3, 3.3, 2.5), kGold);
    canvas.Fill(Box(6, 1, 7, 2) + Box(7, 2, 8, 3) + Box(7, 4, 8, 5) + Box(6, 5, 7, 6), kGold);
}

void StarOfDavid(Canvas& canvas)
{
    Field(canvas, kWhite);
    // Two triangles, one pointing up and one down, drawn as lines so that the field shows between
    // them.
    canvas.Stroke("M7 0.7 L10.4 6.5 H3.6 Z M7 8.3 L10.4 2.5 H3.6 Z", kNavy, 0.9);
}

// The painter is copied into the lambda, because the argument may be a temporary that is gone
// before the flag is painted.
Artwork Flag(const char* name, const Painter& paint)
{
    return { name, 16, 16, [paint](Canvas& canvas) {
                // The edge covers 16 x 11 pixels, one more than the cloth on each side; the five
                // rows below stay transparent.
                canvas.Fill(Box(0, 0, kWidth + 2, kHeight + 2), 0x666666);
                // The clip is set before Place, hence in canvas coordinates. It keeps slanted
                // lines and stars that overshoot the cloth off the grey edge.
                canvas.Clip(Box(1, 1, kWidth + 1, kHeight + 1));
                canvas.Place(1, 1, 1, paint);
            } };
}

}

std::vector<Artwork> Flags()
{
    return {
        Flag("AR", Argentina),
        Flag("AT", Horizontal(kScarlet, kWhite, kScarlet)),
        Flag("BE", Vertical(kBlack, kGold, kScarlet)),
        Flag("BG", Horizontal(kWhite, kLeaf, kScarlet)),
        Flag("BY", Belarus),
        Flag("CN", China),
        Flag("DE", Horizontal(kBlack, kScarlet, kGold)),
        Flag("EE", Horizontal(kAzure, kBlack, kWhite)),
        Flag("ES", Spain),
        Flag("FI", Nordic(kWhite, kNavy, kNavy)),
        Flag("FR", Vertical(kNavy, kWhite, kScarlet)),
        Flag("GR", Greece),
        Flag("HR", Croatia),
        Flag("HU", Horizontal(kScarlet, kWhite, kLeaf)),
        Flag("IT", Vertical(kLeaf, kWhite, kScarlet)),
        Flag("JP", Japan),
        Flag("KO", Korea),
        Flag("NL", Horizontal(kScarlet, kWhite, kNavy)),
        Flag("NO", Nordic(kScarlet, kWhite, kNavy)),
        Flag("PL", Poland),
        Flag("PT", Portugal),
        Flag("RU", Horizontal(kWhite, kNavy, kScarlet)),
        Flag("SE", Sweden),
        Flag("TR", Crescent(kScarlet)),
        Flag("UK", UnitedKingdom),
        Flag("US", UnitedStates),
        // The Jewish and the Islamic calendar: 'JuEd' and 'IsLa'.
        Flag("Ed", StarOfDavid),
        Flag("La", Crescent(kLeaf)),
    };
}
