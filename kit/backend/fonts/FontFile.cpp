/*
 * Finds installed fonts with fontconfig, opens them with FreeType and keeps them for the life of
 * the process. For() remembers its answer for each style, while Covering() searches anew with a
 * character added to the pattern. Both go through Match() and Open(), so a path and index share
 * one face. Pointers to entries stay good, since a std::map does not move them and none is
 * removed.
 */
#include "kit/backend/fonts/FontFile.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <map>
#include <memory>

namespace kit {

namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

struct Library {
    Library() { FT_Init_FreeType(&freeType); }

    FT_Library freeType = nullptr;
    std::map<std::pair<std::string, int>, FontFile> files;
    std::map<FontFile::Style, const FontFile*> byStyle;
};

// Never destroyed: windows may still draw while the process ends.
Library& TheLibrary()
{
    static Library* const library = new Library;
    return *library;
}

const FontFile* Open(const std::string& path, int index)
{
    // A file that failed to open stays in the map with a null face, so it is not tried again.
    const auto [entry, isNew] = TheLibrary().files.try_emplace({ path, index }, FontFile { path, index, nullptr });
    FontFile& file = entry->second;
    if (isNew && FT_New_Face(TheLibrary().freeType, path.c_str(), index, &file.face) != 0)
        file.face = nullptr;
    // Bitmap fonts are refused, as ScaledFont turns outlines and reads unscaled metrics.
    return file.face != nullptr && FT_IS_SCALABLE(file.face) ? &file : nullptr;
}

Pattern Describe(FontFile::Style style)
{
    const char* family = style.fixed ? "DejaVu Sans Mono" : "DejaVu Sans";
    Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, style.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, style.italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    return wanted;
}

// The user's substitution rules are left out on purpose: layouts are measured for these fonts.
const FontFile* Match(const Pattern& wanted)
{
    // FcFontMatch() expects the pattern to have these defaults filled in.
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    int index = 0;
    // The path belongs to the found pattern; Open() gets a std::string copy before that is
    // destroyed.
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch)
        return nullptr;
    // Picks the face within a collection file, and stays 0 if the pattern names none.
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    return Open(reinterpret_cast<const char*>(path), index);
}

}

const FontFile* FontFile::For(Style style)
{
    const auto [entry, isNew] = TheLibrary().byStyle.try_emplace(style);
    // A failed match is kept as null too, and is not repeated.
    if (isNew)
        entry->second = Match(Describe(style));
    return entry->second;
}

const FontFile* FontFile::Covering(char32_t character, Style style)
{
    const Pattern wanted = Describe(style);
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, character);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters);
    // The pattern holds its own reference to the set.
    FcCharSetDestroy(characters);

    const FontFile* file = Match(wanted);
    // fontconfig answers with the nearest font even if it lacks the character, so the face itself
    // is asked.
    return file != nullptr && FT_Get_Char_Index(file->face, character) != 0 ? file : nullptr;
}

// fontconfig keeps parts of its configuration behind offsets instead of pointers, which LeakSanitizer cannot follow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

}
