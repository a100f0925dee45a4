// What the user does in a text view: the mouse, the keys and the clipboard.

#include "kit/app/Clipboard.h"
#include "kit/interface/ControlSupport.h"
#include "kit/interface/TextView.h"
#include "kit/support/Utf8.h"

using kit::CurrentInput;
using kit::TextLayout;
namespace utf8 = kit::utf8;

namespace {

constexpr const char* kPlainText = "text/plain";

std::string PlainTextOf(const BMessage& message)
{
    const void* data = nullptr;
    ssize_t size = 0;
    if (message.FindData(kPlainText, B_ANY_TYPE, &data, &size) != B_OK)
        return {};
    return { static_cast<const char*>(data), static_cast<size_t>(size) };
}

bool IsControlCharacter(char byte)
{
    return static_cast<unsigned char>(byte) < ' ' || byte == B_DELETE;
}

// Every character beyond ASCII counts as a letter, so that word bounds never fall inside one.
bool IsWordByte(char byte)
{
    return static_cast<unsigned char>(byte) >= 0x80 || std::isalnum(byte) || byte == '_';
}

int32 SkipBack(std::string_view text, int32 offset, bool word)
{
    while (offset > 0 && IsWordByte(text[offset - 1]) == word)
        --offset;
    return offset;
}

int32 SkipForward(std::string_view text, int32 offset, bool word)
{
    while (offset < std::ssize(text) && IsWordByte(text[offset]) == word)
        ++offset;
    return offset;
}

}

void BTextView::Cut(BClipboard* clipboard)
{
    Copy(clipboard);
    Type({});
}

void BTextView::Copy(BClipboard* clipboard)
{
    if (fAnchor == fCaret || !clipboard->Lock())
        return;
    clipboard->Clear();
    clipboard->Data()->AddData(
        kPlainText, B_MIME_TYPE, fText.data() + SelectionStart(), SelectionEnd() - SelectionStart());
    clipboard->Commit();
    clipboard->Unlock();
}

void BTextView::Paste(BClipboard* clipboard)
{
    if (!clipboard->Lock())
        return;
    const std::string text = PlainTextOf(*clipboard->Data());
    clipboard->Unlock();
    if (!text.empty())
        Type(text);
}

void BTextView::MouseDown(BPoint where)
{
    if (!fEditable && !fSelectable)
        return;
    if (!IsFocus())
        MakeFocus(true);

    const int32 offset = OffsetAt(where);
    const int32 clicks = fSelectable ? CurrentInput(*this, "clicks", 1) : 1;
    if (clicks == 2) {
        Select(SkipBack(fText, offset, true), SkipForward(fText, offset, true));
    } else if (clicks > 2) {
        const TextLayout::Line& line = fLayout.LineAt(fLayout.LineOf(offset));
        Select(line.start, line.end);
    } else {
        MoveCaret(offset, CurrentInput(*this, "modifiers") & B_SHIFT_KEY);
        fDragging = true;
        SetMouseEventMask(B_POINTER_EVENTS, B_LOCK_WINDOW_FOCUS);
    }
}

void BTextView::MouseMoved(BPoint where, uint32, const BMessage*)
{
    // A subclass that follows the mouse itself may have swallowed the release.
    fDragging = fDragging && CurrentInput(*this, "buttons") != 0;
    if (fDragging)
        MoveCaret(OffsetAt(where), true);
}

void BTextView::MouseUp(BPoint)
{
    fDragging = false;
}

void BTextView::KeyDown(const char* bytes, int32 numBytes)
{
    const char key = bytes[0];
    const uint32 held = CurrentInput(*this, "modifiers");
    if ((held & B_CONTROL_KEY) && HandleControlLetter(CurrentInput(*this, "raw_char")))
        return;

    if (const std::optional<int32> target = CaretTarget(key, held)) {
        MoveCaret(*target, held & B_SHIFT_KEY);
    } else if (key == B_BACKSPACE || key == B_DELETE) {
        Erase(key == B_BACKSPACE);
    } else if (fEditable && !(held & (B_COMMAND_KEY | B_CONTROL_KEY))
        && (!IsControlCharacter(key) || key == B_ENTER || key == B_TAB)) {
        Type(std::string_view(bytes, numBytes));
    } else {
        BView::KeyDown(bytes, numBytes);
    }
}

