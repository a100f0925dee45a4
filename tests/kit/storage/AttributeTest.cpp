/*
 * Writes typed attributes to files and checks that they stay with their file through renames,
 * moves, damage and several writers at once. They live in a hidden file beside their owner,
 * .file.attr for file, so many tests look at the folder's listing or at that file as well as at
 * the node. The helpers open nodes by path and so see what is stored. The last test goes through
 * the kitattr program and compares its effect with what the kit reads.
 */
#include "kit/interface/Rect.h"
#include "kit/storage/AtomicFile.h"
#include "kit/storage/Directory.h"
#include "kit/storage/Entry.h"
#include "kit/storage/File.h"
#include "tests/kit/storage/StorageTest.h"
#include "tests/support/Process.h"

#include <thread>

using Attributes = StorageTest;
using testing::ElementsAre;

namespace {

// Rewinds first, so a node that has been listed before starts again from its first name.
std::vector<std::string> NamesOf(BNode& node)
{
    std::vector<std::string> names;
    char name[B_ATTR_NAME_LENGTH];
    for (node.RewindAttrs(); node.GetNextAttrName(name) == B_OK;)
        names.push_back(name);
    return names;
}

std::optional<std::string> NoteOf(const std::string& path)
{
    return BNode(path.c_str()).ReadAttrString("note");
}

// ASSERT_EQ needs a function without a result, and its failure leaves only this helper, not the
// test that called it. The file itself is emptied.
void PutFileWithNote(const std::string& path, const char* note)
{
    ASSERT_EQ(BNode(PutFile(path, "").c_str()).WriteAttrString("note", note), B_OK);
}

}

