/*
 * Gives the kit's own messages their codes, four characters packed into the uint32 that a message
 * carries as its "what". A program's own codes share this number space, so a new one must differ
 * from these or it will be taken for the kit's message.
 */
#pragma once

#include "kit/support/SupportDefs.h"

// The codes of the messages that the kit itself sends or understands.
enum : uint32 {
    B_ABOUT_REQUESTED = '_ABR',
    B_QUIT_REQUESTED = '_QRQ',
    B_REFS_RECEIVED = '_RRC',
    B_SAVE_REQUESTED = 'SAVE',
    B_CANCEL = '_CNC',
    B_LOCALE_CHANGED = '_BLC',

    B_KEY_DOWN = '_KYD',
    B_KEY_UP = '_KYU',
    B_UNMAPPED_KEY_DOWN = '_UKD',
    B_UNMAPPED_KEY_UP = '_UKU',
    B_MODIFIERS_CHANGED = '_MCH',
    B_MOUSE_DOWN = '_MDN',
    B_MOUSE_UP = '_MUP',
    B_MOUSE_MOVED = '_MMV',
    B_MOUSE_IDLE = '_MSI',
    B_MOUSE_WHEEL_CHANGED = '_MWC',

    B_WINDOW_ACTIVATED = '_ACT',
    B_WINDOW_MOVED = '_WMV',
    B_WINDOW_RESIZED = '_WRS',
    B_VIEW_MOVED = '_VMV',
    B_VIEW_RESIZED = '_VRS',
    B_PULSE = '_PUL',
    _UPDATE_ = '_UPD',

    B_SIMPLE_DATA = 'DATA',
    B_MIME_DATA = 'MIME',
    B_CUT = 'CCUT',
    B_COPY = 'COPY',
    B_PASTE = 'PSTE',
    B_SELECT_ALL = 'SALL',
    B_UNDO = 'UNDO',
};
