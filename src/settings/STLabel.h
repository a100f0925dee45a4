#pragma once

#include "kit/support/SupportDefs.h"

// The label facade. Its lookups are static and safe in any thread; most code uses them through
// Tr (Labels.h).
class STLabel {
public:
    static constexpr const char* kNotFound = "-nf-";

    // Fixed headers of the HTML order table.
    static constexpr const char* kStatusHeader = "Status ";
    static constexpr const char* kTypeHeader = "   Typ ";

    // Made on first use, which also makes the program's folders and installs its file types.
    static STLabel* getSTLabel();
    void DeleteMe();

    // An entry of a null-terminated table in the user's language; kNotFound outside the table.
    static const char* getLabel(const char* const* table, int32 index);

    // The same entry untranslated.
    static const char* getEnglishLabel(const char* const* table, int32 index);

    // The translation of an English text, or that text itself.
    static const char* Translate(const char* english);

private:
    STLabel();
};
