/*
 * Holds the fields of a message in a plain list and gives each supported kind its own set of typed
 * calls. One macro writes the calls for the fixed-size kinds over AddData(), CopyValue() and
 * ReplaceData(); pointers, strings, refs and nested messages have calls of their own that end in
 * the same storage. Find, Has and Replace calls without an index mean the first value. Types are
 * compared and never converted, so FindInt32() on an Int64 field answers B_BAD_TYPE.
 */
#pragma once

#include "kit/app/AppDefs.h"
#include "kit/interface/Rect.h"
#include "kit/storage/EntryRef.h"
#include "kit/support/TypeConstants.h"

#include <string>
#include <string_view>
#include <vector>

// A code with named, typed fields; a name may hold several values of its one type. A message is a value: copies
// share nothing. A Find that fails leaves its result as it was; a Get answers the fallback. Pointers to strings
// and data stay good until the message is changed.
class BMessage {
public:
    // Kept apart from the fields, so IsEmpty() can be true for a message with a code.
    uint32 what = 0;

    BMessage() = default;
    // Explicit, so that a bare number does not silently turn into a message.
    explicit BMessage(uint32 what)
        : what(what)
    {
    }

    // Repeated calls with one name line up its values in order. A type other than the field's
    // answers B_BAD_TYPE; a null name, a negative size, or null data with a size above 0 answers
    // B_BAD_VALUE.
    status_t AddData(const char* name, type_code, const void* data, ssize_t size);
    // The size pointer may be null, the data pointer may not. B_ANY_TYPE accepts a field of
    // whatever type.
    status_t FindData(const char* name, type_code, int32 index, const void** data, ssize_t* size) const;
    status_t FindData(const char* name, type_code type, const void** data, ssize_t* size) const
    {
        return FindData(name, type, 0, data, size);
    }
    // Overwrites one existing value and never adds any: in a field with two values, index 2
    // answers B_BAD_INDEX.
    status_t ReplaceData(const char* name, type_code, int32 index, const void* data, ssize_t size);
    // Index 2 asks whether there are at least three values. The size of the value is not looked
    // at.
    bool HasData(const char* name, type_code, int32 index = 0) const;

    // For each of the kinds below: AddInt32, FindInt32, GetInt32, HasInt32, ReplaceInt32 (the field must exist)
    // and SetInt32 (the value becomes the field's only one).
#define KIT_MESSAGE_FIELD(Kind, Type, code)                                                                            \
    status_t Add##Kind(const char* name, Type value)                                                                   \
    {                                                                                                                  \
        return AddData(name, code, &value, sizeof value);                                                              \
    }                                                                                                                  \
    status_t Find##Kind(const char* name, int32 index, Type* value) const                                              \
    {                                                                                                                  \
        return CopyValue(name, code, index, value, sizeof *value);                                                     \
    }                                                                                                                  \
    status_t Find##Kind(const char* name, Type* value) const                                                           \
    {                                                                                                                  \
        return Find##Kind(name, 0, value);                                                                             \
    }                                                                                                                  \
    Type Get##Kind(const char* name, Type fallback = {}) const                                                         \
    {                                                                                                                  \
        Find##Kind(name, &fallback);                                                                                   \
        return fallback;                                                                                               \
    }                                                                                                                  \
    bool Has##Kind(const char* name, int32 index = 0) const                                                            \
    {                                                                                                                  \
        return HasData(name, code, index);                                                                             \
    }                                                                                                                  \
    status_t Replace##Kind(const char* name, int32 index, Type value)                                                  \
    {                                                                                                                  \
        return ReplaceData(name, code, index, &value, sizeof value);                                                   \
    }                                                                                                                  \
    status_t Replace##Kind(const char* name, Type value)                                                               \
    {                                                                                                                  \
        return Replace##Kind(name, 0, value);                                                                          \
    }                                                                                                                  \
    status_t Set##Kind(const char* name, Type value)                                                                   \
    {                                                                                                                  \
        RemoveName(name);                                                                                              \
        return Add##Kind(name, value);                                                                                 \
    }

    // Values are stored as their bytes in memory and come back by memcpy, so a type listed here
    // must be trivially copyable. A value that AddData() stored with another size makes Find
    // answer B_BAD_DATA, although Has is true for it.
    KIT_MESSAGE_FIELD(Bool, bool, B_BOOL_TYPE)
    KIT_MESSAGE_FIELD(Int8, int8, B_INT8_TYPE)
    KIT_MESSAGE_FIELD(Int16, int16, B_INT16_TYPE)
    KIT_MESSAGE_FIELD(Int32, int32, B_INT32_TYPE)
    KIT_MESSAGE_FIELD(Int64, int64, B_INT64_TYPE)
    KIT_MESSAGE_FIELD(Float, float, B_FLOAT_TYPE)
    KIT_MESSAGE_FIELD(Double, double, B_DOUBLE_TYPE)
    KIT_MESSAGE_FIELD(Point, BPoint, B_POINT_TYPE)
    KIT_MESSAGE_FIELD(Rect, BRect, B_RECT_TYPE)
#undef KIT_MESSAGE_FIELD

