/*
 * Covers paths, files, folders, the standard places and queries, mostly with real files in the
 * fixture's folder. Expected values often depend on the calls before them, as a file's contents or
 * the environment change step by step. Tests that set environment variables restore them at the
 * end, since the whole process shares them, and the query test clears the home folder it filled.
 */
#include "kit/storage/Directory.h"
#include "kit/storage/Entry.h"
#include "kit/storage/File.h"
#include "kit/storage/FindDirectory.h"
#include "kit/storage/ProgramFolder.h"
#include "kit/storage/Query.h"
#include "kit/storage/VolumeRoster.h"
#include "kit/support/PrivateFolder.h"
#include "tests/kit/storage/StorageTest.h"

#include <pwd.h>

namespace fs = std::filesystem;
using Files = StorageTest;
using testing::ElementsAre;

TEST(Path, IsNormalised)
{
    // The double slash and the dot vanish and c/.. cancels out, which leaves /a/b before the leaf
    // is added.
    BPath path("/a//b/./c/../", "d.txt");
    EXPECT_STREQ(path.Path(), "/a/b/d.txt");
    EXPECT_STREQ(path.Leaf(), "d.txt");
    EXPECT_EQ(BPath("x").Path(), fs::current_path() / "x");

    for (const char* parent : { "/a/b", "/a", "/" }) {
        // The path is source and result at once, so the parent must be worked out before the old
        // text is replaced. The root has no parent and ends the climb.
        ASSERT_EQ(path.GetParent(&path), B_OK);
        EXPECT_STREQ(path.Path(), parent);
    }
    EXPECT_EQ(path.GetParent(&path), B_ENTRY_NOT_FOUND);
    // An absolute path cannot be appended, and the attempt leaves the object without a path.
    EXPECT_EQ(path.Append("/etc"), B_BAD_VALUE);
    EXPECT_EQ(path.InitCheck(), B_NO_INIT);
}

TEST_F(Files, OpenModes)
{
    const std::string path = In("file");
    EXPECT_EQ(BFile(path.c_str(), B_READ_WRITE).InitCheck(), B_ENTRY_NOT_FOUND);
    EXPECT_EQ(BFile(Folder().c_str(), B_READ_ONLY).InitCheck(), B_IS_A_DIRECTORY);
    EXPECT_EQ(BFile(path.c_str(), B_WRITE_ONLY | B_CREATE_FILE).Write("0123", 4), 4);
    EXPECT_EQ(BFile(path.c_str(), B_WRITE_ONLY | B_CREATE_FILE | B_FAIL_IF_EXISTS).InitCheck(), B_FILE_EXISTS);
    EXPECT_LT(BFile(path.c_str(), B_READ_ONLY).Write("x", 1), 0);

    // Opening at the end only sets the first position. In Linux's append mode the WriteAt below
    // would ignore its offset and add the X at the end.
    BFile file(path.c_str(), B_READ_WRITE | B_OPEN_AT_END);
    file.Write("45", 2);
    file.WriteAt(0, "X", 1);
    // The file has 4 + 2 = 6 bytes, so three before the end is position 3, and a read of 8 gets
    // the 3 that remain.
    EXPECT_EQ(file.Seek(-3, SEEK_END), 3);
    char tail[8] = {};
    EXPECT_EQ(file.Read(tail, sizeof tail), 3);
    EXPECT_STREQ(tail, "345");
    EXPECT_EQ(FileContents(path), "X12345");

    // Starts at -1, so that a GetSize that sets nothing is not taken for an empty file.
    off_t size = -1;
    BFile(path.c_str(), B_WRITE_ONLY | B_ERASE_FILE).GetSize(&size);
    EXPECT_EQ(size, 0);
}

TEST_F(Files, AFolderListsItsEntriesSortedAndWithoutAttributeFiles)
{
    BNode(PutFile(In("b"), "").c_str()).WriteAttrString("note", "text");
    PutFile(In(".hidden"), "");
    fs::create_symlink("b", In("link"));
    fs::create_symlink("nowhere", In("broken"));

    BDirectory folder(Folder().c_str());
    std::vector<std::string> names;
    for (BEntry entry; folder.GetNextEntry(&entry, true) == B_OK;)
        names.push_back(entry.Name());
    // Sorted by the names in the folder: .hidden, b, broken, link. The entry for link follows it
    // and so reports b a second time, while the broken link keeps its own name.
    EXPECT_THAT(names, ElementsAre(".hidden", "b", "broken", "b"));
    EXPECT_EQ(folder.CountEntries(), 4);

    PutFile(In(".first"), "");
    // Rewinding must read the folder again, or the new .first would be missed.
    folder.Rewind();
    entry_ref ref;
    ASSERT_EQ(folder.GetNextRef(&ref), B_OK);
    EXPECT_EQ(ref.Path(), In(".first"));

    EXPECT_EQ(BDirectory(In("b").c_str()).InitCheck(), B_NOT_A_DIRECTORY);
    EXPECT_EQ(create_directory(In("b").c_str()), B_NOT_A_DIRECTORY);
    EXPECT_EQ(BEntry(In("missing/file").c_str()).InitCheck(), B_ENTRY_NOT_FOUND);
}

TEST_F(Files, StandardFoldersIgnoreEmptyAndRelativeSettings)
{
    const std::string usual = kit::DirectoryPath(B_USER_SETTINGS_DIRECTORY);
    for (const char* unusable : { "", "relative" }) {
        // The XDG rules count a relative path as invalid and an empty one as not set, so both give
        // the default.
        setenv("XDG_CONFIG_HOME", unusable, 1);
        EXPECT_EQ(kit::DirectoryPath(B_USER_SETTINGS_DIRECTORY), HomePath(".config"));
    }

    setenv("XDG_CONFIG_HOME", In("deep/config/").c_str(), 1);
    BPath path;
    // The last argument asks for the folder to be made, with its missing parent deep as well.
    EXPECT_EQ(find_directory(B_USER_SETTINGS_DIRECTORY, &path, true), B_OK);
    EXPECT_EQ(path.Path(), In("deep/config"));
    EXPECT_TRUE(fs::is_directory(path.Path()));
    setenv("XDG_CONFIG_HOME", usual.c_str(), 1);
}

