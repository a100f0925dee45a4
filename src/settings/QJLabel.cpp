/*
 * Swaps the program's English texts for those of a language file and remembers which language was
 * chosen. English texts from the label tables go into a list, Translate matches that list against
 * one parsed file, and the matches fill the map that getLabel searches. To change languages, the
 * list has to be cleared and filled again before the next file is loaded, because entries already
 * translated are passed over. One mutex guards the list, the map and the language state. It is not
 * recursive, so a method holding it must not call another that takes it.
 */
#include "settings/QJLabel.h"

#include "base/Text.h"
#include "kit/desktop/SystemLocale.h"
#include "kit/interface/InterfaceDefs.h"
#include "kit/interface/KeyCodes.h"
#include "kit/storage/AtomicFile.h"
#include "kit/storage/FindDirectory.h"
#include "kit/support/Trace.h"
#include "settings/LanguageChoice.h"
#include "settings/LanguageFile.h"

#include <algorithm>

namespace {

constexpr size_t kMaxLanguageFileSize = 4 << 20;

// The file of that language and country, else the first one of that language: de_AT reads deDE.
std::string FindFileForCode(const std::vector<std::string>& files, const std::string& code)
{
    // The whole code is tried on every file before its first two letters are, so a file for the
    // right country wins over an earlier one that shares only the language.
    for (const std::string& wanted : { code, code.substr(0, 2) }) {
        const auto fits = [&](const std::string& file) { return LanguageCodeOfFile(file).starts_with(wanted); };
        if (const auto file = std::ranges::find_if(files, fits); file != files.end())
            return *file;
    }
    return {};
}

}

void DbBString::Zeigen(size_t index) const
{
    kit::Trace("%4zu|(%d) '%s' (%s)\n", index, translated, english, translation.c_str());
}

QJLabel* QJLabel::getQJLabel(std::string_view programName)
{
    // Only the first call's name counts; later calls get the same engine whatever they pass.
    static auto* const sInstance = new QJLabel(programName);
    return sInstance;
}

QJLabel::QJLabel(std::string_view programName)
    : fProgramName(programName)
    , fLastLanguage(AskStrSetting(fProgramName, kNeverChosen, false))
{
    kit::Trace("INIT Settings: '%s'. for '%s' DONE\n", fLastLanguage.c_str(), fProgramName.c_str());
}

const char* QJLabel::getLabel(const char* text) const
{
    std::lock_guard lock(fMutex);
    // The key is compared by its characters, so an equal text at another address is found too.
    const auto found = fTranslations.find(text);
    return found == fTranslations.end() ? text : found->second;
}

void QJLabel::FillDbStrList(LabelTable table)
{
    std::lock_guard lock(fMutex);
    for (; *table != nullptr; ++table)
        fList.push_back({ *table, {} });
}

void QJLabel::ClearDbStrList()
{
    // fTexts is left alone here, so pointers that getLabel returned earlier stay valid after the
    // clear.
    std::lock_guard lock(fMutex);
    fList.clear();
    fTranslations.clear();
    fReplaced = 0;
    kit::Trace(" QJLabel:: (clearfirst)  [sum: 0 DbListCounter] \n");
}

void QJLabel::LoadDbLangFile(const std::string& path)
{
    // Translate and the report below take the mutex themselves, so it is held only for the
    // assignment between them.
    const std::string code = Translate(path) ? LanguageCodeOfFile(path) : kNoLanguage;
    AskStrSetting(fProgramName, code, true);
    {
        std::lock_guard lock(fMutex);
        fLastLanguage = code;
    }
    ReportWhenModifierIsHeld();
}

void QJLabel::LoadSystemLanguage()
{
    ClearDbStrList();
    const std::string code = kit::SystemLanguageCode();
    // An empty code would be a prefix of every file's code and pick the first file.
    if (code.empty())
        return;

    for (LabelTable table : kTranslatedTables)
        FillDbStrList(table);
    if (const std::string file = FindFileForCode(ScanLanguageFolder(fProgramName).files, code); !file.empty())
        Translate(file);
}

bool QJLabel::Translate(const std::string& path)
{
    std::string text;
    const status_t status = kit::ReadWholeFile(path, text, kMaxLanguageFileSize);
    const auto translations = ParseLanguageFile(text);

    std::lock_guard lock(fMutex);
    // Set before the status is checked, so the report names the file that was tried even if it
    // could not be read.
    fLanguageFile = path;
    if (status != B_OK) {
        kit::Trace("..oops cant open - reset\n");
        return false;
    }

    for (DbBString& entry : fList) {
        const auto found = translations.find(entry.english);
        if (entry.translated || found == translations.end())
            continue;

        // An empty translation still marks the entry as done and counts it, but gets no place in
        // the map: getLabel keeps answering in English and the report of missing texts leaves it
        // out.
        entry.translation = found->second;
        entry.translated = true;
        ++fReplaced;
        if (!entry.translation.empty())
            fTranslations[entry.english] = fTexts.insert(entry.translation).first->c_str();
    }
    kit::Trace(" %zu Bytes |  .. DbStrList (replaced: %d | sum:%zu )..done\n", text.size(), fReplaced, fList.size());
    return true;
}

void QJLabel::ReportWhenModifierIsHeld() const
{
    const uint32 held = modifiers();
    if ((held & (B_COMMAND_KEY | B_OPTION_KEY | B_CONTROL_KEY)) == 0)
        return;

    kit::Trace("\nmod: %u  kstates: %u %s%s%s\n", held, held, held & B_COMMAND_KEY ? "[B_COMMAND_KEY]" : "",
        held & B_OPTION_KEY ? "[B_OPTION_KEY]" : "", held & B_CONTROL_KEY ? "[B_CONTROL_KEY]" : "");
    PrintToStream();
    ExpMissingDbStr();
}

void QJLabel::ExpMissingDbStr() const
{
    std::lock_guard lock(fMutex);
    std::string report = "# - - - missing in: \n# - - - '" + fLanguageFile + "' ";
    // fReplaced counts the entries marked as translated, so it cannot exceed the list's size: 120
    // entries with 100 replaced leave 20.
    const size_t missing = fList.size() - fReplaced;
    if (!fList.empty()) {
        report += StringPrintf("\n# - - - %4zu Items (replaced:%d)\n# - - - \n", fList.size(), fReplaced);
        for (const DbBString& entry : fList) {
            if (!entry.translated)
                report += QuoteForLanguageFile(entry.english) + "\t\t\"--\"\n";
        }
        report += StringPrintf("# - - - %zu not translated \n", missing);
    }

    // With the name "Harvetone" and no language this ends in "Harvetone__non_Missing.txt". The
    // file is written even when nothing is missing.
    const std::string path
        = kit::DirectoryPath(B_USER_DIRECTORY) + "/" + fProgramName + "_" + fLastLanguage + "_Missing.txt";
    if (kit::WriteFileAtomically(path, report) == B_OK)
        kit::Trace(" - %zu not translated - \n", missing);
    else
        kit::Trace("..can't open \n");
}

void QJLabel::PrintToStream() const
{
    std::lock_guard lock(fMutex);
    kit::Trace("QJLabel '%s': '%s' from '%s'\n", fProgramName.c_str(), fLastLanguage.c_str(), fLanguageFile.c_str());
    for (size_t index = 0; index < fList.size(); ++index)
        fList[index].Zeigen(index);
}

std::string QJLabel::LastLanguage() const
{
    std::lock_guard lock(fMutex);
    return fLastLanguage;
}
