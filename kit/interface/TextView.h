#pragma once

#include "kit/interface/TextLayout.h"
#include "kit/interface/View.h"

#include <limits>
#include <string>
#include <string_view>

class BClipboard;

// Plain UTF-8 text in one font and colour. Offsets count bytes; they are moved back to the start of a character.
class BTextView : public BView {
public:
    BTextView(BRect frame, const char* name, BRect textRect, uint32 resizingMode, uint32 flags = B_WILL_DRAW);
    BTextView(BRect frame, const char* name, BRect textRect, const BFont* font, const rgb_color* color,
        uint32 resizingMode, uint32 flags);

    void SetText(const char* text);
    void SetText(const char* text, int32 length);
    const char* Text() const { return fText.c_str(); }
    int32 TextLength() const { return static_cast<int32>(fText.size()); }
    // Inserts before the selection.
    void Insert(const char* text);
    void Insert(const char* text, int32 length);
    void Insert(int32 offset, const char* text, int32 length);
    // Deletes the selection.
    void Delete();
    void Delete(int32 start, int32 end);
    // Text that would pass the limit is cut, never inside a character.
    void SetMaxBytes(int32 maxBytes);
    int32 MaxBytes() const { return fMaxBytes; }

    void Select(int32 start, int32 end);
    void SelectAll();
    void GetSelection(int32* start, int32* end) const;
    void ScrollToSelection();
    void ScrollToOffset(int32 offset);

    void Cut(BClipboard* clipboard);
    void Copy(BClipboard* clipboard);
    void Paste(BClipboard* clipboard);

    void MakeEditable(bool editable = true);
    bool IsEditable() const { return fEditable; }
    void MakeSelectable(bool selectable = true);
    bool IsSelectable() const { return fSelectable; }
    void SetWordWrap(bool wrap);
    bool DoesWordWrap() const { return fWraps; }
    // A resizable view does not wrap: it, or the container given, takes the width of the longest line.
    void MakeResizable(bool resizable, BView* container = nullptr);
    void SetAlignment(alignment align);
    alignment Alignment() const { return fAlignment; }
    void SetTabWidth(float width);
    float TabWidth() const { return fTabWidth; }
    // Lines wrap at the rectangle's width; its bottom does not limit the text.
    void SetTextRect(BRect rect);
    BRect TextRect() const { return fTextRect; }
    // Either may be null. The text's font is apart from the view's, which subclasses may use for their own drawing.
    void SetFontAndColor(const BFont* font, uint32 mask = B_FONT_ALL, const rgb_color* color = nullptr);
    void GetFontAndColor(int32 offset, BFont* font, rgb_color* color = nullptr) const;

    int32 CountLines() const { return fLayout.CountLines(); }
    float LineWidth(int32 line = 0) const;
    float LineHeight(int32 line = 0) const;
    float TextHeight(int32 firstLine, int32 lastLine) const;
    // The top of the caret at an offset, and the offset nearest to a point.
    BPoint PointAt(int32 offset) const;
    int32 OffsetAt(BPoint point) const;

    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;
    void FrameResized(float width, float height) override;
    void MakeFocus(bool focus = true) override;
    void MouseDown(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;
    void MouseUp(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    void MessageReceived(BMessage* message) override;

protected:
    // Runs after every change the user makes.
    virtual void TextEdited() { }
    // What of a typed or pasted text goes in.
    virtual std::string AcceptedText(std::string_view text) const;

private:
    static std::string Prefix(const char* text, int32 length);

    int32 SelectionStart() const;
    int32 SelectionEnd() const;
    int32 Snap(int32 offset) const;
    int32 Replace(int32 start, int32 end, std::string_view text);
    void Edit(int32 start, int32 end, std::string_view text);
    void Type(std::string_view text);
    void Erase(bool backwards);
    void Relayout();
    void FitWidthToText();
    void UpdateScrollBars();
    BPoint MaxScroll() const;
    int32 LineAtHeight(float y) const;
    BPoint LineOrigin(int32 line) const;
    void DrawLine(int32 line);
    void MoveCaret(int32 offset, bool extend);
    std::optional<int32> CaretTarget(char key, uint32 held) const;
    bool HandleControlLetter(int32 letter);

    std::string fText;
    kit::TextLayout fLayout;
    BFont fFont;
    rgb_color fColor;
    BRect fTextRect;
    alignment fAlignment = B_ALIGN_LEFT;
    float fTabWidth = kit::TextLayout::kDefaultTabWidth;
    int32 fMaxBytes = std::numeric_limits<int32>::max();
    // The selection lies between the anchor and the caret, in either order.
    int32 fAnchor = 0;
    int32 fCaret = 0;
    bool fEditable = true;
    bool fSelectable = true;
    bool fWraps = true;
    bool fDragging = false;
    BView* fResized = nullptr;
};
