#pragma once

#include "kit/support/SupportDefs.h"

// A type is a usual pair of a look and a feel.
enum window_type { B_TITLED_WINDOW, B_DOCUMENT_WINDOW, B_MODAL_WINDOW, B_FLOATING_WINDOW, B_BORDERED_WINDOW };

enum window_look {
    B_TITLED_WINDOW_LOOK,
    B_DOCUMENT_WINDOW_LOOK,
    B_MODAL_WINDOW_LOOK,
    B_FLOATING_WINDOW_LOOK,
    B_BORDERED_WINDOW_LOOK,
    B_NO_BORDER_WINDOW_LOOK,
};

enum window_feel {
    B_NORMAL_WINDOW_FEEL,
    // Stays above the window that was active when it was shown.
    B_FLOATING_APP_WINDOW_FEEL,
    // While it shows, the windows that are neither pop-ups nor newer modal windows get no input.
    B_MODAL_APP_WINDOW_FEEL,
    // A pop-up (submenu, tool tip): no border, above everything, placed exactly, never active.
    B_POPUP_WINDOW_FEEL,
    // A pop-up that, while it shows, gets all pointer and key events, also those outside its frame or
    // over other pop-ups. Of several, the one shown last has them. Events outside its views reach the
    // views that have set B_POINTER_EVENTS as their event mask, else the window's MessageReceived().
    B_MENU_WINDOW_FEEL,
};

// Window flags; other bits are kept and mean nothing.
enum : uint32 {
    B_NOT_MOVABLE = 0x1,
    B_NOT_RESIZABLE = 0x2,
    B_NOT_H_RESIZABLE = 0x4,
    B_NOT_V_RESIZABLE = 0x8,
    B_WILL_ACCEPT_FIRST_CLICK = 0x10, // always so
    B_NOT_CLOSABLE = 0x20,
    B_NOT_ZOOMABLE = 0x40,
    B_OUTLINE_RESIZE = 0x1000, // left to the window manager
    B_AVOID_FOCUS = 0x2000,
    B_NOT_MINIMIZABLE = 0x4000,
    B_ASYNCHRONOUS_CONTROLS = 0x80000, // always so
    B_QUIT_ON_WINDOW_CLOSE = 0x100000,
};

constexpr uint32 B_CURRENT_WORKSPACE = 0;
