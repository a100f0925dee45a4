#pragma once

#include "kit/app/Handler.h"
#include "kit/interface/Font.h"
#include "kit/interface/InterfaceDefs.h"
#include "kit/interface/Point.h"
#include "kit/interface/Rect.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BBitmap;
class BCursor;
class BMessage;
class BPicture;
class BRegion;
class BScrollBar;
class BWindow;

namespace kit {
struct DrawCommand;
struct Paint;
struct Shape;
class WindowSurface;
}

// Resizing modes: which edges of the parent a view keeps its distance to. Left and top are assumed
// when nothing is said about an axis.
enum : uint32 {
    B_FOLLOW_NONE = 0,
    B_FOLLOW_LEFT = 0x01,
    B_FOLLOW_RIGHT = 0x02,
    B_FOLLOW_H_CENTER = 0x04,
    B_FOLLOW_TOP = 0x10,
    B_FOLLOW_BOTTOM = 0x20,
    B_FOLLOW_V_CENTER = 0x40,
    B_FOLLOW_LEFT_RIGHT = B_FOLLOW_LEFT | B_FOLLOW_RIGHT,
    B_FOLLOW_TOP_BOTTOM = B_FOLLOW_TOP | B_FOLLOW_BOTTOM,
    B_FOLLOW_LEFT_TOP = B_FOLLOW_LEFT | B_FOLLOW_TOP,
    B_FOLLOW_ALL_SIDES = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP_BOTTOM,
    B_FOLLOW_ALL = B_FOLLOW_ALL_SIDES,
};

// View flags.
enum : uint32 {
    B_FULL_UPDATE_ON_RESIZE = 0x80000000, // always so
    B_WILL_DRAW = 0x20000000, // without it the view is erased but Draw() is not called
    B_PULSE_NEEDED = 0x10000000,
    B_FRAME_EVENTS = 0x04000000, // FrameMoved() and FrameResized() are wanted
    B_NAVIGABLE = 0x02000000, // Tab stops here
    B_DRAW_ON_CHILDREN = 0x00400000,
};

// The transit codes of MouseMoved().
enum : uint32 { B_ENTERED_VIEW, B_INSIDE_VIEW, B_EXITED_VIEW, B_OUTSIDE_VIEW };

// Event masks and their options.
enum : uint32 { B_POINTER_EVENTS = 0x1 };
enum : uint32 { B_LOCK_WINDOW_FOCUS = 0x1, B_NO_POINTER_HISTORY = 0x4 }; // both always hold