    status_t AddPointer(const char* name, const void* pointer);
    // Hands back the address as it was stored, which does not tell whether the object still
    // exists.
    status_t FindPointer(const char* name, int32 index, void** pointer) const;
    status_t FindPointer(const char* name, void** pointer) const
    {
        return FindPointer(name, 0, pointer);
    }
    void* GetPointer(const char* name) const;
    bool HasPointer(const char* name, int32 index = 0) const
    {
        return HasData(name, B_POINTER_TYPE, index);
    }
    // Changes the first value only; there is no form with an index.
    status_t ReplacePointer(const char* name, const void* pointer);

    // Null text answers B_BAD_VALUE and leaves the message as it was.
    status_t AddString(const char* name, const char* text);
    // Goes through the C string, so the stored text ends at the first zero byte.
    status_t AddString(const char* name, const std::string& text)
    {
        return AddString(name, text.c_str());
    }
    status_t FindString(const char* name, int32 index, const char** text) const;
    status_t FindString(const char* name, const char** text) const
    {
        return FindString(name, 0, text);
    }
    // Copies the text, so the result outlasts changes to the message, unlike the pointer from the
    // other forms.
    status_t FindString(const char* name, std::string* text) const;
    // Answers either a pointer into the message or the fallback pointer itself, so the fallback
    // has to live as long as the result is used.
    const char* GetString(const char* name, const char* fallback = "") const;
    bool HasString(const char* name, int32 index = 0) const
    {
        return HasData(name, B_STRING_TYPE, index);
    }
    status_t ReplaceString(const char* name, int32 index, const std::string& text);
    status_t ReplaceString(const char* name, const std::string& text)
    {
        return ReplaceString(name, 0, text);
    }
    // Works whether or not the name exists, while ReplaceString() needs the field.
    status_t SetString(const char* name, const std::string& text);

    // Only the path is kept, as text. A null ref answers B_BAD_VALUE.
    status_t AddRef(const char* name, const entry_ref*);
    status_t FindRef(const char* name, int32 index, entry_ref*) const;
    status_t FindRef(const char* name, entry_ref* ref) const
    {
        return FindRef(name, 0, ref);
    }
    bool HasRef(const char* name, int32 index = 0) const
    {
        return HasData(name, B_REF_TYPE, index);
    }
    status_t ReplaceRef(const char* name, const entry_ref*);

    status_t AddMessage(const char* name, const BMessage*);
    // On success the target is overwritten whole: its code and fields are those of the nested
    // message, and its source team is back at -1.
    status_t FindMessage(const char* name, int32 index, BMessage*) const;
    status_t FindMessage(const char* name, BMessage* message) const
    {
        return FindMessage(name, 0, message);
    }
    bool HasMessage(const char* name, int32 index = 0) const
    {
        return HasData(name, B_MESSAGE_TYPE, index);
    }
    status_t ReplaceMessage(const char* name, const BMessage*);

    // Takes the name away with all its values; there is no call that removes a single value.
    status_t RemoveName(const char* name);
    // The code and the source team stay as they are.
    void MakeEmpty()
    {
        fFields.clear();
    }
    bool IsEmpty() const
    {
        return fFields.empty();
    }

    // Counts names and not values: one name with three values counts once.
    int32 CountNames(type_code = B_ANY_TYPE) const;
    // Both result pointers may be null, so a call can ask for the type or the count alone.
    status_t GetInfo(const char* name, type_code* type, int32* count = nullptr) const;
    // The index counts the fields of the wanted type, in the order they were added.
    status_t GetInfo(type_code wanted, int32 index, const char** name, type_code* type, int32* count = nullptr) const;

    // The source team is not written, so it does not survive a round trip through bytes.
    std::string Flatten() const;
    // Damaged bytes answer B_BAD_DATA and leave the message as it was.
    status_t Unflatten(std::string_view bytes);

    // Whether another program sent the message, and which one: the system vouches for this, not the sender.
    bool IsSourceRemote() const
    {
        // The default of -1 stands for a message from this program, so team 0 already counts as
        // remote.
        return fSourceTeam >= 0;
    }
    team_id SourceTeam() const
    {
        return fSourceTeam;
    }

    void PrintToStream() const;

private:
    // Lets BRoster reach fSourceTeam, which has no public setter.
    friend class BRoster;

    // A field has at least one value: AddData() stores one right after making the field,
    // Unflatten() refuses a count of 0, and RemoveName() drops the field as a whole. New code has
    // to keep this.
    struct Field {
        std::string name;
        type_code type;
        // One byte string for each value. As each value has its own length, strings and fixed-size
        // kinds share this one form.
        std::vector<std::string> values;
    };

    const Field* FindField(const char* name) const;
    status_t FindValue(const char* name, type_code, int32 index, const std::string** value) const;
    // The size is what the caller expects and not an upper limit: a shorter or longer value is
    // refused.
    status_t CopyValue(const char* name, type_code, int32 index, void* value, size_t size) const;
    // Serves strings and refs alike, as both are handed out as C strings and differ only in their
    // type code.
    status_t FindText(const char* name, type_code, int32 index, const char** text) const;
    // The index must be in range, since the value is read without a check.
    std::string DescribeValue(const Field&, int32 index) const;

    // In the order the names were first added, with no name twice. Lookups go through the list
    // from the front, and GetInfo() by index relies on the order.
    std::vector<Field> fFields;
    // Copying a message copies this too, while Unflatten() sets it back to -1.
    team_id fSourceTeam = -1;
};
