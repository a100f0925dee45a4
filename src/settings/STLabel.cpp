/*
 * Looks labels up by table and index and passes them to the translation engine. The single
 * instance carries no labels: making it runs the program's start-up steps, while the lookups are
 * static and work without it.
 */
#include "settings/STLabel.h"

#include "base/Edition.h"
#include "base/FileTypes.h"
#include "base/Paths.h"
#include "kit/support/Trace.h"
#include "settings/QJLabel.h"

#include <memory>

namespace {

std::unique_ptr<STLabel> gInstance;

}

STLabel* STLabel::getSTLabel()
{
    if (gInstance == nullptr)
        gInstance.reset(new STLabel);
    return gInstance.get();
}

void STLabel::DeleteMe()
{
    // Destroys the object this method runs on, so nothing may use its members afterwards. A later
    // getSTLabel makes a new one and repeats the start-up steps.
    gInstance.reset();
}

STLabel::STLabel()
{
    MakeProgramFolders();
    SetOwnMimeTyp();

    // HarveZtone has no language menu that would load a language later.
    if (IsHarveztone())
        QJLabel::getQJLabel()->LoadSystemLanguage();
}

const char* STLabel::getLabel(const char* const* table, int32 index)
{
    return Translate(getEnglishLabel(table, index));
}

const char* STLabel::getEnglishLabel(const char* const* table, int32 index)
{
    // The table's length is known only by its null entry, so the index is reached by walking. With
    // three entries, index 2 gives the third, while 3 and -1 both end at kNotFound.
    for (int32 position = 0; table[position] != nullptr; ++position) {
        if (position == index)
            return table[position];
    }
    kit::Trace("-- can be a NYL-Pointer..\n ");
    return kNotFound;
}

const char* STLabel::Translate(const char* english)
{
    return QJLabel::getQJLabel()->getLabel(english);
}
