/*
 * Registers the program's file types with the system's MIME database and offers two helpers for
 * looking at files. SetOwnMimeTyp() goes through three types: the person and icon types are
 * touched only while they are not installed, but the project type is written anew on each call.
 * IsNodeTypeOk() and GetImage() do not depend on that; they report failure through their result.
 */
#include "base/FileTypes.h"

#include "base/Icons.h"
#include "base/Paths.h"
#include "kit/app/Message.h"
#include "kit/interface/Bitmap.h"
#include "kit/storage/MimeType.h"
#include "kit/storage/NodeInfo.h"
#include "kit/support/Trace.h"
#include "kit/translation/TranslationUtils.h"

namespace {

const char* InstalledText(const BMimeType& type)
{
    return type.IsInstalled() ? "Installed " : "not Installed ";
}

void SetIcons(BMimeType& type, Icon large, Icon small)
{
    type.SetIcon(SharedIcon(large), B_LARGE_ICON);
    type.SetIcon(SharedIcon(small), B_MINI_ICON);
}

// The type belongs to whichever program keeps the People files; we only lend it icons.
void InstallPersonType()
{
    BMimeType type(kPersonFileType);
    kit::Trace("     PERSON is %s", InstalledText(type));
    if (!type.IsInstalled()) {
        SetIcons(type, Icon::PersonLarge, Icon::PersonSmall);
        kit::Trace("ICON MICN  -> installed");
    }
    kit::Trace("\n");
}

void InstallIconType()
{
    BMimeType type(kIconFileType);
    kit::Trace("GARFIK-ICON is %s\n", InstalledText(type));
    // An installed type keeps the description and preferred program it already has.
    if (type.IsInstalled())
        return;

    type.SetShortDescription("HVN-Icon");
    type.SetPreferredApp("application/x-vnd.Be-MIMA");
}

// Set anew at every start, so that the desktop follows an updated or moved program.
void InstallProjectType()
{
    BMimeType type(kProjectFileType);
    kit::Trace("    WQ-MIME is %s\n", InstalledText(type));
    type.SetShortDescription("WQ File");
    type.SetLongDescription("Harvetone Data-File");
    SetIcons(type, Icon::DataFileLarge, Icon::DataFileSmall);

    BMessage extensions;
    for (const char* extension : { "hvn", "wqo", "wqw" })
        extensions.AddString("extensions", extension);
    type.SetFileExtensions(&extensions);

    type.SetPreferredApp(kAppSignature);
    kit::Trace(" ->'%s' ", kAppSignature);
    // Install() comes after the setters, and a failure is only traced, so the start goes on
    // without the type.
    kit::Trace(type.Install() == B_OK ? "->done\n" : "->failed\n");
}

}

void SetOwnMimeTyp()
{
    InstallPersonType();
    InstallIconType();
    InstallProjectType();
}

bool IsNodeTypeOk(const std::string& path, std::string_view text)
{
    const std::string type = kit::FileType(path);
    // Any part of the type name will do: "image/" accepts "image/png". A file without a type never
    // matches, whatever the text.
    const bool matches = !type.empty() && type.find(text) != type.npos;
    kit::Trace("NodeInfo:'%s' (part:'%s') %s\n", type.c_str(), std::string(text).c_str(), matches ? "ok" : "false");
    return matches;
}

std::unique_ptr<BBitmap> GetImage(const std::string& path)
{
    std::unique_ptr<BBitmap> bitmap = BTranslationUtils::GetBitmap(path.c_str());
    // A missing file gives null silently; the trace is for one that exists but cannot be
    // translated.
    if (!bitmap && IfExist(path))
        kit::Trace("\302\240can't translate '%s'\n", path.c_str());
    return bitmap;
}
