/*
 * Keeps two independent tables: the codes offered for choice, whose order is the order shown, and
 * the names by which a code found inside a longer text is displayed. A code missing from the
 * second table is shown as it stands, so a new region needs an entry in both.
 */
#include "base/RegionNames.h"

#include <utility>

namespace {

constexpr const char* p_lang[] = { "arAR", "atAT", "bgBG", "beBY", "frBE", "deDE", "enUK", "enUS", "esES", "etEE",
    "fiFI", "frFR", "elGR", "hrHR", "huHU", "itIT", "jaJP", "koKO", "nlNL", "noNO", "plPL", "ptPT", "ruRU", "svSE",
    "trTR", "zhCN", "JuEd", "IsLa" };

constexpr std::pair<std::string_view, const char*> kNames[] = {
    { "atAT", "Austria" },
    { "arAR", "Argentina" },
    { "bgBG", "Bulgaria" },
    { "beBY", "Belarus" },
    { "deDE", "Deutsch" },
    { "elGR", "Greece" },
    { "enUK", "English (UK)" },
    { "enUS", "English (US)" },
    { "esES", "Español" },
    { "etEE", "Estonia" },
    { "fiFI", "Finnish" },
    { "frFR", "Français" },
    { "frBE", "Belgium" },
    { "hrHR", "Kroatia" },
    { "huHU", "Magyar" },
    { "itIT", "Italian" },
    { "koKO", "Koreanish" },
    { "nlNL", "Nederlands" },
    { "nlBE", "Belgium" },
    { "noNO", "Norsk" },
    { "plPL", "Polish" },
    { "ptPT", "Português" },
    { "ruRU", "Russian" },
    { "svSE", "Svenska" },
    { "trTR", "Tuerkçe" },
    { "jaJP", " 日本語 Japan" },
    { "zhCN", " 中文 Chinise" },
    { "JuEd", "Juedish" },
    { "IsLa", "Islamish" },
};

}

std::span<const char* const> OfferedRegions()
{
    return p_lang;
}

std::string GetNameForCC(std::string_view code)
{
    // The order of the table decides, not the place in the text: "frFR deDE" gives "Deutsch",
    // because deDE stands earlier here. The comparison is case-sensitive.
    for (const auto& [known, name] : kNames) {
        if (code.find(known) != std::string_view::npos)
            return name;
    }
    return std::string(code);
}
