#pragma once

#include "kit/interface/Box.h"

#include <memory>
#include <string>

class BBitmap;

// A box with a rounded frame and a picture in its top-left corner. Its label is not drawn.
class EBox : public BBox {
public:
    EBox(BRect frame, const char* name, uint32 resizingMode, uint32 flags, border_style border);
    ~EBox() override;

    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;

    // Names a file of the icons folder. It is loaded at the next attachment, unless the box has a
    // picture already.
    virtual void SetThemaImage(const char* fileName);

private:
    std::string fPicturePath;
    std::unique_ptr<BBitmap> fPicture;
};
