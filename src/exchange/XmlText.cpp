/*
 * Cuts an exchange text into ever smaller views by searching for tags, without building a tree.
 * Each XmlText taken from another points into the same characters and shares the same note of the
 * first missing closing tag, so one string tells whether anything was unclosed. Characters are
 * copied only in Text, which also resolves the references; until then a view holds the raw text.
 */
#include "exchange/XmlText.h"

#include "kit/support/SupportDefs.h"

#include <charconv>

namespace {

constexpr size_t kNone = std::string_view::npos;
// The sizeof counts the terminating zero too, which makes 13 for these 12 characters. The limit
// keeps a lone '&' from searching the whole rest of the text for a ';'.
constexpr size_t kLongestReference = sizeof "&#x0010FFFF;";

// The first byte carries the length mark and the highest bits, each further byte six bits more:
// 0xFC becomes 0xC3 0xBC, and 0x20AC becomes 0xE2 0x82 0xAC.
std::string Utf8(uint32 code)
{
    const auto tail = [&](int shift) { return static_cast<char>(0x80 | (code >> shift & 0x3F)); };
    if (code < 0x80)
        return { static_cast<char>(code) };
    if (code < 0x800)
        return { static_cast<char>(0xC0 | code >> 6), tail(0) };
    if (code < 0x10000)
        return { static_cast<char>(0xE0 | code >> 12), tail(6), tail(0) };
    return { static_cast<char>(0xF0 | code >> 18), tail(12), tail(6), tail(0) };
}

bool IsUnicodeCharacter(uint32 code)
{
    // Surrogates, 0xD800 to 0xDFFF, are no characters of their own, and Unicode ends at 0x10FFFF.
    return code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// `name` is what stands between '&' and ';'.
std::optional<std::string> ResolveReference(std::string_view name)
{
    constexpr std::pair<std::string_view, const char*> kEntities[]
        = { { "amp", "&" }, { "lt", "<" }, { "gt", ">" }, { "quot", "\"" }, { "apos", "'" } };
    for (const auto& [entity, character] : kEntities) {
        if (name == entity)
            return character;
    }
    if (!name.starts_with('#'))
        return std::nullopt;

    const bool hexadecimal = name.starts_with("#x");
    name.remove_prefix(hexadecimal ? 2 : 1);
    uint32 code = 0;
    const auto result = std::from_chars(name.begin(), name.end(), code, hexadecimal ? 16 : 10);
    // The digits must fill the whole name. A number too large for uint32 leaves code at 0, and so
    // does "&#;"; both are refused as character 0.
    if (result.ptr != name.end() || !IsUnicodeCharacter(code))
        return std::nullopt;
    return Utf8(code);
}

// An ampersand that begins no reference stays, as in "Smith & Sons" written by hand.
std::string WithReferencesResolved(std::string_view text)
{
    std::string resolved;
    while (!text.empty()) {
        const size_t end = text.front() == '&' ? text.substr(0, kLongestReference).find(';') : kNone;
        // For "&lt;" the ';' is at 3, so the name is the 2 characters from 1 on, and 4 characters
        // are removed below.
        const auto character = end == kNone ? std::nullopt : ResolveReference(text.substr(1, end - 1));
        resolved += character ? std::string_view(*character) : text.substr(0, 1);
        // Moves past the reference in one step, so its result is not resolved again: "&amp;lt;"
        // gives "&lt;", not "<".
        text.remove_prefix(character ? end + 1 : 1);
    }
    return resolved;
}

}

XmlText::XmlText(std::string_view text, std::string& missingTag)
    : fText(text)
    , fMissingTag(&missingTag)
{
}

bool XmlText::ExistTag(std::string_view tag) const
{
    return fText.find(tag) != kNone;
}

XmlText XmlText::From(std::string_view tag) const
{
    return Part(fText.find(tag));
}

XmlText XmlText::After(std::string_view tag) const
{
    return From(tag).Part(tag.size());
}

std::vector<XmlText> XmlText::Elements(std::string_view tag) const
{
    std::vector<XmlText> elements;
    // Goes on just behind the last opening tag, so an unclosed element does not hide those after
    // it.
    for (size_t start = fText.find(tag); start != kNone; start = fText.find(tag, start + 1)) {
        if (const auto element = ElementAt(start, tag))
            elements.push_back(*element);
    }
    return elements;
}

std::vector<XmlText> XmlText::Sections(std::string_view tag) const
{
    std::vector<XmlText> sections;
    for (size_t start = fText.find(tag); start != kNone;) {
        const size_t next = fText.find(tag, start + 1);
        // For the last piece next is kNone, and Part then runs to the end of the text.
        sections.push_back(Part(start, next));
        start = next;
    }
    return sections;
}

std::string XmlText::FindTagInLine(std::string_view tag) const
{
    const size_t start = fText.find(tag);
    const auto element = start == kNone ? std::nullopt : ElementAt(start, tag);
    // An unclosed element gives "-" as well, while an empty one gives an empty text.
    return element ? element->Text() : "-";
}

std::string XmlText::Text() const
{
    std::string line = WithReferencesResolved(fText);
    // Removed rather than replaced, so that a "\r\n" becomes one blank and not two.
    std::erase(line, '\r');
    for (char& c : line) {
        // Without the cast, bytes of UTF-8 characters could count as negative and be blanked.
        if (static_cast<unsigned char>(c) < ' ' && c != '\t')
            c = ' ';
    }
    return line;
}

XmlText XmlText::Part(size_t start, size_t end) const
{
    // A start of kNone gives an empty part, so From can pass on the answer of a failed search
    // untested.
    return { start < fText.size() ? fText.substr(start, end - start) : std::string_view(), *fMissingTag };
}

std::optional<XmlText> XmlText::ElementAt(size_t start, std::string_view tag) const
{
    // No element holds another of its kind, so the closing tag must come before the next opening one.
    start += tag.size();
    const XmlText room = Part(start, fText.find(tag, start));
    // "<name>" without its first character gives "</name>".
    const std::string closingTag = std::string("</").append(tag.substr(1));
    if (const size_t end = room.fText.find(closingTag); end != kNone)
        return room.Part(0, end);

    // Only the first missing tag is kept; later ones leave it as it is.
    if (fMissingTag->empty())
        *fMissingTag = closingTag;
    return std::nullopt;
}
