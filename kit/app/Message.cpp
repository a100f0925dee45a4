/*
 * Stores field values as byte strings beside a type code, and turns whole messages into one run of
 * bytes and back. The typed Find calls go through FindValue(), which checks name, type and index
 * in that order; CopyValue() then checks the size, while FindText() hands out the text in place.
 * The adding calls end in AddData() and the replacing ones in ReplaceData(), so these two check
 * what gets stored. Flatten() and Unflatten() build on the small Append and Take helpers, and a
 * nested message is a value made by Flatten().
 */
#include "kit/app/Message.h"

#include "kit/support/Trace.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <set>

namespace {

// A flattened message is the magic, the code and the number of fields; then for each field its name, its type and
// the number of its values, followed by the values. Numbers take four bytes, lowest first; a name or a value is
// its length and its bytes. A nested message stays one opaque value, so reading never recurses.
constexpr uint32 kMagic = 'KMS1';

// Keeps the low 32 bits, lowest byte first: 258 becomes the bytes 2, 1, 0, 0.
void AppendNumber(std::string& out, size_t number)
{
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>(number >> shift);
}

void AppendBytes(std::string& out, std::string_view bytes)
{
    AppendNumber(out, bytes.size());
    out += bytes;
}

// Consumes four bytes only if all of them are there; otherwise neither the view nor the number
// changes.
bool TakeNumber(std::string_view& in, uint32& number)
{
    if (in.size() < 4)
        return false;
    number = 0;
    // The cast comes before the widening, since a plain char above 127 may be negative and would
    // set the higher bits. The bytes 2, 1, 0, 0 read from the back give 258.
    for (int i = 3; i >= 0; --i)
        number = number << 8 | static_cast<uint8>(in[i]);
    in.remove_prefix(4);
    return true;
}

// The size is compared with what remains after the length itself was taken. The result points into
// the input and lives no longer than that. A failure may leave the length consumed, so a caller
// has to give up on the whole input.
bool TakeBytes(std::string_view& in, std::string_view& bytes)
{
    uint32 size;
    if (!TakeNumber(in, size) || size > in.size())
        return false;
    bytes = in.substr(0, size);
    in.remove_prefix(size);
    return true;
}

// Starts at the highest byte, so the code 0x41 gives "...A".
std::string CodeText(uint32 code)
{
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const uint8 c = code >> shift;
        text += std::isprint(c) ? static_cast<char>(c) : '.';
    }
    return text;
}

// The wildcard works only on the asking side.
bool Matches(type_code wanted, type_code type)
{
    return wanted == B_ANY_TYPE || wanted == type;
}

}

// A null name finds nothing. The pointer leads into fFields and must not be used after a field was
// added or removed.
const BMessage::Field* BMessage::FindField(const char* name) const
{
    for (const Field& field : fFields) {
        if (name && field.name == name)
            return &field;
    }
    return nullptr;
}

status_t BMessage::FindValue(const char* name, type_code type, int32 index, const std::string** value) const
{
    const Field* field = FindField(name);
    if (!field)
        return B_NAME_NOT_FOUND;
    if (!Matches(type, field->type))
        return B_BAD_TYPE;
    if (index < 0 || index >= std::ssize(field->values))
        return B_BAD_INDEX;
    *value = &field->values[index];
    return B_OK;
}

status_t BMessage::CopyValue(const char* name, type_code type, int32 index, void* result, size_t size) const
{
    const std::string* value;
    if (status_t status = FindValue(name, type, index, &value); status != B_OK)
        return status;
    // The size is compared first, so front() is not reached for an empty value when a bool is
    // wanted. A byte above 1 is no valid bool, and copying it into one would make later reads
    // undefined.
    if (value->size() != size || (type == B_BOOL_TYPE && static_cast<uint8>(value->front()) > 1))
        return B_BAD_DATA;
    std::memcpy(result, value->data(), size);
    return B_OK;
}

