/*
 * Reduces an image to at most 256 colours by repeatedly cutting groups of colours in two. Quantize
 * counts the opaque colours, SplitIntoBoxes divides that histogram in place, and each resulting
 * Box gives one palette entry, its mean. The boxes are spans into the histogram, which therefore
 * has to outlive them and must not grow meanwhile. Finally each opaque pixel is looked up by its
 * packed colour.
 */
#include "kit/codecs/Quantizer.h"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_map>

namespace kit {

namespace {

using Pixel = RasterImage::Pixel;

constexpr size_t kPaletteSize = 256;
constexpr int kChannels = 3;

struct ColorCount {
    uint32 color; // 0xRRGGBB
    int64 count;

    // Channels count from the low byte: 0 is blue, 1 green, 2 red.
    int Channel(int channel) const { return (color >> (8 * channel)) & 0xFF; }
};

// A group of colours that will share one palette entry.
struct Box {
    explicit Box(std::span<ColorCount> members);

    std::span<ColorCount> colors;
    std::array<double, kChannels> mean {};
    int widestChannel = 0;
    double error = 0; // the squared distances from the mean along the widest channel
};

// Needs at least one member, as the mean divides by the pixel count. For reds 10 (three pixels)
// and 20 (one pixel) the mean is 12.5 and the error 3 * 6.25 + 56.25 = 75.
Box::Box(std::span<ColorCount> members)
    : colors(members)
{
    for (int channel = 0; channel < kChannels; ++channel) {
        int64 sum = 0;
        int64 count = 0;
        for (const ColorCount& entry : colors) {
            sum += entry.Channel(channel) * entry.count;
            count += entry.count;
        }
        mean[channel] = static_cast<double>(sum) / static_cast<double>(count);

        double squares = 0;
        for (const ColorCount& entry : colors) {
            const double distance = entry.Channel(channel) - mean[channel];
            squares += distance * distance * static_cast<double>(entry.count);
        }
        if (squares > error) {
            error = squares;
            widestChannel = channel;
        }
    }
}

bool IsTransparent(Pixel pixel)
{
    return pixel.alpha < 128;
}

uint32 Pack(Pixel pixel)
{
    return pixel.red << 16 | pixel.green << 8 | pixel.blue;
}

Pixel MeanColor(const Box& box)
{
    const auto rounded = [&](int channel) { return static_cast<uint8>(box.mean[channel] + 0.5); };
    return { rounded(2), rounded(1), rounded(0) };
}

std::vector<ColorCount> Histogram(const RasterImage& image)
{
    std::unordered_map<uint32, int64> counts;
    for (Pixel pixel : image.pixels) {
        if (!IsTransparent(pixel))
            ++counts[Pack(pixel)];
    }
    std::vector<ColorCount> histogram;
    for (const auto& [color, count] : counts)
        histogram.push_back({ color, count });
    return histogram;
}

// Splitting the box with the greatest error first gives the large plain areas of a drawing entries of
// their own, and leaves the approximation to the rare shades at the edges of letters.
std::vector<Box> SplitIntoBoxes(std::span<ColorCount> histogram, size_t limit)
{
    std::vector<Box> boxes;
    if (!histogram.empty())
        boxes.emplace_back(histogram);
    while (!boxes.empty() && boxes.size() < limit) {
        Box& worst = *std::ranges::max_element(boxes, {}, &Box::error);
        // The histogram's colours are distinct, so an error of 0 here means that every box holds a
        // single colour and the palette is exact.
        if (worst.error == 0)
            break;
        const std::span<ColorCount> colors = worst.colors;
        // With an error above 0 the mean lies between the smallest and the largest value, so
        // neither part is empty.
        const auto upper = std::partition(colors.begin(), colors.end(), [&](const ColorCount& entry) {
            return entry.Channel(worst.widestChannel) <= worst.mean[worst.widestChannel];
        });
        // worst refers into boxes, and emplace_back may move them, so it is replaced first.
        worst = Box({ colors.begin(), upper });
        boxes.emplace_back(std::span(upper, colors.end()));
    }
    return boxes;
}

}

IndexedImage Quantize(const RasterImage& image)
{
    IndexedImage result;
    if (std::ranges::any_of(image.pixels, IsTransparent)) {
        result.transparentIndex = 0;
        result.palette.push_back({ 255, 255, 255, 0 });
    }

    std::vector<ColorCount> histogram = Histogram(image);
    std::unordered_map<uint32, uint8> indexOfColor;
    // A transparent entry leaves room for 255 boxes, which keeps every index within uint8.
    for (const Box& box : SplitIntoBoxes(histogram, kPaletteSize - result.palette.size())) {
        for (const ColorCount& entry : box.colors)
            indexOfColor[entry.color] = static_cast<uint8>(result.palette.size());
        result.palette.push_back(MeanColor(box));
    }

    result.indices.reserve(image.pixels.size());
    // transparentIndex is set whenever a transparent pixel exists, and the histogram held every
    // opaque colour, so both lookups succeed.
    for (Pixel pixel : image.pixels)
        result.indices.push_back(IsTransparent(pixel) ? *result.transparentIndex : indexOfColor[Pack(pixel)]);
    return result;
}

}
