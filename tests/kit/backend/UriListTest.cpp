/*
 * Feeds one mixed list to the parser; other hosts, other schemes, encoded zero bytes and
 * incomplete paths must yield nothing.
 */
#include "kit/backend/UriList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(UriList, NamesOnlyFilesOnThisMachine)
{
    EXPECT_THAT(
        kit::LocalPathsOfUriList("# comment\r\nfile:///a%20%C3%A4\r\nfile://localhost/b\nfile:/100%\n"
                                 "file://elsewhere.invalid/c\nhttps://example.org/d\nfile:///e%00f\nfile:g\nfile://"),
        testing::ElementsAre("/a ä", "/b", "/100%"));
}
