#include "kit/backend/PixelBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The blue byte of each pixel, row by row; "." for a white one.
std::string Blues(const kit::PixelBuffer& buffer)
{
    const kit::PixelView view = buffer.View();
    std::string blues;
    for (int y = 0; y < view.rows; ++y) {
        blues += y > 0 ? "|" : "";
        for (int x = 0; x < view.columns; ++x)
            blues += view.At(x, y)[0] == 0xff ? '.' : char('0' + view.At(x, y)[0]);
    }
    return blues;
}

}

TEST(PixelBuffer, TakesOnlyWhatBothHaveOfAnArea)
{
    // Three by two pixels of padded rows, whose blue bytes count from 1.
    std::vector<uint8> padded(2 * 16, 0);
    for (int i = 0; i < 6; ++i)
        padded[i / 3 * 16 + i % 3 * 4] = i + 1;
    const kit::PixelView source { padded.data(), 3, 2, 16 };

    const std::pair<kit::PixelRect, const char*> cases[] = {
        { { 0, 0, 2, 1 }, "123.|456.|...." },
        { { 1, 1, 9, 9 }, "....|.56.|...." },
        { { -5, -5, 0, 0 }, "1...|....|...." },
        { { 2, 0, 1, 1 }, "....|....|...." },
    };
    for (const auto& [area, expected] : cases) {
        kit::PixelBuffer target(4, 3);
        target.CopyFrom(source, area);
        EXPECT_EQ(Blues(target), expected) << area.left << "," << area.top;
    }
    EXPECT_TRUE(kit::PixelBuffer().IsEmpty());
}