TEST_F(Files, TheTemporaryFolderIsTheUsersOwn)
{
    // Copied into strings, as setenv and unsetenv may invalidate what getenv returned. Both
    // variables must be set, since a string cannot be made from null.
    const std::string runtime = getenv("XDG_RUNTIME_DIR");
    const std::string shared = getenv("TMPDIR");
    std::string folder;
    EXPECT_EQ(kit::UseTemporaryFolder(folder), B_OK);
    EXPECT_EQ(folder, runtime + "/harvetone");
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);

    unsetenv("XDG_RUNTIME_DIR");
    setenv("TMPDIR", Folder().c_str(), 1);
    // In a folder shared by all users the name carries the user's, so that two users do not meet
    // in one folder.
    const std::string user = getpwuid(geteuid())->pw_name;
    EXPECT_EQ(kit::UseTemporaryFolder(folder), B_OK);
    EXPECT_EQ(folder, In("harvetone-" + user));
    EXPECT_EQ(kit::DirectoryPath(B_SYSTEM_TEMP_DIRECTORY), folder);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("TMPDIR", shared.c_str(), 1);
}

// Another user may make the folder's name in a shared folder first, or be let in later.
TEST_F(Files, APrivateFolderThatIsNotPrivateIsRefused)
{
    fs::create_directory(In("open"));
    fs::permissions(In("open"), fs::perms(0750));
    fs::create_directory(In("elsewhere"), Folder());
    fs::permissions(In("elsewhere"), fs::perms(0700));
    fs::create_directory_symlink(In("elsewhere"), In("link"));
    PutFile(In("file"), "");
    // An existing folder is accepted if it is already private. The link is refused although it
    // leads to such a folder, and in 0750 the group's access is enough for a refusal.
    const std::pair<const char*, status_t> cases[]
        = { { "new", B_OK }, { "elsewhere", B_OK }, { "open", B_FOLDER_NOT_PRIVATE }, { "link", B_FOLDER_NOT_PRIVATE },
              { "file", B_FOLDER_NOT_PRIVATE }, { "missing/new", B_ENTRY_NOT_FOUND } };
    for (const auto& [name, status] : cases)
        EXPECT_EQ(kit::MakePrivateFolder(In(name)), status) << name;
    EXPECT_EQ(fs::status(In("new")).permissions(), fs::perms::owner_all);

    // With mode 0700 unchanged, only the owner is wrong now.
    if (chown(In("elsewhere").c_str(), geteuid() + 1, getegid()) != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    EXPECT_EQ(kit::MakePrivateFolder(In("elsewhere")), B_FOLDER_NOT_PRIVATE);
}

TEST_F(Files, TheProgramFolderIsTheExecutablesOrASeededOne)
{
    // This one file makes portable count as a program folder, and then data is not even created.
    PutFile(In("portable/Language/money.list"), "");
    EXPECT_EQ(kit::ChooseProgramFolder(In("portable"), In("data")), In("portable"));
    EXPECT_FALSE(fs::exists(In("data")));

    // The folder above portable has no Language of its own, so data is used. Filling it adds what
    // is missing, such as the dictionary, but keeps the edited file.
    PutFile(In("data/Language/money.list"), "edited");
    EXPECT_EQ(kit::ChooseProgramFolder(Folder(), In("data")), In("data"));
    EXPECT_EQ(FileContents(In("data/Language/money.list")), "edited");
    EXPECT_NE(FileContents(In("data/Dictionaries/Harvetone.deDE")), "");
}

TEST_F(Files, AQueryFindsEachFileOnce)
{
    const std::string inProgramFolder = PutFile(kit::DirectoryPath(B_PROGRAM_DIRECTORY) + "/help/en/Guide (1).htm", "");
    const std::string atHome = PutFile(HomePath("manuals/de/Guide (1).htm"), "");
    PutFile(HomePath(".cache/Guide (1).htm"), "");
    PutFile(HomePath("manuals/Guide (1).html"), "");
    // The link leads back to the home folder. A search that followed it would report files twice
    // or never end.
    fs::create_directory_symlink(HomePath(), HomePath("manuals/loop"));

    BVolume volume;
    BVolumeRoster().GetBootVolume(&volume);
    BQuery query;
    query.SetVolume(&volume);
    // Blanks, either kind of quotes and outer parentheses are accepted, while the parentheses
    // inside the quotes belong to the name. A pattern must fit the whole name, so Guide (1).html
    // is not found.
    for (const char* predicate : { "(name=='Guide (1).htm'  )", "name == \"Guide*.htm\"" }) {
        query.SetPredicate(predicate);
        ASSERT_EQ(query.Fetch(), B_OK);
        std::vector<std::string> paths;
        for (entry_ref ref; query.GetNextRef(&ref) == B_OK;)
            paths.push_back(ref.Path());
        // The program folder is searched before the home folder, and the copy in .cache is left
        // out.
        EXPECT_THAT(paths, ElementsAre(inProgramFolder, atHome));
    }
    for (const char* predicate : { "", "size=='1'", "name=='", "(name=='a')||(name=='b')" }) {
        query.SetPredicate(predicate);
        EXPECT_EQ(query.Fetch(), B_BAD_VALUE) << predicate;
    }
    fs::remove_all(HomePath("manuals"));
}
