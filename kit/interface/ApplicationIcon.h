#pragma once

class BBitmap;

namespace kit {

// The picture that the desktop shows for the program's windows, in title bars and task lists. It holds for the
// windows shown from then on. Empty until one is set.
void set_application_icon(const BBitmap& icon);

}
