#pragma once

#include "tools/icons/Canvas.h"

// Motifs that several icons share, each drawn for a 32 x 32 canvas.

void Person(Canvas& canvas, Color shirt);
void Worker(Canvas& canvas);
// A sheet with a folded corner, and the same with lines of text.
void Sheet(Canvas& canvas);
void OrderSheet(Canvas& canvas);
// A calendar leaf whose page spans (3.5, 9.5) to (28.5, 26.5).
void CalendarLeaf(Canvas& canvas, Color head);
void Calendar(Canvas& canvas);
// The program's emblem: a calendar leaf with the bars of a plan.
void Emblem(Canvas& canvas);
void Sun(Canvas& canvas);
void Funnel(Canvas& canvas);
