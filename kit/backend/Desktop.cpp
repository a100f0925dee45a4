#include "kit/backend/Desktop.h"

#include "kit/backend/Backend.h"
#include "kit/support/OS.h"

#include <algorithm>
#include <utility>

namespace kit {

namespace {

constexpr bigtime_t kDoubleClickTime = 500'000;
constexpr float kDoubleClickDistance = 4;

BMessage PointerMessage(uint32 what, const PointerState& pointer)
{
    BMessage message(what);
    message.AddInt64("when", system_time());
    message.AddPoint("screen_where", pointer.screen);
    message.AddInt32("buttons", pointer.buttons);
    message.AddInt32("modifiers", pointer.modifiers);
    return message;
}

BMessage KeyMessage(const KeyEvent& key)
{
    BMessage message;
    message.AddInt64("when", system_time());
    message.AddInt32("key", key.rawKey);
    message.AddInt32("modifiers", key.modifiers);
    if (key.bytes.empty()) {
        message.what = key.isDown ? B_UNMAPPED_KEY_DOWN : B_UNMAPPED_KEY_UP;
        return message;
    }

    message.what = key.isDown ? B_KEY_DOWN : B_KEY_UP;
    const bool isControlLetter = (key.modifiers & B_CONTROL_KEY) && key.rawCharacter >= 'a' && key.rawCharacter <= 'z';
    message.AddString("bytes", isControlLetter ? std::string(1, key.rawCharacter - 'a' + 1) : key.bytes);
    message.AddInt32("raw_char", key.rawCharacter);
    if (key.isRepeat)
        message.AddInt32("be:key_repeat", 1);
    return message;
}

}

Desktop& Desktop::Get()
{
    // Never destroyed: window threads may outlive main().
    static Desktop* const desktop = new Desktop;
    return *desktop;
}

void Desktop::Show(WindowPort& port, const OwnerWish& wish)
{
    std::lock_guard guard(fMutex);
    const Port shown = port.shared_from_this();
    const Port owner = ChooseOwner(shown, wish);
    const uint64 ownerId = owner ? owner->State().nativeId : 0;
    if (owner)
        fOwners[&port] = owner;
    else
        fOwners.erase(&port);

    const WindowState state = port.State();
    const Port main = fMain.lock();
    if (!owner && state.feel == B_NORMAL_WINDOW_FEEL && state.TakesFocus() && !(main && main->State().isVisible))
        fMain = shown;
    port.Change([=](WindowState& changed) {
        changed.isVisible = true;
        changed.isOwned = owner != nullptr;
        changed.ownerId = ownerId;
    });
    Raise(shown);

    if (state.feel == B_MODAL_APP_WINDOW_FEEL)
        fModals.push_back(shown);
    if (state.feel == B_MENU_WINDOW_FEEL) {
        fGrabbers.push_back(shown);
        RefreshAll();
    }
    // A modal window that did not come to the front could wait there unseen for an answer.
    GiveFocus(shown, state.feel == B_MODAL_APP_WINDOW_FEEL ? kActivateRequest : kInheritFocusRequest);
}

void Desktop::Hide(WindowPort& port)
{
    std::lock_guard guard(fMutex);
    const Port hidden = port.shared_from_this();
    port.Change([](WindowState& state) { state.isVisible = false; });
    std::erase(fWindows, hidden);
    std::erase(fModals, hidden);
    fOwners.erase(&port);
    if (std::erase(fGrabbers, hidden) > 0)
        RefreshAll();
    if (fActive != hidden)
        return;
    SetActive(nullptr);
    GiveFocus(Topmost(&WindowState::TakesFocus), kInheritFocusRequest);
}

void Desktop::Activate(WindowPort& port)
{
    std::lock_guard guard(fMutex);
    if (port.State().isVisible)
        GiveFocus(port.shared_from_this(), kActivateRequest);
}

void Desktop::Deactivate(WindowPort& port)
{
    std::lock_guard guard(fMutex);
    if (fActive.get() != &port)
        return;
    const auto next = std::find_if(fWindows.rbegin(), fWindows.rend(),
        [&](const Port& other) { return other != fActive && other->State().TakesFocus(); });
    if (next != fWindows.rend())
        GiveFocus(Port(*next), kActivateRequest);
}

std::vector<Desktop::Port> Desktop::Windows() const
{
    std::lock_guard guard(fMutex);
    return fWindows;
}

Desktop::Port Desktop::WindowAt(BPoint screen) const
{
    std::lock_guard guard(fMutex);
    return Topmost([=](const WindowState& state) { return state.frame.Contains(screen); });
}

Desktop::Port Desktop::Active() const
{
    std::lock_guard guard(fMutex);
    return fActive;
}

Desktop::Port Desktop::Grabber() const
{
    std::lock_guard guard(fMutex);
    return fGrabbers.empty() ? nullptr : fGrabbers.back();
}

Desktop::Port Desktop::OwnerOf(const WindowPort& port) const
{
    std::lock_guard guard(fMutex);
    const auto found = fOwners.find(&port);
    return found != fOwners.end() ? found->second.lock() : nullptr;
}

void Desktop::SetCursor(const CursorImage& cursor)
{
    std::lock_guard guard(fMutex);
    if (std::exchange(fCursor, cursor) != cursor)
        RefreshAll();
}

CursorImage Desktop::Cursor() const
{
    std::lock_guard guard(fMutex);
    return fCursor;
}

void Desktop::SetApplicationIcon(PixelBuffer icon)
{
    std::lock_guard guard(fMutex);
    fIcon = std::move(icon);
}

PixelBuffer Desktop::ApplicationIcon() const
{
    std::lock_guard guard(fMutex);
    return fIcon;
}

void Desktop::BeginDrag(const BMessage& message)
{
    std::lock_guard guard(fMutex);
    fDragged = message;
}

void Desktop::Appeared(WindowPort& port, uint64 nativeId)
{
    std::lock_guard guard(fMutex);
    port.Change([=](WindowState& state) { state.nativeId = nativeId; });
    // The windows that came to belong to this one before it was on the display learn its number now.
    for (const Port& window : fWindows) {
        if (OwnerOf(*window).get() == &port)
            window->Change([=](WindowState& state) { state.ownerId = nativeId; });
    }
}

void Desktop::FocusChanged(WindowPort& port, bool hasFocus)
{
    std::lock_guard guard(fMutex);
    if (!hasFocus && fActive.get() == &port)
        SetActive(nullptr);
    if (!hasFocus || !port.State().isVisible)
        return;
    Raise(port.shared_from_this());
    SetActive(port.shared_from_this());
}

void Desktop::CloseRequested(WindowPort& port)
{
    std::lock_guard guard(fMutex);
    if (const Port blocker = BlockerOf(port))
        GiveFocus(blocker, kActivateRequest);
    else if (!(port.State().flags & B_NOT_CLOSABLE))
        port.Post(BMessage(B_QUIT_REQUESTED));
}

void Desktop::PointerMoved(WindowPort& port, const PointerState& pointer)
{
    std::lock_guard guard(fMutex);
    BMessage message = PointerMessage(B_MOUSE_MOVED, pointer);
    if (pointer.buttons == 0)
        fDragged.reset();
    if (fDragged)
        message.AddMessage("be:drag_message", &*fDragged);

    const Port passedOver = fDragged ? WindowAt(pointer.screen) : nullptr;
    if (const Port receiver = ReceiverFor(passedOver ? *passedOver : port))
        receiver->PostInput(std::move(message));
}

void Desktop::PointerLeft(WindowPort& port, const PointerState& pointer)
{
    std::lock_guard guard(fMutex);
    if (Grabber().get() == &port)
        return;
    // The point may well be inside the frame, on a window that lies above.
    BMessage message = PointerMessage(B_MOUSE_MOVED, pointer);
    message.AddBool("_outside_", true);
    port.PostInput(std::move(message));
}

void Desktop::ButtonPressed(WindowPort& port, const PointerState& pointer, bigtime_t time)
{
    std::lock_guard guard(fMutex);
    fDragged.reset();
    const Port receiver = ReceiverFor(port);
    fPressDelivered = receiver != nullptr;
    if (!receiver) {
        GiveFocus(BlockerOf(port), kActivateRequest);
        return;
    }
    if (receiver != fActive)
        GiveFocus(receiver, kInheritFocusRequest);

    BMessage message = PointerMessage(B_MOUSE_DOWN, pointer);
    message.AddInt32("clicks", CountClick(*receiver, pointer, time));
    receiver->PostInput(std::move(message));
}

void Desktop::ButtonReleased(WindowPort& port, const PointerState& pointer)
{
    std::lock_guard guard(fMutex);
    // A window that has been blocked since the press must still learn that the button is up.
    const Port receiver = fPressDelivered && fGrabbers.empty() ? port.shared_from_this() : ReceiverFor(port);
    if (receiver)
        receiver->PostInput(PointerMessage(B_MOUSE_UP, pointer));

    const std::optional<BMessage> dragged = std::exchange(fDragged, std::nullopt);
    if (const Port target = dragged ? WindowAt(pointer.screen) : nullptr)
        Drop(*target, pointer.screen, *dragged);
}

void Desktop::WheelTurned(WindowPort& port, const PointerState& pointer, BPoint delta)
{
    std::lock_guard guard(fMutex);
    BMessage message = PointerMessage(B_MOUSE_WHEEL_CHANGED, pointer);
    message.AddFloat("be:wheel_delta_x", delta.x);
    message.AddFloat("be:wheel_delta_y", delta.y);
    if (const Port receiver = ReceiverFor(port))
        receiver->PostInput(std::move(message));
}

void Desktop::KeyChanged(WindowPort& port, const KeyEvent& key)
{
    std::lock_guard guard(fMutex);
    const uint32 oldModifiers = std::exchange(fModifiers, key.modifiers);
    const Port receiver = ReceiverFor(port);
    if (!receiver)
        return;

    receiver->PostInput(KeyMessage(key));
    if (ModifierOfKey(key.rawKey) == 0 || oldModifiers == key.modifiers)
        return;
    BMessage changed(B_MODIFIERS_CHANGED);
    changed.AddInt32("modifiers", key.modifiers);
    changed.AddInt32("be:old_modifiers", oldModifiers);
    receiver->PostInput(std::move(changed));
}

void Desktop::FilesDropped(WindowPort& port, BPoint screen, const std::vector<std::string>& paths)
{
    BMessage message(B_SIMPLE_DATA);
    for (const std::string& path : paths) {
        const entry_ref ref(path);
        message.AddRef("refs", &ref);
    }
    Drop(port, screen, std::move(message));
}

void Desktop::TextDropped(WindowPort& port, BPoint screen, std::string_view text)
{
    BMessage message(B_MIME_DATA);
    message.AddData("text/plain", B_MIME_TYPE, text.data(), text.size());
    Drop(port, screen, std::move(message));
}

void Desktop::Drop(WindowPort& port, BPoint screen, BMessage message)
{
    std::lock_guard guard(fMutex);
    message.SetPoint("_drop_point_", screen);
    if (!BlockerOf(port))
        port.PostInput(std::move(message));
}

Desktop::Port Desktop::Topmost(const std::function<bool(const WindowState&)>& matches) const
{
    const auto found
        = std::find_if(fWindows.rbegin(), fWindows.rend(), [&](const Port& port) { return matches(port->State()); });
    return found != fWindows.rend() ? *found : nullptr;
}

// A floating or modal window belongs to the window that is active when it is shown, else to the main window, else to
// the topmost that could be active; a window never to one that belongs to it.
Desktop::Port Desktop::ChooseOwner(const Port& shown, const OwnerWish& wish) const
{
    const auto fits = [&](const Port& owner) {
        return owner && owner != shown && owner->State().isVisible && owner->State().TakesFocus()
            && !Belongs(*owner, *shown);
    };
    if (const Port named = wish.window.lock(); fits(named))
        return named;
    const window_feel feel = shown->State().feel;
    if (!wish.isMainWindow && feel != B_FLOATING_APP_WINDOW_FEEL && feel != B_MODAL_APP_WINDOW_FEEL)
        return nullptr;
    if (!wish.isMainWindow && fits(fActive))
        return fActive;
    if (const Port main = fMain.lock(); fits(main))
        return main;
    const auto topmost = std::find_if(fWindows.rbegin(), fWindows.rend(),
        [&](const Port& window) { return fits(window) && window->State().feel == B_NORMAL_WINDOW_FEEL; });
    return topmost != fWindows.rend() ? *topmost : nullptr;
}

bool Desktop::Belongs(const WindowPort& window, const WindowPort& owner) const
{
    for (Port above = OwnerOf(window); above; above = OwnerOf(*above)) {
        if (above.get() == &owner)
            return true;
    }
    return false;
}

Desktop::Port Desktop::BlockerOf(const WindowPort& port) const
{
    if (fModals.empty() || fModals.back().get() == &port || port.State().IsPopUp())
        return nullptr;
    return fModals.back();
}

Desktop::Port Desktop::ReceiverFor(WindowPort& port) const
{
    if (!fGrabbers.empty())
        return fGrabbers.back();
    return BlockerOf(port) ? nullptr : port.shared_from_this();
}

void Desktop::Raise(const Port& port)
{
    std::erase(fWindows, port);
    fWindows.push_back(port);
    // Window managers keep what belongs to a window above it.
    for (const Port& window : std::vector(fWindows)) {
        if (OwnerOf(*window) == port)
            Raise(window);
    }
    std::stable_partition(fWindows.begin(), fWindows.end(), [](const Port& each) { return !each->State().IsPopUp(); });
}

void Desktop::GiveFocus(const Port& port, uint32 request)
{
    if (!port || !port->State().TakesFocus())
        return;
    if (const Port blocker = BlockerOf(*port))
        GiveFocus(blocker, kActivateRequest);
    else if (Backend::Get().IsHeadless())
        FocusChanged(*port, true);
    else
        port->Request(request);
}

void Desktop::SetActive(const Port& port)
{
    const Port former = std::exchange(fActive, port);
    if (former == port)
        return;
    for (const Port& changed : { former, port }) {
        if (!changed)
            continue;
        BMessage message(B_WINDOW_ACTIVATED);
        message.AddBool("active", changed == port);
        changed->Post(message);
    }
}

void Desktop::RefreshAll()
{
    for (const Port& port : fWindows)
        port->Request(0);
}

int32 Desktop::CountClick(const WindowPort& port, const PointerState& pointer, bigtime_t time)
{
    const BPoint distance = pointer.screen - fLastPress.screen;
    // A click with another button begins anew, unless the earlier button is still held.
    const bool continues = fLastPress.port == &port && (pointer.buttons & fLastPress.buttons) != 0
        && time >= fLastPress.time && time - fLastPress.time <= kDoubleClickTime
        && std::abs(distance.x) <= kDoubleClickDistance && std::abs(distance.y) <= kDoubleClickDistance;
    fLastPress = { &port, pointer.screen, time, continues ? fLastPress.clicks + 1 : 1, pointer.buttons };
    return fLastPress.clicks;
}

}