status_t BMessage::FindText(const char* name, type_code type, int32 index, const char** text) const
{
    const std::string* value;
    const status_t status = FindValue(name, type, index, &value);
    if (status == B_OK)
        *text = value->c_str();
    return status;
}

// Appends to the field of that name or makes a new one, whose type the first value fixes. Null
// data is accepted with size 0 and stores an empty value.
status_t BMessage::AddData(const char* name, type_code type, const void* data, ssize_t size)
{
    if (!name || size < 0 || (!data && size > 0))
        return B_BAD_VALUE;

    // The data may lie in this very message, so it is copied before any vector grows.
    std::string value(static_cast<const char*>(data), static_cast<const char*>(data) + size);
    // FindField() is const so that the lookups can share it; the cast is allowed because this
    // method is not const.
    auto* field = const_cast<Field*>(FindField(name));
    if (!field)
        field = &fFields.emplace_back(Field { name, type, {} });
    else if (field->type != type)
        return B_BAD_TYPE;
    field->values.push_back(std::move(value));
    return B_OK;
}

status_t BMessage::FindData(const char* name, type_code type, int32 index, const void** data, ssize_t* size) const
{
    const std::string* value;
    if (status_t status = FindValue(name, type, index, &value); status != B_OK)
        return status;
    *data = value->data();
    if (size)
        *size = std::ssize(*value);
    return B_OK;
}

// Refuses null data even with size 0, unlike AddData(). The new value may have another length, but
// the field keeps its type.
status_t BMessage::ReplaceData(const char* name, type_code type, int32 index, const void* data, ssize_t size)
{
    if (!data || size < 0)
        return B_BAD_VALUE;
    const std::string* value;
    const status_t status = FindValue(name, type, index, &value);
    if (status == B_OK)
        const_cast<std::string*>(value)->assign(static_cast<const char*>(data), size);
    return status;
}

bool BMessage::HasData(const char* name, type_code type, int32 index) const
{
    const std::string* value;
    return FindValue(name, type, index, &value) == B_OK;
}

// Stores the bytes of the address, not of what it points to, so keeping the target alive remains
// the caller's concern.
status_t BMessage::AddPointer(const char* name, const void* pointer)
{
    return AddData(name, B_POINTER_TYPE, &pointer, sizeof pointer);
}

status_t BMessage::FindPointer(const char* name, int32 index, void** pointer) const
{
    return CopyValue(name, B_POINTER_TYPE, index, pointer, sizeof *pointer);
}

void* BMessage::GetPointer(const char* name) const
{
    // Stays null when FindPointer() fails, so a missing field and a stored null look alike.
    void* pointer = nullptr;
    FindPointer(name, &pointer);
    return pointer;
}

status_t BMessage::ReplacePointer(const char* name, const void* pointer)
{
    return ReplaceData(name, B_POINTER_TYPE, 0, &pointer, sizeof pointer);
}

// The terminating zero is stored too: "abc" takes four bytes.
status_t BMessage::AddString(const char* name, const char* text)
{
    return text ? AddData(name, B_STRING_TYPE, text, std::strlen(text) + 1) : B_BAD_VALUE;
}

status_t BMessage::FindString(const char* name, int32 index, const char** text) const
{
    return FindText(name, B_STRING_TYPE, index, text);
}

status_t BMessage::FindString(const char* name, std::string* text) const
{
    const char* found;
    const status_t status = FindString(name, &found);
    if (status == B_OK)
        *text = found;
    return status;
}

const char* BMessage::GetString(const char* name, const char* fallback) const
{
    FindString(name, &fallback);
    return fallback;
}

status_t BMessage::ReplaceString(const char* name, int32 index, const std::string& text)
{
    return ReplaceData(name, B_STRING_TYPE, index, text.c_str(), text.size() + 1);
}

