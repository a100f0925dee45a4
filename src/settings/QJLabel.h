#pragma once

#include "kit/support/SupportDefs.h"
#include "settings/LabelTables.h"

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// One entry of the translation list.
struct DbBString {
    void Zeigen(size_t index) const;

    const char* english;
    std::string translation;
    bool translated = false;
};

// The translation engine. Any thread may look a text up while another changes the language.
class QJLabel {
public:
    static constexpr const char* kProgramName = "Harvetone";

    // What LastLanguage answers before any choice, and after a failed or cleared one.
    static constexpr const char* kNeverChosen = "LAST";
    static constexpr const char* kNoLanguage = "_non";

    // The program's engine, made with that name on first use and never destroyed.
    static QJLabel* getQJLabel(std::string_view programName = kProgramName);

    // Starts with an empty translation list and the saved choice as its last language.
    explicit QJLabel(std::string_view programName);

    // The translation of an English text, valid as long as the engine; else that text itself.
    const char* getLabel(const char* text) const;

    // Appends the table's entries, untranslated, to the translation list.
    void FillDbStrList(LabelTable table);
    void ClearDbStrList();

    // Translates the entries that are still untranslated and saves the file's code as the user's
    // choice; a file that cannot be read clears the choice. While Command, Option or Control is
    // held down, it also writes the report of missing texts.
    void LoadDbLangFile(const std::string& path);

    // Translates every table by the file that fits the system's locale. The saved choice stays.
    void LoadSystemLanguage();

    // Writes the untranslated entries into the home folder, as the start of a language file.
    void ExpMissingDbStr() const;
    void PrintToStream() const;

    std::string LastLanguage() const;

private:
    bool Translate(const std::string& path);
    void ReportWhenModifierIsHeld() const;

    const std::string fProgramName;

    mutable std::mutex fMutex;
    std::string fLastLanguage;
    std::string fLanguageFile = "notset";
    std::vector<DbBString> fList;
    int32 fReplaced = 0;
    std::unordered_map<std::string_view, const char*> fTranslations;

    // Every translation ever handed out. Windows keep the pointers, so none is ever removed.
    std::unordered_set<std::string> fTexts;
};