void BTextView::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case B_CUT:
        Cut(be_clipboard);
        break;
    case B_COPY:
        Copy(be_clipboard);
        break;
    case B_PASTE:
        if (fEditable)
            Paste(be_clipboard);
        else
            BView::MessageReceived(message);
        break;
    case B_SELECT_ALL:
        if (fSelectable)
            SelectAll();
        break;
    default:
        BView::MessageReceived(message);
    }
}

std::string BTextView::AcceptedText(std::string_view text) const
{
    std::string accepted(text);
    std::erase_if(accepted, [](char byte) { return IsControlCharacter(byte) && byte != '\n' && byte != '\t'; });
    return accepted;
}

void BTextView::Edit(int32 start, int32 end, std::string_view text)
{
    if (!fEditable)
        return;
    const int32 length = Replace(start, end, text);
    MoveCaret(start + length, false);
    if (length > 0 || start < end)
        TextEdited();
}

void BTextView::Type(std::string_view text)
{
    Edit(SelectionStart(), SelectionEnd(), AcceptedText(text));
}

void BTextView::Erase(bool backwards)
{
    if (fAnchor != fCaret)
        Type({});
    else if (backwards)
        Edit(utf8::Previous(fText, fCaret), fCaret, {});
    else
        Edit(fCaret, utf8::Next(fText, fCaret), {});
}

void BTextView::MoveCaret(int32 offset, bool extend)
{
    Select(extend && fSelectable ? fAnchor : offset, offset);
    ScrollToOffset(fCaret);
}

std::optional<int32> BTextView::CaretTarget(char key, uint32 held) const
{
    const bool far = held & (B_CONTROL_KEY | B_COMMAND_KEY);
    const bool leavesSelection = fAnchor != fCaret && !(held & B_SHIFT_KEY);
    const int32 line = fLayout.LineOf(fCaret);
    const auto above = [&](float distance) { return OffsetAt(PointAt(fCaret) - BPoint(0, distance)); };

    switch (key) {
    case B_LEFT_ARROW:
        if (far)
            return SkipBack(fText, SkipBack(fText, fCaret, false), true);
        return leavesSelection ? SelectionStart() : utf8::Previous(fText, fCaret);
    case B_RIGHT_ARROW:
        if (far)
            return SkipForward(fText, SkipForward(fText, fCaret, false), true);
        return leavesSelection ? SelectionEnd() : utf8::Next(fText, fCaret);
    case B_UP_ARROW:
        return above(LineHeight());
    case B_DOWN_ARROW:
        return above(-LineHeight());
    case B_PAGE_UP:
        return above(Bounds().Height());
    case B_PAGE_DOWN:
        return above(-Bounds().Height());
    case B_HOME:
        return far ? 0 : fLayout.LineAt(line).start;
    case B_END:
        return far ? TextLength() : fLayout.OffsetAt(line, std::numeric_limits<float>::max());
    default:
        return std::nullopt;
    }
}

// The editing commands also go by the keys that other Linux programs use. Any other letter with Control
// is swallowed: its byte would be taken for Home, Backspace or the like.
bool BTextView::HandleControlLetter(int32 letter)
{
    if (letter < 'a' || letter > 'z')
        return false;
    constexpr std::pair<char, uint32> kCommands[]
        = { { 'a', B_SELECT_ALL }, { 'c', B_COPY }, { 'v', B_PASTE }, { 'x', B_CUT } };
    for (const auto& [key, code] : kCommands) {
        if (key == letter) {
            BMessage command(code);
            MessageReceived(&command);
        }
    }
    return true;
}