// Removing first also drops a field of another type, which AddString() would refuse. The name then
// moves behind the other fields.
status_t BMessage::SetString(const char* name, const std::string& text)
{
    RemoveName(name);
    return AddString(name, text);
}

// The path is stored without a terminating zero. FindText() can still hand it out as a C string,
// because std::string keeps a zero behind its bytes.
status_t BMessage::AddRef(const char* name, const entry_ref* ref)
{
    if (!ref)
        return B_BAD_VALUE;
    const std::string path = ref->Path();
    return AddData(name, B_REF_TYPE, path.data(), path.size());
}

status_t BMessage::FindRef(const char* name, int32 index, entry_ref* ref) const
{
    const char* path;
    const status_t status = FindText(name, B_REF_TYPE, index, &path);
    if (status == B_OK)
        *ref = entry_ref(path);
    return status;
}

status_t BMessage::ReplaceRef(const char* name, const entry_ref* ref)
{
    const std::string path = ref->Path();
    return ReplaceData(name, B_REF_TYPE, 0, path.data(), path.size());
}

// Takes a snapshot: later changes to the given message do not show, and a message can even be
// added to itself.
status_t BMessage::AddMessage(const char* name, const BMessage* message)
{
    if (!message)
        return B_BAD_VALUE;
    const std::string bytes = message->Flatten();
    return AddData(name, B_MESSAGE_TYPE, bytes.data(), bytes.size());
}

// May also answer B_BAD_DATA from Unflatten(), since AddData() accepts any bytes under
// B_MESSAGE_TYPE.
status_t BMessage::FindMessage(const char* name, int32 index, BMessage* message) const
{
    const std::string* value;
    const status_t status = FindValue(name, B_MESSAGE_TYPE, index, &value);
    return status == B_OK ? message->Unflatten(*value) : status;
}

status_t BMessage::ReplaceMessage(const char* name, const BMessage* message)
{
    const std::string bytes = message->Flatten();
    return ReplaceData(name, B_MESSAGE_TYPE, 0, bytes.data(), bytes.size());
}

status_t BMessage::RemoveName(const char* name)
{
    const Field* field = FindField(name);
    if (!field)
        return B_NAME_NOT_FOUND;
    // FindField() returned an address inside the vector, so the difference is the field's
    // position, for instance 2 for the third. The later fields move up and keep their order.
    fFields.erase(fFields.begin() + (field - fFields.data()));
    return B_OK;
}

int32 BMessage::CountNames(type_code type) const
{
    return std::ranges::count_if(fFields, [type](const Field& field) { return Matches(type, field.type); });
}

// A missing name still sets *count, to 0, while *type is left alone.
status_t BMessage::GetInfo(const char* name, type_code* type, int32* count) const
{
    const Field* field = FindField(name);
    if (count)
        *count = field ? field->values.size() : 0;
    if (!field)
        return B_NAME_NOT_FOUND;
    if (type)
        *type = field->type;
    return B_OK;
}

status_t BMessage::GetInfo(type_code wanted, int32 index, const char** name, type_code* type, int32* count) const
{
    for (const Field& field : fFields) {
        // The index goes down only at a field that matches. With the fields int32 a, string b,
        // int32 c and index 1 for B_INT32_TYPE, a lowers it to 0, b is passed over and c is the
        // answer. A negative index never meets 0 and ends in B_BAD_INDEX.
        if (!Matches(wanted, field.type) || index-- != 0)
            continue;
        if (name)
            *name = field.name.c_str();
        return GetInfo(field.name.c_str(), type, count);
    }
    return B_BAD_INDEX;
}

// An empty message takes 12 bytes. A bool field named "on" adds 6 for the name, 4 for the type, 4
// for the count and 5 for the value, 31 in all.
std::string BMessage::Flatten() const
{
    std::string out;
    AppendNumber(out, kMagic);
    AppendNumber(out, what);
    AppendNumber(out, fFields.size());
    for (const Field& field : fFields) {
        AppendBytes(out, field.name);
        AppendNumber(out, field.type);
        AppendNumber(out, field.values.size());
        for (const std::string& value : field.values)
            AppendBytes(out, value);
    }
    return out;
}

