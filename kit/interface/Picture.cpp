#include "kit/interface/Picture.h"

#include "kit/interface/Bitmap.h"
#include "kit/interface/paint/DrawCommand.h"

using kit::BitmapCopy;
using kit::DrawCommand;

BPicture::BPicture() = default;
BPicture::BPicture(const BPicture& other) = default;
BPicture& BPicture::operator=(const BPicture& other) = default;
BPicture::~BPicture() = default;

bool BPicture::IsEmpty() const
{
    return fCommands.empty();
}

void BPicture::MakeEmpty()
{
    fCommands.clear();
}

void BPicture::Append(DrawCommand command)
{
    // A bitmap that is only borrowed may be changed or deleted before the picture is drawn.
    auto* copy = std::get_if<BitmapCopy>(&command.figure);
    if (copy != nullptr && copy->bitmap.use_count() == 0)
        copy->bitmap = std::make_shared<const BBitmap>(copy->bitmap.get());
    fCommands.push_back(std::move(command));
}
