/*
 * Checks the image codecs against ImageMagick in both directions, then by round trips, with
 * damaged input and through the translator roster. Pictures are compared as strings of RGBA bytes,
 * exactly where the format is lossless and within a tolerance where it is not.
 */
#include "kit/interface/Bitmap.h"
#include "kit/storage/File.h"
#include "kit/translation/BitmapStream.h"
#include "kit/translation/ImageCodec.h"
#include "kit/translation/TranslationUtils.h"
#include "kit/translation/TranslatorRoster.h"
#include "tests/support/Process.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

namespace {

constexpr int32 kWidth = 61;
constexpr int32 kHeight = 37;

// Smooth, without symmetry, and with far more than 256 colours.
kit::RasterImage Gradient()
{
    kit::RasterImage image = *kit::RasterImage::Create(kWidth, kHeight);
    for (int32 y = 0; y < kHeight; ++y) {
        // The greatest values are 60 * 4 = 240 and 36 * 6 = 216, so neither wraps, and all 61 * 37
        // = 2257 pixels differ.
        for (int32 x = 0; x < kWidth; ++x)
            image.Row(y)[x] = { static_cast<uint8>(x * 4), static_cast<uint8>(y * 6), 90 };
    }
    return image;
}

// Views the pixels as raw memory, which needs four bytes a pixel in the order red, green, blue,
// alpha to match ImageMagick's rgba output.
std::string RgbaBytes(const kit::RasterImage& image)
{
    return { reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size() * 4 };
}

// Turns the picture upright as its stored orientation says and reduces deep channels to 8 bits, so
// the bytes line up with those of RgbaBytes.
std::string RgbaByImageMagick(const std::string& path)
{
    return OutputOf({ "convert", path, "-auto-orient", "-depth", "8", "rgba:-" });
}

int GreatestDifference(const std::string& first, const std::string& second)
{
    EXPECT_EQ(first.size(), second.size());
    int greatest = 0;
    // The casts come before the subtraction because char may be signed: bytes 127 and 128 would
    // otherwise differ by 255 and not by 1.
    for (size_t i = 0; i < std::min(first.size(), second.size()); ++i)
        greatest = std::max(greatest, std::abs(static_cast<uint8>(first[i]) - static_cast<uint8>(second[i])));
    return greatest;
}

// The name doubles as file extension and as what identify must report; tolerance is the greatest
// difference allowed in one channel of a pixel.
struct Format {
    uint32 code;
    const char* name;
    int tolerance;
};

constexpr Format kFormats[] = { { B_PNG_FORMAT, "PNG", 0 }, { B_JPEG_FORMAT, "JPEG", 10 }, { B_GIF_FORMAT, "GIF", 12 },
    { B_TGA_FORMAT, "TGA", 0 } };

}

TEST(Translation, ImageMagickReadsWhatIsWritten)
{
    const auto bitmap = kit::BitmapOfImage(Gradient());
    for (const auto& [code, name, tolerance] : kFormats) {
        const std::string path = SandboxPath(std::string("written.") + name);
        ASSERT_EQ(BTranslationUtils::WriteBitmap(*bitmap, path.c_str(), code), B_OK);
        EXPECT_EQ(OutputOf({ "identify", "-format", "%m %wx%h", path }), std::string(name) + " 61x37");
        EXPECT_LE(GreatestDifference(RgbaByImageMagick(path), RgbaBytes(Gradient())), tolerance) << name;
    }
}

TEST(Translation, ReadsWhatImageMagickWrites)
{
    const std::string source = PutFile(SandboxPath("source.png"), *kit::EncodeImage(Gradient(), B_PNG_FORMAT));
    const std::pair<const char*, kit::Arguments> variants[] = {
        { "palette.png", { "-colors", "16" } },
        { "deep.png", { "-define", "png:bit-depth=16", "-interlace", "PNG", "-strip" } },
        { "one-bit.png", { "-alpha", "off", "-monochrome" } },
        { "progressive.jpg", { "-interlace", "JPEG" } },
        { "grey.jpg", { "-colorspace", "Gray" } },
        { "interlaced.gif", { "-interlace", "GIF" } },
        { "bottom-up.tga", { "-alpha", "off", "-orient", "BottomLeft" } },
        { "packed.tga", { "-posterize", "3", "-compress", "RLE", "-orient", "TopLeft" } },
        { "mapped.tga", { "-alpha", "off", "-colors", "16", "-type", "Palette", "-orient", "TopLeft" } },
        { "grey.tga", { "-alpha", "off", "-colorspace", "Gray", "-orient", "TopLeft" } },
    };
    // Taken by value, as the table is const and the arguments are extended here into a full
    // command.
    for (auto [name, arguments] : variants) {
        arguments.insert(arguments.begin(), { "convert", source });
        arguments.push_back(SandboxPath(name));
        OutputOf(arguments);

        const auto bitmap = BTranslationUtils::GetBitmap(SandboxPath(name).c_str());
        ASSERT_TRUE(bitmap) << name;
        EXPECT_LE(GreatestDifference(RgbaBytes(kit::ImageOfBitmap(*bitmap)), RgbaByImageMagick(SandboxPath(name))), 1)
            << name;
    }
}

