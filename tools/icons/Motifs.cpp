/*
 * Paints the motifs shared by the icon lists, back to front, in fixed coordinates of a 32 x 32
 * canvas. OrderSheet builds on Sheet, and Calendar and Emblem build on CalendarLeaf, so a change
 * to one of those bases shows in the pictures based on it. Callers wanting another size go through
 * Canvas::Place.
 */
#include "tools/icons/Motifs.h"

void Person(Canvas& canvas, Color shirt)
{
    canvas.Shape("M5.5 26.5 C5.5 18.5 10 16.5 16 16.5 C22 16.5 26.5 18.5 26.5 26.5 Z", shirt);
    // The head covers the top of the shoulders, and the hair in turn covers the top of the head.
    canvas.Shape(Ellipse(16, 11, 6, 7), kSkin);
    canvas.Shape("M10 10.5 C8.5 1 23.5 1 22 10.5 C20.5 9.5 19.5 8.5 19 7 C17 9 13 9.5 10 10.5 Z", 0x8A5A30);
}

void Worker(Canvas& canvas)
{
    canvas.Shape("M5.5 26.5 C5.5 18.5 10 17 16 17 C22 17 26.5 18.5 26.5 26.5 Z", kBlue);
    canvas.Shape(Ellipse(16, 12.5, 5.5, 6.5), kSkin);
    canvas.Shape("M9.5 9.5 C9.5 -0.5 22.5 -0.5 22.5 9.5 Z", kYellow);
    // The brim lies across y 9.5, where the dome of the helmet ends, and hides that seam.
    canvas.Shape(Box(7.5, 8.5, 24.5, 10.5, 1), kYellow);
}

void Sheet(Canvas& canvas)
{
    canvas.Shape("M6.5 1.5 H19.5 L25.5 7.5 V26.5 H6.5 Z", kPaper);
    // The triangle fills the corner cut from the page, so both share the slanted edge from (19.5,
    // 1.5) to (25.5, 7.5).
    canvas.Shape("M19.5 1.5 V7.5 H25.5 Z", 0xD5D8DC);
}

void OrderSheet(Canvas& canvas)
{
    Sheet(canvas);
    canvas.Fill(Box(9, 6, 17, 8), kOrange);
    for (double y : { 12, 17, 22 }) {
        canvas.Fill(Box(9, y - 1, 12, y + 2), kGreen);
        canvas.Fill(Box(14, y, 23, y + 1), kSlate);
    }
}

void CalendarLeaf(Canvas& canvas, Color head)
{
    canvas.Shape(Box(3.5, 3.5, 28.5, 26.5, 2), kPaper);
    canvas.Shape("M3.5 9.5 V5.5 C3.5 4.4 4.4 3.5 5.5 3.5 H26.5 C27.6 3.5 28.5 4.4 28.5 5.5 V9.5 Z", head);
    for (double x : { 8.5, 21.5 })
        canvas.Shape(Box(x, 1.5, x + 2, 6.5, 1), kPaper);
}

void Calendar(Canvas& canvas)
{
    CalendarLeaf(canvas, kRed);
    for (double y : { 12, 17, 22 }) {
        // Twelve cells, of which the one in the third column of the second row is red.
        for (double x : { 7, 12, 17, 22 })
            canvas.Fill(Box(x, y, x + 3, y + 3), x == 17 && y == 17 ? kRed : kSteel);
    }
}

void Emblem(Canvas& canvas)
{
    CalendarLeaf(canvas, kBlue);
    canvas.Fill(Box(6, 12, 16, 15, 1), kOrange);
    canvas.Fill(Box(11, 17, 22, 20, 1), kGreen);
    canvas.Fill(Box(17, 22, 26, 25, 1), kRed);
}

void Sun(Canvas& canvas)
{
    // The notches of the star lie at 13 * 0.62 = 8.1, so an orange ring stays visible around the
    // disc of radius 7.
    canvas.Shape(Star(16, 14, 13, 10, 0.62), kOrange);
    canvas.Shape(Circle(16, 14, 7), kYellow);
}

void Funnel(Canvas& canvas)
{
    canvas.Shape("M4.5 5.5 H27.5 L18.5 16.5 V23.5 L13.5 26.5 V16.5 Z", kSteel);
    canvas.Shape(Ellipse(16, 5.5, 11.5, 3), kBlue);
}
