#pragma once

#include "kit/support/SupportDefs.h"
#include "kit/support/TypeConstants.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

// The typed attributes of the file NAME live in ".NAME.attr" beside it, because extended attributes
// are too small on ext4, missing on other file systems, and lost by most archivers.
//
// The file holds the line "KITATTR1" and the number of attributes, then for each its name, its type
// and its value. Numbers take four bytes, the lowest first; names and values follow their length.

struct Attribute {
    type_code type = 0;
    std::string value;

    bool operator==(const Attribute&) const = default;
};

using AttributeMap = std::map<std::string, Attribute, std::less<>>;

bool IsValidAttributeName(std::string_view name);

// None for damaged bytes.
std::optional<AttributeMap> ParseAttributes(std::string_view bytes);
std::string FlattenAttributes(const AttributeMap& attributes);

// A missing attribute file reads as no attributes. So does a damaged one, which is reported on
// standard error.
status_t LoadAttributes(const std::string& filePath, AttributeMap& attributes);

// Loads the attributes, lets `edit` change them and, when it answers B_OK, stores them; no other thread
// or kit program gets in between. A damaged attribute file is set aside rather than overwritten.
status_t EditAttributes(const std::string& filePath, const std::function<status_t(AttributeMap&)>& edit);

}