TEST(Translation, FewColoursAndTransparencySurviveTheLosslessFormats)
{
    kit::RasterImage image = *kit::RasterImage::Create(16, 16);
    // 255 different colours and one transparent pixel make 256, as many as a GIF palette holds, so
    // nothing has to be merged.
    for (int i = 0; i < 255; ++i)
        image.pixels[i] = { static_cast<uint8>(i), static_cast<uint8>(i % 2), 7 };
    image.pixels[255] = { 255, 255, 255, 0 };
    for (uint32 format : { B_PNG_FORMAT, B_GIF_FORMAT, B_TGA_FORMAT })
        EXPECT_EQ(RgbaBytes(kit::DecodeImage(*kit::EncodeImage(image, format)).value()), RgbaBytes(image)) << format;
}

TEST(Translation, TruncatedAndForgedFilesAreRefused)
{
    for (const Format& format : kFormats) {
        const std::string whole = *kit::EncodeImage(Gradient(), format.code);
        for (size_t length : { size_t { 0 }, size_t { 5 }, size_t { 20 }, whole.size() / 2, whole.size() * 7 / 8 })
            EXPECT_FALSE(kit::DecodeImage(whole.substr(0, length))) << format.name << " cut at " << length;
    }
    std::string huge = *kit::EncodeImage(Gradient(), B_GIF_FORMAT);
    // The comma opens a GIF image block, followed by two bytes each for left, top, width and
    // height. Skipping 5 bytes reaches width and height, which become 65535 each. The explicit
    // length 5 keeps the zero bytes in the search string.
    huge.replace(huge.find(std::string(",\0\0\0\0", 5)) + 5, 4, "\xFF\xFF\xFF\xFF");
    EXPECT_FALSE(kit::DecodeImage(huge));
    EXPECT_FALSE(kit::DecodeImage("This is a letter, not a picture, however long it goes on."));
}

TEST(Translation, TheRosterTranslatesBetweenBitmapStreamsAndFiles)
{
    const BTranslatorRoster* roster = BTranslatorRoster::Default();
    BFile file(PutFile(SandboxPath("picture"), std::string(50'000, 'x')).c_str(), B_READ_WRITE);
    BBitmapStream incoming;
    BBitmap* detached = nullptr;
    EXPECT_EQ(roster->Translate(&file, &incoming, B_TRANSLATOR_BITMAP), B_BAD_DATA);
    EXPECT_NE(incoming.DetachBitmap(&detached), B_OK);

    BBitmapStream outgoing(kit::BitmapOfImage(Gradient()).release());
    EXPECT_EQ(roster->Translate(&outgoing, &file, 'TIFF'), B_BAD_VALUE);
    ASSERT_EQ(roster->Translate(&outgoing, &file, B_PNG_FORMAT), B_OK);
    // The pixels take only 61 * 37 * 4 = 9028 bytes even uncompressed, so a rest of the old 50,000
    // would show here.
    EXPECT_EQ(FileContents(file.Path()), kit::EncodeImage(Gradient(), B_PNG_FORMAT));

    // Nothing rewinds the file after the write, so Translate has to read from its start by itself.
    ASSERT_EQ(roster->Translate(&file, &incoming, B_TRANSLATOR_BITMAP), B_OK);
    ASSERT_EQ(incoming.DetachBitmap(&detached), B_OK);
    // DetachBitmap hands the bitmap to the caller; the temporary pointer frees it after the
    // comparison.
    EXPECT_EQ(RgbaBytes(kit::ImageOfBitmap(*std::unique_ptr<BBitmap>(detached))), RgbaBytes(Gradient()));
}
