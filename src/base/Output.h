#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>

class BBitmap;
class BMessage;
class BView;

// Ways out of the program: the file manager, the printer, image files and the clipboard.

// Opens a file with the desktop's file manager. Its path is the message's "_open", when a message
// is given, followed by `path` (which may be null). The mode has no effect.
//
// When nothing on the desktop can open it, now or a little later, the application is sent kOpeningFailed with the
// path in the string "path", so that it can tell the user where the file lies.
void OpenFileWithTracker(const char* path, int32_t mode = 0, const BMessage* message = nullptr);
inline constexpr uint32_t kOpeningFailed = 'OPfl';

// Prints the view with its children as one page. Call it from the view's window thread.
void ViewPrint(BView* view);

// Writes a GIF, JPEG or TGA file when the file's name says ".gif", ".jpg" or ".tga", else a PNG
// file. Answers 0, or -1 when nothing was written; an older file then stays as it was. A new file gets `mode`.
int32_t LocalImageSave(const std::string& path, const BBitmap* bitmap, mode_t mode = 0644);

inline constexpr int32_t kClipboardRawBitmap = 0;
inline constexpr int32_t kClipboardArchivedBitmap = 1;

void ImageToClipboard(const BBitmap* bitmap, int32_t mode);
void TextToClipboard(const std::string& text);