// A rectangle of a window that draws and takes input. A view that is in a window is used only with
// that window locked; one without a window may be used freely, and its drawing does nothing unless
// it records a picture.
//
// Drawing goes into the window's pixels at once, clipped to what is visible of the view: not outside
// its ancestors, not over later siblings and not over its children. Whole coordinates are pixel
// centres and rectangles include their edges.
//
// Views may be added, moved, removed and deleted inside any hook, Draw() too. Each such change asks
// for another update, so a Draw() that changes something every time never comes to rest.
class BView : public BHandler {
public:
    BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags);
    // Leaves its parent and deletes its children.
    ~BView() override;

    // Hooks
    virtual void AttachedToWindow();
    virtual void AllAttached();
    virtual void DetachedFromWindow();
    virtual void AllDetached();
    // `updateRect` is the whole of Bounds() when all that is visible of the view needs drawing.
    virtual void Draw(BRect updateRect);
    // Only with B_DRAW_ON_CHILDREN.
    virtual void DrawAfterChildren(BRect updateRect);
    // The frame hooks run a little later, between two messages, once for several changes.
    virtual void FrameMoved(BPoint newPosition);
    virtual void FrameResized(float newWidth, float newHeight);
    // The window's current message has "when", "where" and "be:view_where" (this view's coordinates),
    // "screen_where", "buttons", "modifiers", and "clicks" (down) or "be:transit" (moved).
    virtual void MouseDown(BPoint where);
    virtual void MouseUp(BPoint where);
    virtual void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage);
    // The inherited KeyDown() moves the focus on Tab.
    virtual void KeyDown(const char* bytes, int32 numBytes);
    virtual void KeyUp(const char* bytes, int32 numBytes);
    virtual void WindowActivated(bool active);
    virtual void Pulse();
    // The wheel moves the view's scroll bars, if it has any; the rest goes on to the parent, then the window.
    void MessageReceived(BMessage* message) override;

    // The tree. Later children lie on top. A view added to the window itself has no parent.
    void AddChild(BView* child, BView* before = nullptr);
    bool RemoveChild(BView* child);
    bool RemoveSelf();
    BView* Parent() const;
    BWindow* Window() const { return fWindow; }
    int32 CountChildren() const { return static_cast<int32>(fChildren.size()); }
    BView* ChildAt(int32 index) const;
    BView* NextSibling() const { return Sibling(1); }
    BView* PreviousSibling() const { return Sibling(-1); }
    BView* FindView(const char* name) const;

    // Geometry
    BRect Frame() const { return fFrame; }
    BRect Bounds() const;
    BPoint LeftTop() const { return fScroll; }
    void MoveTo(float x, float y);
    void MoveTo(BPoint where) { MoveTo(where.x, where.y); }
    void MoveBy(float dx, float dy) { MoveTo(fFrame.left + dx, fFrame.top + dy); }
    // Only direct calls reach an override; ResizeBy() and following the parent do not.
    virtual void ResizeTo(float width, float height);
    void ResizeBy(float dx, float dy);
    virtual void GetPreferredSize(float* width, float* height);
    virtual void ResizeToPreferred();
    void SetResizingMode(uint32 mode) { fResizingMode = mode; }
    uint32 ResizingMode() const { return fResizingMode; }
    virtual void SetFlags(uint32 flags);
    uint32 Flags() const { return fFlags; }

    // Scrolling keeps to the range of the view's scroll bars and sets their values.
    virtual void ScrollTo(BPoint where);
    void ScrollTo(float x, float y) { ScrollTo(BPoint(x, y)); }
    void ScrollBy(float dx, float dy) { ScrollTo(fScroll + BPoint(dx, dy)); }
    BScrollBar* ScrollBar(orientation direction) const;
    // For BScrollBar: it enters itself at its target and takes itself out (null) before it goes. A
    // target that is deleted first calls the bar's SetTarget() with no view.
    void SetScrollBar(orientation direction, BScrollBar* bar);

    BPoint ConvertToParent(BPoint point) const;
    BPoint ConvertFromParent(BPoint point) const;
    BPoint ConvertToWindow(BPoint point) const;
    BPoint ConvertFromWindow(BPoint point) const;
    BPoint ConvertToScreen(BPoint point) const;
    BPoint ConvertFromScreen(BPoint point) const;
    BRect ConvertToParent(BRect rect) const { return rect.OffsetByCopy(ConvertToParent(B_ORIGIN)); }
    BRect ConvertFromParent(BRect rect) const { return rect.OffsetByCopy(ConvertFromParent(B_ORIGIN)); }
    BRect ConvertToWindow(BRect rect) const { return rect.OffsetByCopy(ConvertToWindow(B_ORIGIN)); }
    BRect ConvertFromWindow(BRect rect) const { return rect.OffsetByCopy(ConvertFromWindow(B_ORIGIN)); }
    BRect ConvertToScreen(BRect rect) const { return rect.OffsetByCopy(ConvertToScreen(B_ORIGIN)); }
    BRect ConvertFromScreen(BRect rect) const { return rect.OffsetByCopy(ConvertFromScreen(B_ORIGIN)); }
    void ConvertToParent(BPoint* point) const { *point = ConvertToParent(*point); }
    void ConvertFromParent(BPoint* point) const { *point = ConvertFromParent(*point); }
    void ConvertToScreen(BPoint* point) const { *point = ConvertToScreen(*point); }
    void ConvertFromScreen(BPoint* point) const { *point = ConvertFromScreen(*point); }
    void ConvertToParent(BRect* rect) const { *rect = ConvertToParent(*rect); }
    void ConvertFromParent(BRect* rect) const { *rect = ConvertFromParent(*rect); }
    void ConvertToScreen(BRect* rect) const { *rect = ConvertToScreen(*rect); }
    void ConvertFromScreen(BRect* rect) const { *rect = ConvertFromScreen(*rect); }

    // Hiding nests: two Hide() need two Show(). Show() on a visible view does nothing.
    virtual void Show();
    virtual void Hide();
    // Whether the view or an ancestor below `lookingFrom` is hidden; the window's state does not count.
    bool IsHidden(const BView* lookingFrom = nullptr) const;

    // Asks for the area, children included, to be erased and drawn after the current message.
    void Invalidate();
    void Invalidate(BRect rect);
    // Puts what has been drawn on the screen now; Sync() also waits until it is there.
    void Flush() const;
    void Sync() const;

    // Input
    virtual void MakeFocus(bool focus = true);
    bool IsFocus() const;
    // The live pointer. It first draws the window's pending updates and shows them, so a loop inside
    // MouseDown() may move views. A click counts as held for the first moments of its MouseDown(),
    // however quick it was.
    void GetMouse(BPoint* where, uint32* buttons, bool checkMessageQueue = true);
    // Inside MouseDown(): this view gets all moves and the MouseUp(), wherever they happen.
    status_t SetMouseEventMask(uint32 mask, uint32 options = 0);
    // With B_POINTER_EVENTS the view also gets the pointer events that happen outside it, for good.
    status_t SetEventMask(uint32 mask, uint32 options = 0);
    // Inside MouseDown(): the copy goes with MouseMoved() to the views passed over and, on release, to
    // MessageReceived() of the view under the pointer, with "_drop_point_" in screen coordinates.
    void DragMessage(const BMessage* message, BRect dragRect);
    void SetViewCursor(const BCursor* cursor);
    const BCursor* ViewCursor() const;
    void SetToolTip(const char* text);
    void SetToolTipText(const char* text) { SetToolTip(text); }
    // Null when there is none.
    const char* ToolTipText() const;

    // Drawing state. Draw() starts with what the view had and what it changes stays changed.
    void SetHighColor(rgb_color color) { fState.high = color; }
    void SetHighColor(uint8 r, uint8 g, uint8 b, uint8 a = 255) { SetHighColor(make_color(r, g, b, a)); }
    rgb_color HighColor() const { return fState.high; }
    void SetLowColor(rgb_color color) { fState.low = color; }
    void SetLowColor(uint8 r, uint8 g, uint8 b, uint8 a = 255) { SetLowColor(make_color(r, g, b, a)); }
    rgb_color LowColor() const { return fState.low; }
    virtual void SetViewColor(rgb_color color) { fViewColor = color; }
    void SetViewColor(uint8 r, uint8 g, uint8 b, uint8 a = 255) { SetViewColor(make_color(r, g, b, a)); }
    rgb_color ViewColor() const { return fViewColor; }
    void SetDrawingMode(drawing_mode mode) { fState.mode = mode; }
    drawing_mode DrawingMode() const { return fState.mode; }
    void SetBlendingMode(source_alpha source, alpha_function function);
    void GetBlendingMode(source_alpha* source, alpha_function* function) const;
    void SetPenSize(float size) { fState.penSize = size; }
    float PenSize() const { return fState.penSize; }
    void MovePenTo(BPoint where) { fState.pen = where; }
    void MovePenTo(float x, float y) { MovePenTo(BPoint(x, y)); }
    void MovePenBy(float dx, float dy) { MovePenTo(fState.pen + BPoint(dx, dy)); }
    BPoint PenLocation() const { return fState.pen; }
    // Shifts this view's own drawing, and nothing else.
    void SetOrigin(BPoint origin) { fState.origin = origin; }
    void SetOrigin(float x, float y) { SetOrigin(BPoint(x, y)); }
    BPoint Origin() const { return fState.origin; }
    virtual void SetFont(const BFont* font, uint32 properties = B_FONT_ALL);
    void SetFontSize(float size);
    void GetFont(BFont* font) const { *font = fState.font; }
    const BFont& Font() const { return fState.font; }
    void GetFontHeight(font_height* height) const { fState.font.GetHeight(height); }
    float StringWidth(const char* text) const { return fState.font.StringWidth(text); }
    float StringWidth(const char* text, int32 length) const { return fState.font.StringWidth(text, length); }
    float StringWidth(std::string_view text) const { return fState.font.StringWidth(text); }
    void TruncateString(std::string* text, uint32 mode, float width) const;
    // Narrows the drawing to a region of the view; null lifts that again.
    void ConstrainClippingRegion(const BRegion* region);
    // Narrows the drawing further, until PopState().
    void ClipToRect(BRect rect);
    // Save and restore all of the above but the view colour.
    void PushState();
    void PopState();

    // Drawing. Angles are degrees, counter-clockwise from three o'clock.
    void StrokeLine(BPoint from, BPoint to, pattern tile = B_SOLID_HIGH);
    void StrokeLine(BPoint to, pattern tile = B_SOLID_HIGH) { StrokeLine(fState.pen, to, tile); }
    void BeginLineArray(int32 count);
    void AddLine(BPoint from, BPoint to, rgb_color color);
    void EndLineArray();
    void FillRect(BRect rect, pattern tile = B_SOLID_HIGH);
    void StrokeRect(BRect rect, pattern tile = B_SOLID_HIGH);
    void InvertRect(BRect rect);
    void FillRegion(const BRegion* region, pattern tile = B_SOLID_HIGH);
    void FillRoundRect(BRect rect, float xRadius, float yRadius, pattern tile = B_SOLID_HIGH);
    void StrokeRoundRect(BRect rect, float xRadius, float yRadius, pattern tile = B_SOLID_HIGH);
    void FillEllipse(BRect rect, pattern tile = B_SOLID_HIGH);
    void FillEllipse(BPoint center, float xRadius, float yRadius, pattern tile = B_SOLID_HIGH);
    void StrokeEllipse(BRect rect, pattern tile = B_SOLID_HIGH);
    void StrokeEllipse(BPoint center, float xRadius, float yRadius, pattern tile = B_SOLID_HIGH);
    void FillArc(BRect rect, float start, float span, pattern tile = B_SOLID_HIGH);
    void StrokeArc(BRect rect, float start, float span, pattern tile = B_SOLID_HIGH);
    void FillTriangle(BPoint a, BPoint b, BPoint c, pattern tile = B_SOLID_HIGH);
    void StrokeTriangle(BPoint a, BPoint b, BPoint c, pattern tile = B_SOLID_HIGH);
    void FillPolygon(const BPoint* points, int32 count, pattern tile = B_SOLID_HIGH);
    void StrokePolygon(const BPoint* points, int32 count, bool closed = true, pattern tile = B_SOLID_HIGH);
    // Text stands on the row `where.y`, and the pen ends up behind it.
    void DrawString(std::string_view text, BPoint where);
    void DrawString(const char* text, BPoint where);
    void DrawString(const char* text, int32 length, BPoint where);
    void DrawString(const char* text) { DrawString(text, fState.pen); }
    // A null bitmap draws nothing. Transparent pixels are skipped in every mode but copy.
    void DrawBitmap(const BBitmap* bitmap) { DrawBitmap(bitmap, fState.pen); }
    void DrawBitmap(const BBitmap* bitmap, BPoint where);
    void DrawBitmap(const BBitmap* bitmap, BRect destination);
    void DrawBitmap(const BBitmap* bitmap, BRect source, BRect destination);
    void DrawBitmapAsync(const BBitmap* bitmap, BPoint where) { DrawBitmap(bitmap, where); }
    void DrawBitmapAsync(const BBitmap* bitmap, BRect destination) { DrawBitmap(bitmap, destination); }

    // While a view records, its drawing goes into the picture, which stays the caller's, and not to
    // the screen. Several views may record into one picture at a time. BeginPicture() empties it first.
    void BeginPicture(BPicture* picture);
    void AppendToPicture(BPicture* picture);
    BPicture* EndPicture();
    void DrawPicture(const BPicture* picture) { DrawPicture(picture, BPoint(0, 0)); }
    void DrawPicture(const BPicture* picture, BPoint offset);