TEST_F(Attributes, KeepTheirTypesAndBytes)
{
    // The values hold what a text or a small length field would lose: the zero that ends a string
    // (Zoë has 4 bytes, 5 with it), no bytes at all, and 70000 bytes, more than 16 bits can count.
    // One name has a slash and a line feed, so it could not serve as a file name.
    const std::tuple<const char*, type_code, std::string> cases[] = {
        { "META:name", B_STRING_TYPE, std::string("Zoë\0", 5) },
        { "empty", B_RAW_TYPE, "" },
        { "flag", B_BOOL_TYPE, "\1" },
        { "icon / 1\n", 'MICN', std::string(70'000, '\xFF') },
        { "number", B_INT32_TYPE, std::string("\0\1\0\x80", 4) },
    };
    BNode writer(PutFile(In("file"), "data").c_str());
    for (const auto& [name, type, bytes] : cases)
        ASSERT_EQ(writer.WriteAttr(name, type, 0, bytes.data(), bytes.size()), std::ssize(bytes));

    BNode reader(In("file").c_str());
    for (const auto& [name, type, bytes] : cases) {
        attr_info info;
        ASSERT_EQ(reader.GetAttrInfo(name, &info), B_OK) << name;
        EXPECT_EQ(info.type, type);
        // Filled with question marks, so that bytes the read leaves out are noticed.
        std::string read(info.size, '?');
        EXPECT_EQ(reader.ReadAttr(name, B_ANY_TYPE, 0, read.data(), read.size()), std::ssize(bytes));
        EXPECT_EQ(read, bytes);
    }
    EXPECT_THAT(NamesOf(reader), ElementsAre("META:name", "empty", "flag", "icon / 1\n", "number"));
    EXPECT_EQ(FileContents(In("file")), "data");
}

TEST_F(Attributes, AreReadAndWrittenInPartsAndRemoved)
{
    BNode node(PutFile(In("file"), "").c_str());
    char buffer[8] = {};
    EXPECT_EQ(node.ReadAttr("note", B_STRING_TYPE, 0, buffer, 4), B_ENTRY_NOT_FOUND);

    node.WriteAttrString("note", "a much longer text");
    // The shorter text replaces the longer one completely, while WriteAttr at offset 2 changes
    // just two bytes: abcdef becomes abXYef.
    node.WriteAttrString("note", "abcdef");
    node.WriteAttr("note", B_STRING_TYPE, 2, "XY", 2);
    EXPECT_EQ(node.ReadAttrString("note"), "abXYef");
    EXPECT_EQ(node.ReadAttr("note", B_STRING_TYPE, 1, buffer, 3), 3);
    EXPECT_STREQ(buffer, "bXY");
    // Six characters and the stored zero make 7, fewer than the 8 asked for.
    EXPECT_EQ(node.ReadAttr("note", B_STRING_TYPE, 0, buffer, sizeof buffer), 7);
    // A name of this length leaves no room for its ending zero in a buffer of B_ATTR_NAME_LENGTH.
    EXPECT_EQ(node.WriteAttrString(std::string(B_ATTR_NAME_LENGTH, 'n').c_str(), ""), B_BAD_VALUE);

    EXPECT_EQ(node.RemoveAttr("note"), B_OK);
    EXPECT_EQ(node.RemoveAttr("note"), B_ENTRY_NOT_FOUND);
    // With its last attribute gone, the attribute file is gone too.
    EXPECT_THAT(Listing(), ElementsAre("file"));
}

TEST_F(Attributes, FollowARenameAMoveAndARemoval)
{
    PutFileWithNote(In("a"), "mine");
    PutFileWithNote(In("taken"), "theirs");
    BEntry entry(In("a").c_str());

    EXPECT_EQ(entry.Rename("taken"), B_FILE_EXISTS);
    EXPECT_EQ(NoteOf(In("taken")), "theirs");
    // The replaced file's attributes go with it: "theirs" must not mix with "mine". The entry
    // follows its file from here on, so MoveTo and Remove act on the new path.
    ASSERT_EQ(entry.Rename("taken", true), B_OK);
    EXPECT_EQ(NoteOf(In("taken")), "mine");

    BDirectory inner;
    ASSERT_EQ(BDirectory(Folder().c_str()).CreateDirectory("inner", &inner), B_OK);
    ASSERT_EQ(entry.MoveTo(&inner), B_OK);
    EXPECT_EQ(NoteOf(In("inner/taken")), "mine");
    EXPECT_THAT(Listing(), ElementsAre("inner"));

    EXPECT_EQ(entry.Remove(), B_OK);
    EXPECT_TRUE(std::filesystem::is_empty(In("inner")));
}

TEST_F(Attributes, OfAFileDeletedBehindTheKitsBackAreNotInherited)
{
    const std::function<void()> creators[] = {
        [&] { BFile(In("file").c_str(), B_READ_WRITE | B_CREATE_FILE); },
        [&] { kit::WriteFileAtomically(In("file"), ""); },
        [&] { BEntry(PutFile(In("other"), "").c_str()).Rename("file"); },
    };
    for (const auto& create : creators) {
        PutFileWithNote(In("file"), "old");
        // This removes the file alone and leaves .file.attr behind. Whichever way the name comes
        // back, by creating, by an atomic write or by a rename, the leftover has to go.
        std::filesystem::remove(In("file"));
        create();
        EXPECT_THAT(Listing(), ElementsAre("file"));
    }
}

TEST_F(Attributes, ADamagedFileReadsAsNoneIsReportedAndIsKept)
{
    PutFileWithNote(In("file"), "text");
    const std::string sound = FileContents(In(".file.attr"));
    testing::internal::CaptureStderr();
    // Cuts the file at every length from nothing to one byte short. Even the empty file counts as
    // damaged.
    for (size_t length = 0; length < sound.size(); ++length) {
        PutFile(In(".file.attr"), sound.substr(0, length));
        EXPECT_EQ(NoteOf(In("file")), std::nullopt) << length;
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(".file.attr: damaged"));

    PutFileWithNote(In("file"), "new");
    EXPECT_EQ(NoteOf(In("file")), "new");
    // The next write sets the damaged file aside instead of overwriting it. What is kept is the
    // loop's last cut, one byte short.
    EXPECT_EQ(FileContents(In(".file.damaged.attr")), sound.substr(0, sound.size() - 1));
}

TEST_F(Attributes, WritersInSeveralThreadsLoseNothing)
{
    BNode node(PutFile(In("file"), "").c_str());
    {
        // The block ends with the threads joined, as jthread does when destroyed, so the count
        // below sees all 4 * 5 names. They share one node, and a write that undid another's would
        // leave fewer.
        std::vector<std::jthread> writers;
        for (char prefix : { 'a', 'b', 'c', 'd' }) {
            writers.emplace_back([&node, prefix] {
                for (int i = 0; i < 5; ++i)
                    node.WriteAttrString((prefix + std::to_string(i)).c_str(), "value");
            });
        }
    }
    EXPECT_EQ(NamesOf(node).size(), 20u);
}

TEST_F(Attributes, KitattrSetsListsGetsAndRemovesThem)
{
    const std::string tool = ProgramPath("kitattr");
    const std::string file = PutFile(In("Ann"), "");
    OutputOf({ tool, "set", file, "META:name", "Ann O'Neil" });
    OutputOf({ tool, "set", "-t", "rect", file, "frame", "1 2 30.5 40" });
    OutputOf({ tool, "set", "-t", "int32", file, "count", "-7" });
    OutputOf({ tool, "set", "-t", "bool", file, "on", "1" });

    BNode node(file.c_str());
    BRect frame;
    // The tool stores the rectangle as it lies in memory, four floats of 4 bytes, and not as the
    // text it was given.
    EXPECT_EQ(node.ReadAttr("frame", B_RECT_TYPE, 0, &frame, sizeof frame), 16);
    EXPECT_EQ(frame, BRect(1, 2, 30.5, 40));
    EXPECT_EQ(node.ReadAttrString("META:name"), "Ann O'Neil");
    EXPECT_EQ(OutputOf({ tool, "get", file, "count" }), "-7\n");
    EXPECT_EQ(OutputOf({ tool, "get", file, "on" }), "1\n");

    OutputOf({ tool, "rm", file, "on" });
    // No command, an attribute just removed, a missing file, a number with a letter after it and
    // an unknown type.
    const kit::Arguments failing[] = { { tool }, { tool, "get", file, "on" }, { tool, "list", In("missing") },
        { tool, "set", "-t", "int32", file, "count", "7x" }, { tool, "set", "-t", "colour", file, "count", "7" } };
    for (const kit::Arguments& arguments : failing)
        EXPECT_EQ(kit::RunProgram(arguments), B_ERROR) << arguments.back();
    // Sorted by name, as frame was set before count. The string counts 10 characters and its zero.
    EXPECT_EQ(
        OutputOf({ tool, "list", file }), "string     11  META:name\nint32       4  count\nrect       16  frame\n");
}
