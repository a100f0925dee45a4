#pragma once

// The short way to a text in the user's language. The result stays valid for the rest of the run,
// also across a change of language, and may be asked for from any thread.

#include "settings/LabelTables.h"
#include "settings/STLabel.h"

// An English text that stands in a translated label table. Any other text does not compile.
class LabelText {
public:
    consteval LabelText(const char* text)
        : fText(text)
    {
        if (!IsInTables(text))
            TextIsInNoLabelTable();
    }

    const char* Text() const { return fText; }

private:
    static void TextIsInNoLabelTable();

    static consteval bool IsInTables(const char* text)
    {
        for (LabelTable table : kTranslatedTables) {
            for (; *table != nullptr; ++table) {
                if (__builtin_strcmp(*table, text) == 0)
                    return true;
            }
        }
        return false;
    }

    const char* fText;
};

// A fixed text, by its English entry: Tr("Save As").
inline const char* Tr(LabelText text)
{
    return STLabel::Translate(text.Text());
}

// A text chosen at run time: Tr(c_mons, month - 1). "-nf-" for an index outside the table.
inline const char* Tr(LabelTable table, int32 index)
{
    return STLabel::getLabel(table, index);
}
