#include "widgets/WindowKeys.h"

#include "kit/interface/KeyCodes.h"
#include "kit/interface/Window.h"
#include "settings/Hotkeys.h"
#include "widgets/TIOView.h"

void PassWindowKeys(BView* owner, int32 sender)
{
    BWindow* window = owner->Window();
    window->AddKeyFilter(owner, [window, sender](const BMessage& key) {
        const int32 raw = key.GetInt32("key", 0);
        if (raw < B_ESCAPE_KEY || raw > B_F12_KEY)
            return false;
        const TIOView* editing = TIOView::efocus();
        if (raw == B_ESCAPE_KEY && editing != nullptr && editing->Window() == window)
            return false;
        KeyByOpen(0, &key, sender);
        return true;
    });
}