private:
    friend class BWindow;
    friend class kit::WindowSurface;

    struct State {
        BFont font;
        BPoint pen { 0, 0 };
        BPoint origin { 0, 0 };
        float penSize = 1;
        rgb_color high = make_color(0, 0, 0);
        rgb_color low = make_color(255, 255, 255);
        drawing_mode mode = B_OP_COPY;
        source_alpha alphaSource = B_PIXEL_ALPHA;
        alpha_function alphaFunction = B_ALPHA_OVERLAY;
    };
    // What few views use is kept apart, since a timeline holds tens of thousands of them.
    struct Extras;

    Extras& NeedExtras();
    void Attach(BWindow* window);
    void Detach();
    void EnterWindow(BWindow* window);
    void LeaveWindow();
    void DeleteChildren();
    BView* Sibling(int32 distance) const;
    void SetFrame(BRect frame);
    void FollowParent(float dx, float dy);
    void InvalidateFrame();
    void InvalidateFrameAsChild();
    bool ScrollByWheel(const BMessage& message);
    kit::Paint CurrentPaint(pattern tile) const;
    bool CanDraw() const;
    void DrawShape(kit::Shape shape, pattern tile);
    void Submit(kit::DrawCommand&& command);

    BRect fFrame;
    BPoint fScroll { 0, 0 };
    State fState;
    rgb_color fViewColor = make_color(255, 255, 255);
    uint32 fResizingMode;
    uint32 fFlags;
    int16 fHideCount = 0;
    bool fMovePending = false;
    bool fResizePending = false;
    BWindow* fWindow = nullptr;
    BView* fParent = nullptr;
    std::vector<BView*> fChildren; // owned
    std::unique_ptr<Extras> fExtras;
};
