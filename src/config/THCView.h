#pragma once

#include "kit/interface/View.h"

#include <string>

class EStringView;

// The strip of tiles that shows one format line, a tile per code, and lets the user drag a tile to another place
// or off the strip.
class THCView : public BView {
public:
    THCView(BRect frame, const char* name);

    // Rebuilds the tiles from the line; a null line only leaves a trace.
    virtual void AddLxItems(const char* line);
    // The drag of the tile that the message names, until the buttons are released or the tile is pulled off.
    virtual void MoveRectItem(BMessage* message);

    void MessageReceived(BMessage* message) override;
    void MouseDown(BPoint where) override;

    const std::string& Line() const { return fLine; }
    int32 Group() const { return fGroup; }
    void SetGroup(int32 group) { fGroup = group; }
    float ContentWidth() const { return fContentWidth; }
    // Null when there is no tile of that number.
    EStringView* TileNumbered(int32 number) const;

private:
    void RemoveTiles();
    void MoveMarker(BPoint distance);

    std::string fLine = "{na}";
    int32 fGroup = 0;
    float fContentWidth = 100;
    BRect fMarker;
};
