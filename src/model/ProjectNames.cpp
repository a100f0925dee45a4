/*
 * Cuts typed project names to size and checks names meant for files.
 */
#include "model/ProjectNames.h"

#include "base/ProjectGlobals.h"
#include "base/Text.h"
#include "model/ProjectDocument.h"

std::string ProjectNameOf(std::string_view text)
{
    // The extension goes first, so it uses up none of the length.
    return CutText(ReplaceAll(text, kProjectExtension, ""), kMaxProjectNameLength);
}

bool IsProjectFileName(std::string_view name)
{
    return !name.empty() && !name.starts_with('.') && name.find('/') == std::string_view::npos;
}
