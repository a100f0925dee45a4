#pragma once

#include <memory>
#include <string>
#include <string_view>

class BBitmap;

constexpr const char* kAppSignature = "application/x-vnd.QJ-Harvetone";
constexpr const char* kProjectFileType = "text/x-WQ-File";
constexpr const char* kIconFileType = "image/x-hvn_icon";
constexpr const char* kPersonFileType = "application/x-person";

// Installs the program's file types with their descriptions, icons and extensions.
void SetOwnMimeTyp();

// True when the file's MIME type contains text, such as kProjectFileType or "xml".
bool IsNodeTypeOk(const std::string& path, std::string_view text);

// The picture in an image file, or nothing when it cannot be read.
std::unique_ptr<BBitmap> GetImage(const std::string& path);
