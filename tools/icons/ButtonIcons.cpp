/*
 * Holds the painting functions for the tool-bar buttons and the box pictures, and pairs each with
 * a name. Nothing is painted while the two lists are built; a picture comes into being when its
 * Artwork's paint is called with a Canvas. Painting is opaque, so the order of calls within a
 * function decides what lies in front. Board, SortArrow and CalendarOf serve as backgrounds, while
 * motifs from Motifs.h are used whole or set in with Place.
 */
#include "tools/icons/Artworks.h"
#include "tools/icons/Motifs.h"

namespace {

void Printer(Canvas& canvas)
{
    // Back to front: the blank sheet goes in first so that the body hides its lower end, and the
    // printed sheet comes last so that it hangs over the body.
    canvas.Shape(Box(8.5, 2.5, 23.5, 12.5), kPaper);
    canvas.Shape(Box(3.5, 10.5, 28.5, 22.5, 2), kSteel);
    canvas.Fill(Box(24, 13, 26, 15), kGreen);
    canvas.Shape(Box(8.5, 17.5, 23.5, 26.5), kPaper);
    canvas.Fill(Box(11, 20, 21, 21) + Box(11, 23, 18, 24), kSlate);
}

void WebPage(Canvas& canvas)
{
    Sheet(canvas);
    canvas.Stroke("M13 13 L9.5 16.5 L13 20 M19 13 L22.5 16.5 L19 20", kBlue, 1.8);
    canvas.Stroke("M17 12 L15 21", kOrange, 1.5);
}

void Forward(Canvas& canvas)
{
    canvas.Shape("M4.5 10.5 H16.5 V4 L27.5 14.5 L16.5 25 V18.5 H4.5 Z", kGreen);
}

void Back(Canvas& canvas)
{
    canvas.Shape("M27.5 10.5 H15.5 V4 L4.5 14.5 L15.5 25 V18.5 H27.5 Z", kGreen);
}

void Trash(Canvas& canvas)
{
    // The handle comes first, because the lid painted last at y 4.5 covers its lower edge and the
    // rim of the bin.
    canvas.Shape(Box(12.5, 1.5, 19.5, 6.5, 1.5), kSteel);
    canvas.Shape("M7.5 7.5 H24.5 L23 26.5 H9 Z", kSteel);
    canvas.Shape(Box(5.5, 4.5, 26.5, 8.5, 1.5), kSteel);
    canvas.Stroke("M12 12 L12.5 23 M16 12 V23 M20 12 L19.5 23", kSlate, 1.3);
}

void TeaCup(Canvas& canvas)
{
    canvas.Shape(Ellipse(15, 24, 12, 2.5), kPaper);
    // The handle's ends lie inside the cup's outline, so it must be painted before the cup, which
    // hides them.
    canvas.Stroke("M22 13.5 C29.5 12 28.5 20 20.5 20", 0x24497A, 2);
    canvas.Shape("M6.5 11.5 H23.5 C23.5 19 20.5 23.5 15 23.5 C9.5 23.5 6.5 19 6.5 11.5 Z", kBlue);
    canvas.Shape(Ellipse(15, 11.5, 8.5, 2), kWood);
    canvas.Stroke("M12 7.5 C10 5 14 4.5 12 2 M17.5 7.5 C15.5 5 19.5 4.5 17.5 2", kSlate, 1.2);
}

void Template(Canvas& canvas)
{
    // Moving the sheet 3 to the left makes it span 3.5 to 22.5, which leaves room for the triangle
    // that reaches 28.5.
    canvas.Place(-3, 0, 1, Sheet);
    for (double y : { 10, 15, 20 })
        canvas.Fill(Box(6, y, 9, y + 1) + Box(11, y, 14, y + 1) + Box(16, y, 19, y + 1), kSlate);
    canvas.Shape("M12.5 26.5 H28.5 V10.5 Z", kYellow);
    // The opening of the triangle is a second shape in paper colour, not a hole: the sheet's lines
    // don't show through it.
    canvas.Shape("M20.5 23.5 H25.5 V18.5 Z", kPaper);
}

void Camera(Canvas& canvas)
{
    canvas.Shape("M10.5 8.5 L12.5 4.5 H19.5 L21.5 8.5 Z", kSlate);
    canvas.Shape(Box(2.5, 7.5, 29.5, 25.5, 3), kSlate);
    canvas.Shape(Circle(16, 16.5, 7), kPaper);
    canvas.Shape(Circle(16, 16.5, 4.5), kBlue);
    canvas.Fill(Circle(14.5, 15, 1.3), kWhite);
    canvas.Fill(Box(24, 10, 27, 12), kYellow);
}

void Mail(Canvas& canvas)
{
    canvas.Shape(Box(3.5, 6.5, 28.5, 23.5, 1), 0xF7E3A8);
    // The two creases end at y 14.5, about where the flap's slanted edges pass x 13 and x 19, so
    // they seem to run on under the flap.
    canvas.Stroke("M4.5 22.5 L13 14.5 M27.5 22.5 L19 14.5", kWood);
    canvas.Shape("M4 6.5 H28 L16 17 Z", 0xFBEFC8);
}

void PieChart(Canvas& canvas)
{
    // Quarter circles of radius 11 around (14.5, 15.5). A control point lies 11 * 0.5523 = 6.1
    // along the tangent, hence 14.5 - 6.1 = 8.4. The last slice has the same radius but its centre
    // is moved by (3, -3), which pulls it out of the pie.
    canvas.Shape("M14.5 15.5 V4.5 C8.4 4.5 3.5 9.4 3.5 15.5 C3.5 21.6 8.4 26.5 14.5 26.5 Z", kBlue);
    canvas.Shape("M14.5 15.5 V26.5 C20.6 26.5 25.5 21.6 25.5 15.5 Z", kGreen);
    canvas.Shape("M17.5 12.5 V1.5 C23.6 1.5 28.5 6.4 28.5 12.5 Z", kOrange);
}

void Board(Canvas& canvas)
{
    canvas.Shape(Box(2.5, 3.5, 29.5, 25.5, 2), kPaper);
}

void Bars(Canvas& canvas)
{
    Board(canvas);
    canvas.Shape(Box(5.5, 6.5, 16.5, 10.5, 1), kOrange);
    canvas.Shape(Box(10.5, 12.5, 21.5, 16.5, 1), kGreen);
    canvas.Shape(Box(15.5, 18.5, 26.5, 22.5, 1), kBlue);
}

void WorkerCapacity(Canvas& canvas)
{
    // The bars start at x 13.5 to leave the left side to the worker. At scale 0.7 his shoulders
    // span about 0.9 to 15.6, so he is painted last and overlaps the sheet's lower left corner.
    canvas.Shape(Box(5.5, 2.5, 30.5, 22.5, 2), kPaper);
    canvas.Shape(Box(13.5, 5.5, 27.5, 8.5), kRed);
    canvas.Shape(Box(13.5, 10.5, 24.5, 13.5), kYellow);
    canvas.Shape(Box(13.5, 15.5, 21.5, 18.5), kGreen);
    canvas.Place(-3, 8, 0.7, Worker);
}

// A calendar behind the motif of what its rows stand for.
void CalendarOf(Canvas& canvas, void (*motif)(Canvas&))
{
    canvas.Shape(Box(6.5, 2.5, 30.5, 22.5, 2), kPaper);
    // The coloured head repeats the sheet's corner radius of 2 by hand: 2 * 0.5523 = 1.1, so the
    // control points stand at 4.5 - 1.1 = 3.4 and so on. If the sheet's box changes, these numbers
    // must follow.
    canvas.Shape("M6.5 7.5 V4.5 C6.5 3.4 7.4 2.5 8.5 2.5 H28.5 C29.6 2.5 30.5 3.4 30.5 4.5 V7.5 Z", kRed);
    canvas.Fill(Box(15, 10, 23, 13, 1), kOrange);
    canvas.Fill(Box(19, 14, 26, 17, 1), kGreen);
    canvas.Fill(Box(22, 18, 29, 21, 1), kBlue);
    canvas.Place(-3, 8, 0.7, motif);
}

void Clipboard(Canvas& canvas)
{
    canvas.Shape(Box(5.5, 3.5, 26.5, 26.5, 2), kWood);
    canvas.Shape(Box(8.5, 6.5, 23.5, 23.5), kPaper);
    canvas.Shape(Box(11.5, 1.5, 20.5, 7.5, 1.5), kSteel);
    canvas.Fill(Box(11, 12, 21, 13) + Box(11, 15, 21, 16) + Box(11, 18, 17, 19), kSlate);
}

void Padlock(Canvas& canvas)
{
    // The shackle's legs end at y 13, half a pixel below the top of the body, so the body painted
    // next hides their ends.
    canvas.Shape("M9.5 13 V8.5 C9.5 -0.5 22.5 -0.5 22.5 8.5 V13 H19.5 V8.5 C19.5 3.5 12.5 3.5 12.5 8.5 V13 Z", kSteel);
    canvas.Shape(Box(6.5, 12.5, 25.5, 26.5, 2), kYellow);
    canvas.Fill(Circle(16, 18, 2) + Box(15, 18, 17, 23), kInk);
}

void Coins(Canvas& canvas)
{
    // Stacked from the bottom up. Coins are 4 high and 4 apart, so neighbours share one outline
    // instead of showing two.
    for (double top : { 21.5, 17.5, 13.5, 9.5, 5.5 })
        canvas.Shape(Box(2.5, top, 17.5, top + 4, 1.8), kYellow);
    canvas.Shape(Circle(20.5, 17.5, 9), kYellow);
    canvas.Stroke("M24 14 C17 9.5 17 25.5 24 21", 0x8A5A14, 1.7);
    canvas.Stroke("M16.5 16.5 H21.5 M16.5 18.5 H21.5", 0x8A5A14);
}

void Help(Canvas& canvas)
{
    canvas.Shape(Circle(16, 14.5, 12), kBlue);
    canvas.Stroke("M12 11 C12 5.5 20 5.5 20 10.5 C20 13.5 16 13.5 16 16.5", kWhite, 2.8);
    canvas.Fill(Circle(16, 21.3, 1.8), kWhite);
}

void Memo(Canvas& canvas)
{
    canvas.Shape("M5.5 4.5 H26.5 V20.5 L20.5 26.5 H5.5 Z", 0xFFE566);
    canvas.Shape("M26.5 20.5 H20.5 V26.5 Z", kYellow);
    canvas.Fill(Box(9, 11, 23, 12) + Box(9, 15, 23, 16) + Box(9, 19, 17, 20), 0x8A5A14);
    canvas.Shape(Circle(16, 4.5, 3), kRed);
}

void WeekGraph(Canvas& canvas)
{
    Board(canvas);
    // Bars are 3 wide with a gap of 1, at 5, 9, 13, 17 and 21. The orange bar continues the same
    // grid at 25, and the base line at y 22 closes them off.
    double left = 5;
    for (double top : { 8, 7, 9, 7, 12 }) {
        canvas.Fill(Box(left, top, left + 3, 22), kBlue);
        left += 4;
    }
    canvas.Fill(Box(25, 19, 28, 22), kOrange);
    canvas.Fill(Box(4, 22, 28, 23), kSlate);
}

void WorkerDetails(Canvas& canvas)
{
    Board(canvas);
    // At scale 0.56 the worker's shoulders end near x 16.8, just left of the text that starts at
    // 18.
    canvas.Place(2, 7, 0.56, Worker);
    canvas.Fill(Box(18, 8, 27, 10), kOrange);
    canvas.Fill(Box(18, 13, 27, 14) + Box(19, 16, 27, 17) + Box(19, 19, 24, 20), kSlate);
}

void SortArrow(Canvas& canvas)
{
    // The arrow keeps to x 1 to 12; signs added by the callers must start to the right of that.
    canvas.Shape("M4.5 3.5 H8.5 V18.5 H12 L6.5 26 L1 18.5 H4.5 Z", kBlue);
}

void ByDeadline(Canvas& canvas)
{
    SortArrow(canvas);
    canvas.Shape("M17.5 3.5 H30.5 L27 9 L30.5 14.5 H17.5 Z", kRed);
    // The pole's right edge lies on the flag's left edge at 17.5, so painting it last leaves a
    // single line between them.
    canvas.Shape(Box(15.5, 2.5, 17.5, 26.5, 1), kSteel);
}

void ByPlanDate(Canvas& canvas)
{
    SortArrow(canvas);
    canvas.Shape(Circle(21.5, 12.5, 9), kGreen);
    canvas.Fill(Circle(21.5, 12.5, 6), kWhite);
    canvas.Shape(Circle(21.5, 12.5, 3), kGreen);
}

void Gear(Canvas& canvas)
{
    // Place is called without moving or scaling, just because it undoes the clip afterwards;
    // otherwise the clip would stay in force for the rest of the picture. The star reaches out to
    // radius 17 and is cut at 12.5, which gives the teeth blunt ends. Its notches go in to 17 *
    // 0.48 = 8.2, so the hub of radius 8.5 covers them.
    canvas.Place(0, 0, 1, [](Canvas& teeth) {
        teeth.Clip(Circle(16, 15, 12.5));
        teeth.Shape(Star(16, 15, 17, 8, 0.48), kSteel);
    });
    canvas.Shape(Circle(16, 15, 8.5), kSteel);
    canvas.Shape(Circle(16, 15, 3.5), kBlue);
}

void FormatLine(Canvas& canvas)
{
    Board(canvas);
    canvas.Shape(Box(5.5, 7.5, 11.5, 13.5, 1), kOrange);
    canvas.Shape(Box(13, 7.5, 19, 13.5, 1), kGreen);
    canvas.Shape(Box(20.5, 7.5, 26.5, 13.5, 1), kBlue);
    canvas.Fill(Box(5, 17, 27, 18) + Box(5, 21, 20, 22), kSlate);
}

void Holidays(Canvas& canvas)
{
    CalendarLeaf(canvas, kRed);
    canvas.Shape(Star(16, 18.5, 7), kYellow);
}

// The Artwork keeps the name as a bare pointer, so pass a string literal or something else that
// outlives it.
Artwork Button(const char* name, std::function<void(Canvas&)> paint)
{
    return { name, 32, 32, std::move(paint) };
}

Artwork BoxPicture(const char* name, void (*motif)(Canvas&))
{
    // 48 is 32 * 1.5. The quarter-pixel shift keeps some main edges on pixel centres: a calendar
    // leaf's left side goes from 3.5 to 3.5 * 1.5 + 0.25 = 5.5 and stays crisp.
    return { name, 48, 48, [motif](Canvas& canvas) { canvas.Place(0.25, 0.25, 1.5, motif); } };
}

}

