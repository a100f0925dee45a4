#pragma once

#include "kit/interface/Menu.h"
#include "settings/LabelTables.h"

#include <string>

// The menu of the language files beside the program. Each item posts 'qjCL' with "_MenuItem" and
// "_LangFilePath". A new menu empties the translation list, so follow it with LoadChosenLanguage.
class QJLangMenu : public BMenu {
public:
    // prefix is what the language files' names begin with.
    QJLangMenu(const char* name, const char* prefix);

    // Registers every table of kTranslatedTables and loads the marked language, if there is one.
    void LoadChosenLanguage();

    // Takes the choice in an item's message: loads the file, saves the choice and marks the item.
    void SetLangFile(const BMessage* message);

    void MirrorDbStrList(LabelTable table);
    void LoadDbLangFile(const std::string& path);

    // The path of the marked language file; empty when there is none.
    const std::string& LangFilePath() const { return fLangFilePath; }

private:
    void ScanFolder();
    void AddChoice(const std::string& label, const std::string& path, bool marked);

    std::string fPrefix;
    std::string fLangFilePath;
};
