#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Finds elements in the text of an exchange file or of one of its elements. These files have neither
// attributes nor namespaces, so tags are matched as plain texts. A tag is given as it opens: "<name>".
//
// An element that is opened but not closed is noted, and then read as if it were not there.
class XmlText {
public:
    // The first missing closing tag of this text and of every element taken from it goes to
    // `missingTag`, which must outlive them all, as must the text.
    XmlText(std::string_view text, std::string& missingTag);

    // Whether the tag, opening or closing, occurs at all.
    bool ExistTag(std::string_view tag) const;

    // The text from the first occurrence of the tag on; empty when there is none.
    XmlText From(std::string_view tag) const;
    // The same, without that tag itself.
    XmlText After(std::string_view tag) const;

    // The contents of all elements of this kind.
    std::vector<XmlText> Elements(std::string_view tag) const;

    // The pieces that each begin with the tag and end before the next, whether or not they are closed.
    std::vector<XmlText> Sections(std::string_view tag) const;

    // The first such element's Text(); "-" when there is none.
    std::string FindTagInLine(std::string_view tag) const;

    // The text on one line, with its entities and character references replaced.
    std::string Text() const;

private:
    XmlText Part(size_t start, size_t end = std::string_view::npos) const;
    std::optional<XmlText> ElementAt(size_t start, std::string_view tag) const;

    std::string_view fText;
    std::string* fMissingTag;
};
