#pragma once

#include <string>

struct FT_FaceRec_;

namespace kit {

// A font that is installed, found with fontconfig and opened with FreeType. They are opened once and
// stay. Nothing here is safe for threads: ScaledFont guards it.
struct FontFile {
    struct Style {
        bool fixed;
        bool bold;
        bool italic;

        auto operator<=>(const Style&) const = default;
    };

    // DejaVu if it is there, else the nearest font; null on a machine without fonts.
    static const FontFile* For(Style style);
    // The nearest font that has the character, or null.
    static const FontFile* Covering(char32_t character, Style style);

    std::string path;
    int index;
    FT_FaceRec_* face;
};

}
