/*
 * Sends trace pieces from four threads into a sink, then checks that an empty sink hands standard
 * output back.
 */
#include "kit/support/Trace.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

TEST(Trace, ASinkTakesEveryPieceFromEveryThreadAndStandardOutputComesBack)
{
    std::string taken;
    // The lambda appends without a lock, so the test needs Trace to call the sink one piece at a
    // time.
    kit::SetTraceSink([&](std::string_view text) { taken += text; });
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([] {
            for (int line = 0; line < 100; ++line)
                kit::Trace("%s %d\n", "line", line);
        });
    for (std::thread& thread : threads)
        thread.join();
    kit::Trace("a piece without its end, ");
    kit::SetTraceSink({});

    // 4 * (7 * 10 + 8 * 90) + 25 = 3185 characters.
    EXPECT_EQ(taken.size(),
        4 * (std::string("line 0\n").size() * 10 + std::string("line 10\n").size() * 90)
            + std::string("a piece without its end, ").size());
    EXPECT_TRUE(taken.ends_with("a piece without its end, "));

    testing::internal::CaptureStdout();
    kit::Trace("%s=%d\n", "back", 7);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "back=7\n");
    EXPECT_TRUE(taken.ends_with("end, ")) << "nothing reaches the old sink";
}
