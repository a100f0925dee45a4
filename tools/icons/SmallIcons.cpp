/*
 * Paints the timeline and menu signs and the file icons, either as letter grids, one letter per
 * pixel, or as vector shapes. SmallIcons lists them with their sizes; a grid isn't measured or
 * scaled, so its rows and columns have to fit the size given there. Several entries wrap a shared
 * painter in a lambda to pass a colour, a cut-out or a scale. Grids keep every pixel sharp, which
 * scaled curves wouldn't at these sizes.
 */
#include "tools/icons/Artworks.h"
#include "tools/icons/Motifs.h"

namespace {

constexpr Color kMoonLight = 0xFFE566;

void Cake(Canvas& canvas)
{
    // 15 rows in a picture 16 high, so the bottom row stays transparent.
    canvas.Pixels({
        "................",
        "....o...o...o...",
        "....y...y...y...",
        "................",
        "....b...b...b...",
        "....b...b...b...",
        "..mmmmmmmmmmmmm.",
        "..mwwwwwwwwwwwm.",
        "..mwwrwwwrwwwrm.",
        "..mwrrrwrrrwrrm.",
        "..mrrrrrrrrrrrm.",
        "..mpppppppppppm.",
        "..mrrrrrrrrrrrm.",
        ".lllllllllllllll",
        "..sssssssssssss.",
    });
}

void AlarmClock(Canvas& canvas)
{
    // Feet and bells reach under the case, so they are painted before it.
    canvas.Stroke("M5 12 L3.5 14.5 M12 12 L13.5 14.5", kInk, 1.5);
    // Both bells form one path. They have the same height, so the light falls on them alike.
    canvas.Shape(Circle(4, 3.5, 2.3) + Circle(13, 3.5, 2.3), kYellow);
    canvas.Shape(Circle(8.5, 8.5, 6), kRed);
    canvas.Fill(Circle(8.5, 8.5, 4.5), kWhite);
    canvas.Stroke("M8.5 5.5 V8.5 H10.5", kInk);
}

void Lamp(Canvas& canvas, Color glass)
{
    canvas.Shape(Box(5.5, 10.5, 9.5, 14.5, 1), kSteel);
    // The glass overlaps the socket by one pixel, from y 10.5 to 11.5, and is painted last so that
    // it sits in front.
    canvas.Shape("M5.5 11.5 C5.5 9 3 8.5 3 5.7 C3 0 12 0 12 5.7 C12 8.5 9.5 9 9.5 11.5 Z", glass);
}

// A moon whose lit part is cut out by `lit`.
void Moon(Canvas& canvas, const Path& lit)
{
    const Path disc = Circle(8, 8, 5.5);
    // The dark disc is painted whole and then the bright one inside the clip, so the outline runs
    // all round while the border between light and dark has none. Box(8, 0, 16, 16) lights the
    // right half. The clip isn't undone here, so anything added later would be cut too.
    canvas.Shape(disc, kSlate);
    canvas.Clip(lit);
    canvas.Shape(disc, kMoonLight);
}

void Links(Canvas& canvas)
{
    for (const Path& link : { Box(1.5, 5.5, 9.5, 11.5, 3), Box(7.5, 2.5, 15.5, 8.5, 3) }) {
        canvas.Stroke(link, 0x24497A, 3);
        canvas.Stroke(link, 0x8CC0F5);
    }
}

void Email(Canvas& canvas)
{
    canvas.Pixels({
        "ddddddddddddddd",
        "ddwwwwwwwwwwwdd",
        "dpddwwwwwwwddpd",
        "dpppdwwwwwdpppd",
        "dppppddwddppppd",
        "dppppopdpoppppd",
        "dppoopppppooppd",
        "dpopppppppppopd",
        "dopppppppppppod",
        "ddddddddddddddd",
    });
}

// The unnamed namespace keeps this apart from the larger Memo among the button icons.
void Memo(Canvas& canvas)
{
    canvas.Pixels({
        "ddddddddddd",
        "dpppppppppd",
        "dpooooooopd",
        "dpppppppppd",
        "dpoooopdddd",
        "dppppppdyd.",
        "dppppppdd..",
        "dddddddd...",
    });
}

void Info(Canvas& canvas)
{
    // Centre 5.5 and radius 5 put the outline on pixel centres, from 0.5 to 10.5, which just fills
    // the 11 x 11 picture.
    canvas.Shape(Circle(5.5, 5.5, 5), kYellow);
    canvas.Fill(Box(5, 2, 6, 3) + Box(4, 4, 6, 5) + Box(5, 5, 6, 8) + Box(4, 8, 7, 9), kInk);
}

void Month(Canvas& canvas)
{
    // Red replaces grey in one of the six day blocks, the middle one of the lower row.
    canvas.Pixels({
        "..l......l..",
        "mmwmmmmmmwmm",
        "mrlrrrrrrlrm",
        "mrrrrrrrrrrm",
        "lwwwwwwwwwwl",
        "lwsswsswsswl",
        "lwsswsswsswl",
        "lwwwwwwwwwwl",
        "lwsswrrwsswl",
        "lwsswrrwsswl",
        "lwwwwwwwwwwl",
        "llllllllllll",
    });
}

void DeadlineMover(Canvas& canvas)
{
    // The upper half points left and the lower half right; the dots around them stay transparent.
    canvas.Pixels({
        "...m..",
        "..mm..",
        ".mwm..",
        "mwwm..",
        ".mwm..",
        "..mm..",
        "..mm..",
        "..mwm.",
        "..mwwm",
        "..mwm.",
        "..mm..",
        "..m...",
    });
}

void MoverGrip(Canvas& canvas)
{
    canvas.Pixels({
        "dddddddddd",
        "dppppppppd",
        "dpdydydyod",
        "dpdydydyod",
        "dpdydydyod",
        "dpdydydyod",
        "dpdydydyod",
        "dpdydydyod",
        "dooooooood",
        "dddddddddd",
    });
}

void KnobMover(Canvas& canvas)
{
    canvas.Pixels({
        ".dddddddd.",
        "dppppppppd",
        "dyyyyyyyyd",
        "dyy#yy#yyd",
        "dy##yy##yd",
        "dy##yy##yd",
        "dyy#yy#yyd",
        "dyyyyyyyyd",
        "dooooooood",
        ".dddddddd.",
    });
}

void LateMarker(Canvas& canvas)
{
    canvas.Pixels({
        ".mmmmmm.",
        "mrrwwrrm",
        "mrrwwrrm",
        "mrrwwrrm",
        "mrrrrrrm",
        "mrrwwrrm",
        "mrrrrrrm",
        ".mmmmmm.",
    });
}

// Knobs and bars blend their own colour over this.
void BarRelief(Canvas& canvas)
{
    // The four greys stand at thirds of the canvas height, so the same function serves the knob,
    // 21 high, and the bar, 40 high.
    canvas.Shade({ kWhite, 0xF2F2F2, 0xE0E0E0, 0xC0C0C0 });
}

void SmallPerson(Canvas& canvas)
{
    // The scale brings the lower edge to 26.5 * 0.52 + 0.75 = 14.5, a pixel centre, so the base
    // line stays crisp.
    canvas.Place(0, 0.75, 0.52, [](Canvas& motif) { Person(motif, kGreen); });
}

void LargePerson(Canvas& canvas)
{
    // Slightly enlarged to fill the canvas: the lower edge lands at 26.5 * 1.1 + 0.35 = 29.5 and
    // the shoulders span about 4.5 to 27.5.
    canvas.Place(-1.6, 0.35, 1.1, [](Canvas& motif) { Person(motif, kGreen); });
}

void SmallPlan(Canvas& canvas)
{
    // Plain fills, because an outline would use up most of a bar that is two pixels high. Each bar
    // starts 2 further right, in the row where the one above ends.
    canvas.Fill(Box(4, 7, 8, 9), kOrange);
    canvas.Fill(Box(6, 9, 10, 11), kGreen);
    canvas.Fill(Box(8, 11, 12, 13), kRed);
}

void SmallDataFile(Canvas& canvas)
{
    // The bars of SmallPlan lie between x 4 and 12, inside this page, which spans 2.5 to 13.5.
    canvas.Shape("M2.5 0.5 H9.5 L13.5 4.5 V15.5 H2.5 Z", kPaper);
    canvas.Shape("M9.5 0.5 V4.5 H13.5 Z", kBlue);
    SmallPlan(canvas);
}

void LargeDataFile(Canvas& canvas)
{
    canvas.Shape("M4.5 1.5 H19.5 L27.5 9.5 V30.5 H4.5 Z", kPaper);
    canvas.Shape("M19.5 1.5 V9.5 H27.5 Z", kBlue);
    // There is room for outlined bars here; each is moved by 4 to the right and 6 down from the
    // one before.
    canvas.Shape(Box(7.5, 12.5, 16.5, 16.5, 1), kOrange);
    canvas.Shape(Box(11.5, 18.5, 20.5, 22.5, 1), kGreen);
    canvas.Shape(Box(15.5, 24.5, 24.5, 28.5, 1), kRed);
}

}

