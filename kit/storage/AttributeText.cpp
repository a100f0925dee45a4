/*
 * Converts attribute values between bytes and text through a table that pairs each type code with
 * a parser and a printer. Both answer none for input that does not fit the type.
 */
#include "kit/storage/AttributeText.h"

#include "kit/storage/AtomicFile.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace kit {

namespace {

std::optional<std::string> ParseText(const std::string& text)
{
    return text + '\0';
}

std::optional<std::string> ShowText(const std::string& bytes)
{
    // Without a null byte, find answers npos and the whole value is shown.
    return bytes.substr(0, bytes.find('\0')) + '\n';
}

template <typename Number, int count = 1> std::optional<std::string> ParseNumbers(const std::string& text)
{
    std::istringstream words(text);
    Number numbers[count];
    for (Number& number : numbers)
        words >> number;
    // Each number has to be read and nothing may follow. For int32, "12x" reads 12, finds "x" and
    // is refused, as is a number too large for the type.
    if (std::string rest; !words || words >> rest)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
}

template <typename Number, int count = 1> std::optional<std::string> ShowNumbers(const std::string& bytes)
{
    Number numbers[count];
    if (bytes.size() != sizeof numbers)
        return std::nullopt;
    std::memcpy(numbers, bytes.data(), sizeof numbers);
    std::ostringstream text;
    for (int i = 0; i < count; ++i)
        text << +numbers[i] << (i + 1 < count ? ' ' : '\n');
    // The plus turns a uint8 into an int, which prints as a number and not as a character.
    return text.str();
}

std::optional<std::string> ReadBytes(const std::string& path)
{
    std::string bytes;
    return ReadWholeFile(path, bytes) == B_OK ? std::optional(bytes) : std::nullopt;
}

std::optional<std::string> ShowBytes(const std::string& bytes)
{
    return bytes;
}

// The raw type has to stay last, because the search by code falls back on the last row. A bool is
// shown as a uint8, since a stored byte may be neither 0 nor 1.
constexpr AttributeTextType kTypes[] = {
    { "string", B_STRING_TYPE, ParseText, ShowText },
    { "mime", B_MIME_STRING_TYPE, ParseText, ShowText },
    { "int32", B_INT32_TYPE, ParseNumbers<int32>, ShowNumbers<int32> },
    { "int64", B_INT64_TYPE, ParseNumbers<int64>, ShowNumbers<int64> },
    { "float", B_FLOAT_TYPE, ParseNumbers<float>, ShowNumbers<float> },
    { "double", B_DOUBLE_TYPE, ParseNumbers<double>, ShowNumbers<double> },
    { "bool", B_BOOL_TYPE, ParseNumbers<bool>, ShowNumbers<uint8> },
    { "rect", B_RECT_TYPE, ParseNumbers<float, 4>, ShowNumbers<float, 4> },
    { "raw", B_RAW_TYPE, ReadBytes, ShowBytes },
};

}

std::span<const AttributeTextType> AttributeTextTypes()
{
    return kTypes;
}

const AttributeTextType& AttributeTextTypeWithCode(type_code code)
{
    // The search leaves out the last row, so an unknown code ends on that row, which is raw.
    return *std::ranges::find(std::begin(kTypes), std::end(kTypes) - 1, code, &AttributeTextType::code);
}

}
