#pragma once

#include "kit/support/SupportDefs.h"

class CalView;
class CalenderWin;

// The program's calendar window on the headless display, 1400 × 1000 pixels, showing the open project over
// 24 months: the timeline with its header, rows, knobs and icons, the menu bar and the tool bar. The window
// itself stops at 1200 pixels wide, so the limit is raised here; a wider window only draws more. While it
// lives, the caller holds the window's lock.
class ShownCalendar {
public:
    // `modeCommand` chooses the rows: 'LMOD' one per worker, 'XMOD' one per order.
    explicit ShownCalendar(uint32 modeCommand);
    ~ShownCalendar();

    ShownCalendar(const ShownCalendar&) = delete;
    ShownCalendar& operator=(const ShownCalendar&) = delete;

    CalenderWin& Window() const { return *fWindow; }
    CalView& Timeline() const;

private:
    CalenderWin* fWindow; // deletes itself when it quits
};
