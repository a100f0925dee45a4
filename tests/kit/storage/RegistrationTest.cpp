/*
 * Registers a program whose path is full of awkward characters and checks the desktop entry
 * written for it.
 */
#include "kit/storage/Registration.h"
#include "tests/support/Process.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(Registration, AnOddProgramPathMakesAValidDesktopEntry)
{
    ASSERT_EQ(kit::RegisterApplication("Odd", "/opt/it's \"100%\"; $x/odd", { "text/x-odd" }), B_OK);
    const std::string entry = HomePath(".local/share/applications/Odd.desktop");
    // Quote and dollar take a backslash, doubled as string values need; % becomes %%.
    EXPECT_THAT(FileContents(entry), testing::HasSubstr(R"(Exec="/opt/it's \\"100%%\\"; \\$x/odd" %f)"));
    EXPECT_EQ(OutputOf({ "desktop-file-validate", entry }), "");
}