std::vector<Artwork> SmallIcons()
{
    // The size must match the painter: what lies outside the canvas is lost. For the application
    // icon the emblem is moved down 2, so its outline runs from 3.5 to 28.5 and is centred in the
    // 32 rows.
    return {
        { "birthday", 16, 16, Cake },
        { "event", 16, 16, AlarmClock },
        { "person_16", 16, 16, SmallPerson },
        { "person_32", 32, 32, LargePerson },
        { "project_16", 16, 16, SmallDataFile },
        { "project_32", 32, 32, LargeDataFile },
        { "application", 32, 32, [](Canvas& canvas) { canvas.Place(0, 2, 1, Emblem); } },
        { "lamp_on", 16, 16, [](Canvas& canvas) { Lamp(canvas, kYellow); } },
        { "lamp_off", 16, 16, [](Canvas& canvas) { Lamp(canvas, kSteel); } },
        { "hide_mask", 16, 16, [](Canvas& canvas) { canvas.Place(-0.8, 0.3, 0.55, Funnel); } },
        { "moon_full", 16, 16, [](Canvas& canvas) { canvas.Shape(Circle(8, 8, 5.5), kMoonLight); } },
        { "moon_new", 16, 16, [](Canvas& canvas) { canvas.Shape(Circle(8, 8, 5.5), kSlate); } },
        { "moon_waxing", 16, 16, [](Canvas& canvas) { Moon(canvas, Box(8, 0, 16, 16)); } },
        { "moon_waning", 16, 16, [](Canvas& canvas) { Moon(canvas, Box(0, 0, 8, 16)); } },
        { "links", 17, 14, Links },
        { "email_sign", 15, 10, Email },
        { "memo_sign", 11, 8, Memo },
        { "info", 11, 11, Info },
        { "month", 12, 12, Month },
        { "deadline_mover", 6, 12, DeadlineMover },
        { "mover_grip", 10, 10, MoverGrip },
        { "knob_mover", 10, 10, KnobMover },
        { "late_marker", 8, 8, LateMarker },
        { "knob_background", 6, 21, BarRelief },
        { "subjob_bar", 20, 40, BarRelief },
    };
}
