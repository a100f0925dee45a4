/*
 * The tests cover the files around the program: paths built from its location, folders and file
 * types set up at the start, start scripts and help pages. They work in a sandbox, and a fake
 * xdg-open records what would have been opened. Moving path2app moves the program for the code
 * under test, and the fixture puts it back.
 */
#include "app/HelpPage.h"
#include "app/StartScripts.h"
#include "base/FileTypes.h"
#include "base/Paths.h"
#include "kit/interface/Bitmap.h"
#include "kit/storage/MimeType.h"
#include "kit/storage/NodeInfo.h"
#include "settings/STLabel.h"
#include "tests/settings/SettingsFixture.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/Process.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using ProgramFiles = SettingsFixture;

TEST_F(ProgramFiles, BuildsPaths)
{
    // A name of 2000 letters shows that long paths come through uncut.
    const std::string deep = "/" + std::string(2000, 'd') + "/";
    // The program's own name is dropped from the path and the rest put in its place. Without a
    // file name the result ends in a slash.
    EXPECT_EQ(BuildPath("/apps/Harvetone", "defs", "PrintList", ".txt"), "/apps/defs/PrintList.txt");
    EXPECT_EQ(BuildPath("/apps/Harvetone", "templates"), "/apps/templates/");
    EXPECT_EQ(BuildPath(deep + "Harvetone", {}, "calendar.sh"), deep + "calendar.sh");
    // With no slash in the program's path nothing is dropped, and the folder is simply joined on.
    EXPECT_EQ(BuildPath("Harvetone", "defs"), "Harvetonedefs/");

    // The folder is made on the way, but the file is not. An empty folder gives an empty path.
    EXPECT_EQ(GetPathHVN(SandboxPath("a/b"), "name", ".txt"), SandboxPath("a/b/name.txt"));
    EXPECT_TRUE(fs::is_directory(SandboxPath("a/b")));
    EXPECT_FALSE(IfExist(SandboxPath("a/b/name.txt")));
    EXPECT_EQ(GetPathHVN({}, "name"), "");
}

TEST_F(ProgramFiles, TheStartMakesTheFoldersAndInstallsTheFileTypes)
{
    STLabel::getSTLabel()->DeleteMe();
    EXPECT_TRUE(fs::is_directory(SandboxPath("program/defs")));
    EXPECT_TRUE(fs::is_directory(SandboxPath("program/templates")));

    char text[B_MIME_TYPE_LENGTH] = "";
    BMimeType(kProjectFileType).GetPreferredApp(text);
    EXPECT_STREQ(text, kAppSignature);
    EXPECT_EQ(BMimeType::GuessMimeType("old.wqo"), kProjectFileType);
    EXPECT_TRUE(BMimeType(kIconFileType).IsInstalled());
    // The bounds include both edges, so 0 to 31 is the 32 pixels of a large icon.
    BBitmap icon(BRect(0, 0, 31, 31), B_CMAP8);
    EXPECT_EQ(BMimeType(kProjectFileType).GetIcon(&icon, B_LARGE_ICON), B_OK);
    EXPECT_EQ(BMimeType(kPersonFileType).GetIcon(&icon, B_LARGE_ICON), B_OK);
}

TEST_F(ProgramFiles, TellsFilesByTypeAndLoadsOnlyImages)
{
    const std::string file = PutFile(SandboxPath("untyped"), "text");
    EXPECT_FALSE(IsNodeTypeOk(file, "xml"));
    kit::SetFileType(file, "text/xml");
    // Part of a type is enough: "xml" is found in "text/xml".
    EXPECT_TRUE(IsNodeTypeOk(file, "xml"));
    EXPECT_FALSE(IsNodeTypeOk(file, kProjectFileType));

    EXPECT_EQ(GetImage(file), nullptr);
    const auto image = GetImage(PathBesideProgram("icons", "person_32.png"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Bounds(), BRect(0, 0, 31, 31));
}

TEST_F(ProgramFiles, TheStartScriptsRunAProgramOfAnyNameAndAreWrittenOnce)
{
    // A shell would act on the quotes, the space and the $( ) in this name, so the scripts run the
    // program only if they quote its path properly.
    const std::string folder = UseEmptyProgramFolder("it's $(a) \"folder\"");
    const std::string program = PutFile(path2app, "#!/bin/sh\necho \"ran $1\"\n");
    // The scripts start this file directly, which needs the right to execute it.
    fs::permissions(program, fs::perms::owner_all);
    const FakeProgram opener("xdg-open");

    BuildOwnScripts(program);
    EXPECT_EQ(OutputOf({ folder + "/calendar.sh" }), "ran -calendar\n");
    EXPECT_EQ(OutputOf({ folder + "/birthday.sh" }), "ran -birthdays\n");
    EXPECT_THAT(opener.WaitForCall(), ElementsAre(HomePath("people/Birthday.html")));

    // The second call must leave a script that is already there, or the user's changes would be
    // lost.
    PutFile(folder + "/calendar.sh", "edited");
    BuildOwnScripts(program);
    EXPECT_EQ(FileContents(folder + "/calendar.sh"), "edited");
}

TEST_F(ProgramFiles, ChoosesTheHelpPageByLanguageAndAge)
{
    const HelpPage english { "/home/ben/en/Tipps.htm", 5000 };
    const HelpPage newerEnglish { "/home/ben/new/en/Tipps.htm", 6000 };
    const HelpPage german { "/home/ben/de/Tipps.htm", 7000 };
    const HelpPage oldGerman { "/home/ben/old/de/Tipps.htm", 4000 };

    // The language is known from the folder above the page. A page in the wanted language wins
    // unless an English one is newer: German from 7000 beats English from 5000, German from 4000
    // does not. With no page in that language the newest English one is taken, and with no English
    // one either the answer is empty.
    EXPECT_EQ(ChooseHelpPage({ english, german }, 'deDE'), german.path);
    EXPECT_EQ(ChooseHelpPage({ german, oldGerman, english }, 'deDE'), german.path);
    EXPECT_EQ(ChooseHelpPage({ english, oldGerman }, 'deDE'), english.path);
    EXPECT_EQ(ChooseHelpPage({ german, english, newerEnglish }, 'itIT'), newerEnglish.path);
    EXPECT_EQ(ChooseHelpPage({ german }, 'frFR'), "");
}

TEST_F(ProgramFiles, HelpOpensTheShippedPage)
{
    const FakeProgram opener("xdg-open");
    FindSomeReadMe();
    EXPECT_THAT(opener.WaitForCall(), ElementsAre(testing::EndsWith("/1st_steps/en/Tipps.htm")));
    EXPECT_EQ(fAlerts.Count(), 0u);
}

}
