/*
 * Finds the type and icon of files and installs types for the desktop to see. A type stored on a
 * file wins over its extension, and an icon is sought on the file, then on its type, before a
 * plain one is shown. The tests move through these steps by adding or spoiling one source at a
 * time. The installation is checked in the files that the desktop's own tools produce.
 */
#include "kit/app/Roster.h"
#include "kit/interface/Bitmap.h"
#include "kit/storage/AppFileInfo.h"
#include "kit/storage/FindDirectory.h"
#include "kit/storage/MimeType.h"
#include "tests/kit/storage/StorageTest.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/Process.h"
#include "tests/support/RecordingApp.h"

#include <cstring>

using FileTypes = StorageTest;
using testing::HasSubstr;

namespace {

constexpr BRect kMiniBounds(0, 0, 15, 15);

std::string DataPath(const std::string& relative)
{
    return kit::DirectoryPath(B_USER_DATA_DIRECTORY) + '/' + relative;
}

// Some callers drop the result, so the extension must be on record as soon as SetFileExtensions
// returns.
BMimeType TypeWithExtension(const char* name, const char* extension)
{
    BMimeType type(name);
    BMessage extensions;
    extensions.AddString("extensions", extension);
    EXPECT_EQ(type.SetFileExtensions(&extensions), B_OK);
    return type;
}

// Fills the caller's bitmap in place and hands back its address, to be used within a call.
const BBitmap* Filled(BBitmap& icon, uint8 index)
{
    std::memset(icon.Bits(), index, icon.BitsLength());
    return &icon;
}

}

TEST_F(FileTypes, TheStoredTypeComesBeforeTheExtension)
{
    TypeWithExtension("text/x-ledger", "ldg");
    // Case does not matter in an extension. A bare "hvn" has none, and neither does a file whose
    // folder has the dot. The last case also creates the folder in.xml that is checked after the
    // loop.
    const std::pair<const char*, const char*> cases[] = { { "x.hvn", "text/x-WQ-File" }, { "X.XML", "text/xml" },
        { "a.ldg", "text/x-ledger" }, { "a.unknown", "" }, { "hvn", "" }, { "in.xml/bare", "" } };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(kit::FileType(PutFile(In(name), "")), type) << name;
    EXPECT_EQ(kit::FileType(In("in.xml")), B_DIRECTORY_MIME_TYPE);
    EXPECT_EQ(kit::FileType(In("missing.hvn")), "");

    ASSERT_EQ(kit::SetFileType(In("x.hvn"), "text/plain"), B_OK);
    BNode node(In("x.hvn").c_str());
    BAppFileInfo info(&node);
    char text[B_MIME_TYPE_LENGTH];
    EXPECT_EQ(info.GetType(text), B_OK);
    EXPECT_STREQ(text, "text/plain");
    // The buffer still holds "text/plain" here, so a failed call has to empty it.
    EXPECT_EQ(info.GetSignature(text), B_ENTRY_NOT_FOUND);
    EXPECT_STREQ(text, "");
}

TEST_F(FileTypes, AFileShowsItsOwnIconElseItsTypesElseAPlainOne)
{
    BNode node(PutFile(In("a.ico1"), "").c_str());
    BNodeInfo info(&node);
    const auto shownIndex = [&] {
        BBitmap shown(kMiniBounds, B_CMAP8);
        EXPECT_EQ(info.GetTrackerIcon(&shown, B_MINI_ICON), B_OK);
        // Row 8, column 8 of a 16 by 16 icon with one byte per pixel: 8 * 16 + 8 = 136.
        return static_cast<const uint8*>(shown.Bits())[8 * 16 + 8];
    };
    BBitmap icon(kMiniBounds, B_CMAP8);

    EXPECT_NE(shownIndex(), B_TRANSPARENT_MAGIC_CMAP8);
    TypeWithExtension("image/x-one", "ico1").SetIcon(Filled(icon, 40), B_MINI_ICON);
    EXPECT_EQ(shownIndex(), 40);
    // The bitmap that gave the type its icon is refilled. The type must have its own copy, as its
    // 40 shows again below.
    info.SetIcon(Filled(icon, 50), B_MINI_ICON);
    EXPECT_EQ(shownIndex(), 50);

    EXPECT_EQ(info.GetIcon(&icon, B_LARGE_ICON), B_BAD_VALUE);
    // A mini icon takes 16 * 16 = 256 bytes, so five are no icon and the type's comes back.
    node.WriteAttr(kit::kMiniIconAttribute, B_RAW_TYPE, 0, "short", 5);
    EXPECT_EQ(shownIndex(), 40);
}

TEST_F(FileTypes, InstallingTellsTheDesktop)
{
    RecordingApp app;
    app_info running;
    app.GetAppInfo(&running);
    EXPECT_FALSE(BMimeType("text/x-plan").IsInstalled());
    BMimeType type = TypeWithExtension("text/x-plan", "pln");
    BBitmap icon(kMiniBounds, B_CMAP8);
    type.SetIcon(Filled(icon, 40), B_MINI_ICON);
    // These characters have a meaning in XML, in which the descriptions of types are installed.
    type.SetLongDescription("Plans & <drafts>");
    type.SetPreferredApp(running.signature.c_str());

    ASSERT_EQ(type.Install(), B_OK);

    EXPECT_TRUE(BMimeType("text/x-plan").IsInstalled());
    EXPECT_THAT(FileContents(DataPath("mime/globs2")), HasSubstr("text/x-plan:*.pln"));
    EXPECT_THAT(FileContents(DataPath("applications/mimeinfo.cache")), HasSubstr("text/x-plan=Harvetone.desktop"));
    EXPECT_EQ(OutputOf({ "desktop-file-validate", DataPath("applications/Harvetone.desktop") }), "");
    EXPECT_EQ(OutputOf({ "identify", "-format", "%wx%h", DataPath("icons/hicolor/16x16/mimetypes/text-x-plan.png") }),
        "16x16");

    // The program installs its type at every start.
    const FakeProgram cacheBuilder("update-mime-database");
    type.Install();
    EXPECT_EQ(cacheBuilder.Calls().size(), 0u);
    type.SetLongDescription("Plans");
    type.Install();
    EXPECT_EQ(cacheBuilder.Calls().size(), 1u);
}

TEST_F(FileTypes, ATypeCannotNameAPath)
{
    // The type's name becomes part of file names, as text-x-plan.png above, so a name with a path
    // in it could lead out of the folder.
    for (const char* name : { "", "text", "../x", "text/../../x", "text/", "text/a\"b" })
        EXPECT_EQ(BMimeType(name).Install(), B_BAD_VALUE) << name;
}