status_t BMessage::Unflatten(std::string_view in)
{
    // Everything is read into a separate message, so a failure halfway leaves this one untouched.
    // It also lets the input be a value inside this very message, as the old fields go only after
    // the last byte was read.
    BMessage result;
    uint32 magic, fieldCount;
    if (!TakeNumber(in, magic) || magic != kMagic || !TakeNumber(in, result.what) || !TakeNumber(in, fieldCount))
        return B_BAD_DATA;

    // Holds views into the input, which stays in place while the loop runs.
    std::set<std::string_view> names;
    while (fieldCount-- > 0) {
        std::string_view name, value;
        uint32 type, valueCount;
        if (!TakeBytes(in, name) || !TakeNumber(in, type) || !TakeNumber(in, valueCount))
            return B_BAD_DATA;
        // AddData() never makes a field without values or a second field of one name, and names
        // are looked up as C strings. A field that broke this could not be reached by its name.
        if (valueCount == 0 || name.find('\0') != name.npos || !names.insert(name).second)
            return B_BAD_DATA;

        // Neither count is used to reserve memory. Each round has to take real bytes, so an
        // exaggerated count fails where the input ends.
        Field& field = result.fFields.emplace_back(Field { std::string(name), type, {} });
        while (valueCount-- > 0) {
            if (!TakeBytes(in, value))
                return B_BAD_DATA;
            field.values.emplace_back(value);
        }
    }
    // Leftover bytes mean that the counts and the contents disagree.
    if (!in.empty())
        return B_BAD_DATA;
    *this = std::move(result);
    return B_OK;
}

// Tries one typed Find after another and takes the first that fits. Kinds without a branch, such
// as doubles or nested messages, show their size, and so does a value whose size does not fit its
// type: three bytes under B_INT32_TYPE print as "3 bytes".
std::string BMessage::DescribeValue(const Field& field, int32 index) const
{
    const char* name = field.name.c_str();
    // Going through c_str() leaves out the terminating zero that strings are stored with.
    if (field.type == B_STRING_TYPE || field.type == B_REF_TYPE)
        return '"' + std::string(field.values[index].c_str()) + '"';

    char text[128];
    if (bool flag; FindBool(name, index, &flag) == B_OK)
        std::snprintf(text, sizeof text, "%s", flag ? "true" : "false");
    else if (int32 number; FindInt32(name, index, &number) == B_OK)
        std::snprintf(text, sizeof text, "%d", number);
    else if (int64 large; FindInt64(name, index, &large) == B_OK)
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(large));
    else if (float real; FindFloat(name, index, &real) == B_OK)
        std::snprintf(text, sizeof text, "%g", real);
    else if (BPoint point; FindPoint(name, index, &point) == B_OK)
        std::snprintf(text, sizeof text, "(%g, %g)", point.x, point.y);
    else if (BRect rect; FindRect(name, index, &rect) == B_OK)
        std::snprintf(text, sizeof text, "(%g, %g, %g, %g)", rect.left, rect.top, rect.right, rect.bottom);
    else
        std::snprintf(text, sizeof text, "%zu bytes", field.values[index].size());
    return text;
}

void BMessage::PrintToStream() const
{
    std::string text = "BMessage('" + CodeText(what) + "') {\n";
    for (const Field& field : fFields) {
        for (int32 index = 0; index < std::ssize(field.values); ++index)
            text += "    " + field.name + " (" + CodeText(field.type) + ") = " + DescribeValue(field, index) + "\n";
    }
    // The text is passed as an argument and not as the format, since names and strings may hold
    // percent signs.
    kit::Trace("%s}\n", text.c_str());
}
