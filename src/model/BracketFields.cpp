/*
 * Stores texts in bracketed fields or at the end of a line, and reads them back unchanged. The
 * escape functions replace just the characters that would end a field or line, and any '&' that
 * would otherwise read as the start of a known reference. BracketFields cuts out each stored field
 * first and unescapes it afterwards, so an escaped ']' cannot end the field early.
 */
#include "model/BracketFields.h"

#include "base/Text.h"

#include <algorithm>
#include <array>

namespace {

struct Reference {
    char character;
    std::string_view stored;
};

// Only these references are known, so a file from before there was any escaping reads as it stands.
constexpr std::array<Reference, 5> kReferences { {
    { '\n', "&#10;" },
    { '\r', "&#13;" },
    { '&', "&#38;" },
    { '-', "&#45;" },
    { ']', "&#93;" },
} };

const Reference* ReferenceAtStartOf(std::string_view text)
{
    if (!text.starts_with("&#"))
        return nullptr;
    const auto found = std::ranges::find_if(
        kReferences, [&](const Reference& reference) { return text.starts_with(reference.stored); });
    return found != kReferences.end() ? &*found : nullptr;
}

std::string Escape(std::string_view text, std::string_view specials)
{
    std::string stored;
    for (size_t i = 0; i < text.size(); ++i) {
        // Text that already reads "&#93;" is stored as "&#38;#93;" and so comes back as typed.
        // Each character in `specials` must stand in kReferences, because the result of the search
        // is used without a check.
        if (specials.find(text[i]) != std::string_view::npos || ReferenceAtStartOf(text.substr(i)))
            stored += std::ranges::find(kReferences, text[i], &Reference::character)->stored;
        else
            stored += text[i];
    }
    return stored;
}

} // namespace

std::string EscapeField(std::string_view text)
{
    return Escape(text, "]\n\r");
}

std::string EscapeLine(std::string_view text)
{
    return Escape(text, "\n\r");
}

std::string UnescapeText(std::string_view stored)
{
    if (stored.find('&') == std::string_view::npos)
        return std::string(stored);

    std::string text;
    while (!stored.empty()) {
        // What a reference yields is not scanned again: "&#38;#93;" becomes "&#93;", not "]".
        const Reference* reference = ReferenceAtStartOf(stored);
        text += reference ? reference->character : stored.front();
        stored.remove_prefix(reference ? reference->stored.size() : 1);
    }
    return text;
}

std::string EscapeMemo(std::string_view text)
{
    // A typed "-n" must be guarded before line breaks turn into "-n". The text "a-n", a line break
    // and "b" are stored as "a&#45;n-nb".
    const std::string guarded = ReplaceAll(ReplaceAll(EscapeLine(text), "-n", "&#45;n"), "-t", "&#45;t");
    return ReplaceAll(ReplaceAll(guarded, "&#10;", "-n"), "\t", "-t");
}

std::string UnescapeMemo(std::string_view stored)
{
    // The codes go first; unescaping first would turn a guarded "&#45;n" into a line break.
    return UnescapeText(ReplaceAll(ReplaceAll(stored, "-n", "\n"), "-t", "\t"));
}

void AppendField(std::string& out, std::string_view text)
{
    out += '[';
    out += EscapeField(text);
    out += ']';
}

void AppendField(std::string& out, int32_t number)
{
    out += '[';
    out += std::to_string(number);
    out += ']';
}

std::optional<std::string> BracketFields::Next()
{
    const size_t open = fRest.find('[');
    if (open == std::string_view::npos)
        return std::nullopt;

    const size_t close = fRest.find(']', open);
    if (close == std::string_view::npos) {
        // The flag tells a damaged line from one that simply ended. With the rest emptied, later
        // calls find nothing.
        fCutOff = true;
        fRest = {};
        return std::nullopt;
    }
    const std::string_view stored = fRest.substr(open + 1, close - open - 1);
    fRest.remove_prefix(close + 1);
    return UnescapeText(stored);
}

std::optional<int32_t> BracketFields::NextInt()
{
    const auto text = Next();
    return text ? std::optional(LeadingInt(*text)) : std::nullopt;
}