std::vector<Artwork> ButtonIcons()
{
    // CalendarOf needs a second argument, so its two entries are wrapped in lambdas to fit the
    // paint signature.
    return {
        Button("Wko", Worker),
        Button("Job", OrderSheet),
        Button("Prn", Printer),
        Button("edit_htm", WebPage),
        Button("Fwd", Forward),
        Button("Bwd", Back),
        Button("Trash", Trash),
        Button("Check", Calendar),
        Button("TeaCup", TeaCup),
        Button("Holiday", Sun),
        Button("templ", Template),
        Button("snaps", Camera),
        Button("Mail", Mail),
        Button("Tarts", PieChart),
        Button("Last", WorkerCapacity),
        Button("Awko", [](Canvas& canvas) { CalendarOf(canvas, Worker); }),
        Button("Ajob", [](Canvas& canvas) { CalendarOf(canvas, OrderSheet); }),
        Button("clipboard", Clipboard),
        Button("Login", Padlock),
        Button("money", Coins),
        Button("Help", Help),
        Button("Chart", Bars),
        Button("Memo", Memo),
        Button("WeekD", WeekGraph),
        Button("WorkD", WorkerDetails),
        Button("pDaed", ByDeadline),
        Button("pPlan", ByPlanDate),
        Button("Mask", Funnel),
    };
}

std::vector<Artwork> BoxPictures()
{
    return {
        BoxPicture("h_box", Emblem),
        BoxPicture("d_box", Calendar),
        BoxPicture("e_box", Bars),
        BoxPicture("settings", Gear),
        BoxPicture("fo_box", FormatLine),
        BoxPicture("holidays", Holidays),
    };
}
