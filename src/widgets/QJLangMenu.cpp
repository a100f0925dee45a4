#include "widgets/QJLangMenu.h"

#include "base/RegionNames.h"
#include "kit/app/Message.h"
#include "kit/interface/MenuItem.h"
#include "kit/support/Trace.h"
#include "settings/LanguageFile.h"
#include "settings/QJLabel.h"

namespace {

// No such file exists, so choosing it clears the saved choice.
constexpr const char* kDefaultLanguagePath = "_none";

std::string WithoutExtension(std::string prefix)
{
    constexpr size_t kMinLength = 3;
    if (const size_t point = prefix.find('.'); point != prefix.npos && point >= kMinLength)
        prefix.erase(point);
    return prefix;
}

}

QJLangMenu::QJLangMenu(const char* name, const char* prefix)
    : BMenu(name)
    , fPrefix(WithoutExtension(prefix))
{
    ScanFolder();
    QJLabel::getQJLabel(fPrefix)->ClearDbStrList();
}

void QJLangMenu::ScanFolder()
{
    kit::Trace("QJLangMenu::ScanFolder()\n");
    const LanguageFolder folder = ScanLanguageFolder(fPrefix);
    if (!folder.exists) {
        AddItem(new BMenuItem(folder.path.c_str(), nullptr));
        return;
    }

    const std::string lastLanguage = QJLabel::getQJLabel(fPrefix)->LastLanguage();
    for (const std::string& path : folder.files) {
        const std::string code = LanguageCodeOfFile(path);
        const bool chosen = fLangFilePath.empty() && code == lastLanguage;
        AddChoice(GetNameForCC(code), path, chosen);
        if (chosen) {
            kit::Trace("  = last selected !\n");
            fLangFilePath = path;
        }
    }

    kit::Trace(" back %zu \n", folder.files.size());
    if (folder.files.empty())
        return;
    AddSeparatorItem();
    AddChoice("-default", kDefaultLanguagePath, fLangFilePath.empty());
}

void QJLangMenu::AddChoice(const std::string& label, const std::string& path, bool marked)
{
    auto* message = new BMessage('qjCL');
    message->AddInt32("_MenuItem", CountItems());
    message->AddString("_LangFilePath", path.c_str());
    auto* item = new BMenuItem(label.c_str(), message);
    AddItem(item);
    item->SetMarked(marked);
}

void QJLangMenu::LoadChosenLanguage()
{
    for (LabelTable table : kTranslatedTables)
        MirrorDbStrList(table);
    if (!fLangFilePath.empty())
        LoadDbLangFile(fLangFilePath);
}

void QJLangMenu::SetLangFile(const BMessage* message)
{
    if (const char* path = nullptr; message->FindString("_LangFilePath", &path) == B_OK) {
        fLangFilePath = path;
        LoadDbLangFile(fLangFilePath);
    } else {
        kit::Trace("QJLangMenu::SetLangFile: _LangFilePath nf.\n");
    }

    int32 chosen = -1;
    if (message->FindInt32("_MenuItem", &chosen) != B_OK) {
        kit::Trace("QJLangMenu::SetLangFile: _MenuItem nf.\n");
        return;
    }
    for (int32 index = 0; index < CountItems(); ++index)
        ItemAt(index)->SetMarked(index == chosen);
    kit::Trace(" Mark Item nr: %d\n", chosen);
}

void QJLangMenu::MirrorDbStrList(LabelTable table)
{
    QJLabel::getQJLabel()->FillDbStrList(table);
}

void QJLangMenu::LoadDbLangFile(const std::string& path)
{
    QJLabel::getQJLabel()->LoadDbLangFile(path);
}
