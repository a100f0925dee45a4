#pragma once

#include "tools/icons/Canvas.h"

#include <vector>

// 32 x 32, of which a tool-bar button shows the upper 28 rows.
std::vector<Artwork> ButtonIcons();
// The pictures in the corner of a themed box.
std::vector<Artwork> BoxPictures();
// The signs of the timeline and of menus, and the file icons.
std::vector<Artwork> SmallIcons();
// 16 x 16 with the cloth in the upper 11 rows, named by the last two letters of a region's code.
std::vector<Artwork> Flags();
