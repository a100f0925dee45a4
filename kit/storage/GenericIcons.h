#pragma once

class BBitmap;

namespace kit {

// The icons of files that have no better one. They fill a square bitmap of 16 or 32 pixels.
void DrawFolderIcon(BBitmap& icon);
void DrawDocumentIcon(BBitmap& icon);

}
