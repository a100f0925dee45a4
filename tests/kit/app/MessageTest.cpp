/*
 * Tests the message container and the clipboard that holds one. EveryKind() builds the common
 * sample, and the tests flatten it, damage its bytes, copy it or look in it for things that are
 * not there. The failure tests hold to one rule: a call that fails returns an error and leaves the
 * caller's value or the message as it was.
 */
#include "kit/app/Message.h"
#include "kit/app/Clipboard.h"

#include <gtest/gtest.h>

namespace {

BMessage EveryKind()
{
    BMessage inner('innr');
    inner.AddString("text", "nested");
    const entry_ref ref("/some folder/a'b;c");

    BMessage message('test');
    message.AddBool("bool", true);
    message.AddInt8("int8", -8);
    message.AddInt16("int16", -16);
    message.AddInt32("int32", 1);
    // A second value under the same name makes indices 0 and 1 valid and 2 the first bad one.
    message.AddInt32("int32", 2);
    message.AddInt64("int64", int64 { 1 } << 40);
    message.AddFloat("float", 0.5f);
    message.AddDouble("double", 0.1);
    message.AddPoint("point", BPoint(1, 2));
    message.AddRect("rect", BRect(1, 2, 3, 4));
    message.AddPointer("pointer", be_clipboard);
    message.AddString("string", "Müller");
    message.AddRef("ref", &ref);
    message.AddMessage("message", &inner);
    // The zero in the middle shows whether the given length is kept rather than found by a search
    // for the end.
    message.AddData("raw", B_RAW_TYPE, "a\0b", 3);
    return message;
}

TEST(Message, EveryKindOfFieldSurvivesFlattening)
{
    BMessage message;
    ASSERT_EQ(message.Unflatten(EveryKind().Flatten()), B_OK);

    EXPECT_EQ(message.what, uint32('test'));
    // Fifteen values were added, but two share the name int32.
    EXPECT_EQ(message.CountNames(), 14);
    EXPECT_TRUE(message.GetBool("bool"));
    EXPECT_EQ(message.GetInt8("int8"), -8);
    EXPECT_EQ(message.GetInt16("int16"), -16);
    EXPECT_EQ(message.GetInt64("int64"), int64 { 1 } << 40);
    EXPECT_EQ(message.GetFloat("float"), 0.5f);
    EXPECT_EQ(message.GetDouble("double"), 0.1);
    EXPECT_EQ(message.GetPoint("point"), BPoint(1, 2));
    EXPECT_EQ(message.GetRect("rect"), BRect(1, 2, 3, 4));
    EXPECT_EQ(message.GetPointer("pointer"), be_clipboard);
    EXPECT_STREQ(message.GetString("string"), "Müller");

    int32 second = 0;
    message.FindInt32("int32", 1, &second);
    EXPECT_EQ(second, 2);
    entry_ref ref;
    message.FindRef("ref", &ref);
    EXPECT_EQ(ref.directory, "/some folder");
    EXPECT_EQ(ref.name, "a'b;c");
    BMessage inner;
    message.FindMessage("message", &inner);
    EXPECT_STREQ(inner.GetString("text"), "nested");
    const void* data;
    ssize_t size;
    ASSERT_EQ(message.FindData("raw", B_RAW_TYPE, &data, &size), B_OK);
    EXPECT_EQ(std::string(static_cast<const char*>(data), size), std::string("a\0b", 3));
}

TEST(Message, AFailedFindSaysWhyAndKeepsTheCallersValue)
{
    BMessage message = EveryKind();
    // The type is right but two bytes cannot hold an int32, which must give a different error from
    // a wrong type.
    message.AddData("short", B_INT32_TYPE, "ab", 2);

    int32 value = 7;
    EXPECT_EQ(message.FindInt32("missing", &value), B_NAME_NOT_FOUND);
    EXPECT_EQ(message.FindInt32("string", &value), B_BAD_TYPE);
    EXPECT_EQ(message.FindInt32("int32", 2, &value), B_BAD_INDEX);
    EXPECT_EQ(message.FindInt32("int32", -1, &value), B_BAD_INDEX);
    EXPECT_EQ(message.FindInt32("short", &value), B_BAD_DATA);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(message.AddString("int32", "other type"), B_BAD_TYPE);
    EXPECT_EQ(message.ReplaceInt32("missing", 1), B_NAME_NOT_FOUND);
}

TEST(Message, ChangingACopyLeavesTheFirstAlone)
{
    const BMessage first = EveryKind();
    BMessage copy = first;
    copy.ReplaceInt32("int32", 5);
    copy.RemoveName("bool");
    // The added text comes from the message itself, so AddString() must not lose it while the
    // field grows.
    copy.AddString("string", copy.GetString("string"));

    type_code type;
    int32 count;
    EXPECT_EQ(copy.GetInt32("int32"), 5);
    EXPECT_FALSE(copy.HasBool("bool"));
    copy.GetInfo("string", &type, &count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(first.Flatten(), EveryKind().Flatten());
}

TEST(Message, DamagedBytesAreRefusedAndChangeNothing)
{
    const std::string bytes = EveryKind().Flatten();
    // One input has a byte too many, the others keep the length but have wrong bytes at 0, at 8 to
    // 11 or at 12 to 15; the loop then adds each shorter prefix, down to nothing.
    std::vector<std::string> damaged
        = { bytes + "x", "x" + bytes.substr(1), bytes.substr(0, 8) + "\xff\xff\xff\xff" + bytes.substr(12),
              bytes.substr(0, 12) + "\xff\xff\xff\xff" + bytes.substr(16) };
    for (size_t size = 0; size < bytes.size(); ++size)
        damaged.push_back(bytes.substr(0, size));

    BMessage message('kept');
    for (const std::string& input : damaged)
        EXPECT_EQ(message.Unflatten(input), B_BAD_DATA) << input.size() << " bytes";
    EXPECT_EQ(message.what, uint32('kept'));
    EXPECT_TRUE(message.IsEmpty());
}

TEST(Clipboard, KeepsOnlyWhatWasCommitted)
{
    BClipboard clipboard;
    // Without the lock there is no data to change.
    EXPECT_EQ(clipboard.Data(), nullptr);

    clipboard.Lock();
    clipboard.Data()->AddString("text", "kept");
    clipboard.Commit();
    clipboard.Clear();
    EXPECT_TRUE(clipboard.Data()->IsEmpty());
    // Goes back to the committed text, which the next line then changes without a commit, so that
    // change must be gone at the next lock.
    clipboard.Revert();
    clipboard.Data()->ReplaceString("text", "lost");
    clipboard.Unlock();

    clipboard.Lock();
    EXPECT_STREQ(clipboard.Data()->GetString("text"), "kept");
    clipboard.Unlock();
}

}
