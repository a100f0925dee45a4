#pragma once

#include <vector>

namespace kit {
struct DrawCommand;
}

// Drawing calls recorded between BView::BeginPicture() and EndPicture(), each with the colours,
// mode, pen and font that it was made with and with a copy of any bitmap. Coordinates are the
// recording view's own, shifted by its origin. Recording is not clipped to what is visible and
// needs no window; a finished picture may be drawn by any thread.
class BPicture {
public:
    BPicture();
    BPicture(const BPicture& other);
    BPicture& operator=(const BPicture& other);
    virtual ~BPicture();

    bool IsEmpty() const;
    void MakeEmpty();
    void Append(kit::DrawCommand command);
    const std::vector<kit::DrawCommand>& Commands() const { return fCommands; }

private:
    std::vector<kit::DrawCommand> fCommands;
};
