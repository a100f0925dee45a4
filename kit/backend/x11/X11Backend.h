#pragma once

namespace kit {

class Backend;

// The backend for the display that $DISPLAY names, for the life of the process; null if that cannot be opened.
Backend* OpenX11Backend();

}
