#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// 0xRRGGBB
using Color = uint32_t;

// The family's colours. Shapes derive their highlight and their outline from these.
inline constexpr Color kPaper = 0xF4F4F0;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kSteel = 0xA9B2BD;
inline constexpr Color kSlate = 0x5B6675;
inline constexpr Color kInk = 0x2B3340;
inline constexpr Color kBlue = 0x3D8BE0;
inline constexpr Color kGreen = 0x55B748;
inline constexpr Color kYellow = 0xFFCC33;
inline constexpr Color kOrange = 0xF2902E;
inline constexpr Color kRed = 0xE0483C;
inline constexpr Color kWood = 0xC08A4E;
inline constexpr Color kSkin = 0xF8CC9C;

// Outlines, written as SVG path data with the absolute commands M, L, H, V, C and Z.
using Path = std::string;
Path Box(double left, double top, double right, double bottom, double radius = 0);
Path Ellipse(double x, double y, double radiusX, double radiusY);
Path Circle(double x, double y, double radius);
Path Star(double x, double y, double radius, int points = 5, double innerShare = 0.42);

// A transparent picture to paint one icon on. Pixel centres lie at half coordinates, so an outline
// along x = 2.5 is crisp.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The family's look: lit from above, with a one-pixel outline in a dark shade of the colour.
    void Shape(const Path& path, Color color);
    void Fill(const Path& path, Color color);
    void Stroke(const Path& path, Color color, double width = 1);
    // Fills the whole canvas with grey that runs through the given shades from top to bottom.
    void Shade(std::initializer_list<Color> shades);
    // Pictures too small for curves: one letter per pixel, see kPixelColors.
    void Pixels(std::initializer_list<std::string_view> rows);

    // Paints a motif moved and scaled; outlines stay one pixel wide.
    void Place(double x, double y, double scale, const std::function<void(Canvas&)>& paint);
    void Clip(const Path& path);

    bool Save(const std::filesystem::path& file) const;

private:
    void Trace(const Path& path);

    cairo_surface_t* fSurface;
    cairo_t* fCairo;
};

// One picture of the set: the name of its file without ".png", its size and how it is painted.
struct Artwork {
    const char* name;
    int width;
    int height;
    std::function<void(Canvas&)> paint;
};
