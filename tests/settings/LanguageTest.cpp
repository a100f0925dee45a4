/*
 * The tests choose languages through the menu as a user would, then look texts up through Tr and
 * STLabel. The menu picks a dictionary file, the shared QJLabel engine loads it, and the choice is
 * kept in a setting that the next menu reads. Other tests hand dictionary files to the parser or
 * to an engine of their own.
 */
#include "kit/app/Message.h"
#include "kit/interface/MenuItem.h"
#include "kit/testing/InputDriver.h"
#include "settings/Labels.h"
#include "settings/LanguageChoice.h"
#include "settings/LanguageFile.h"
#include "settings/QJLabel.h"
#include "tests/settings/SettingsFixture.h"
#include "widgets/QJLangMenu.h"

#include <thread>

namespace {

using testing::ElementsAre;

class Language : public SettingsFixture {
protected:
    // The engine is shared by the tests, so a language left loaded here would change the texts
    // that later tests see.
    ~Language() override
    {
        QJLabel::getQJLabel()->LoadDbLangFile("_none");
        QJLabel::getQJLabel()->ClearDbStrList();
    }

    // What the calendar window does at its start and after a choice.
    void MakeMenu()
    {
        fMenu = std::make_unique<QJLangMenu>("Language", "Harvetone");
        fMenu->LoadChosenLanguage();
    }

    // The menu is built again after the choice, so its mark comes from the remembered setting and
    // not from the click. A failed ASSERT leaves only this method; the calling test goes on.
    void Choose(const char* label)
    {
        MakeMenu();
        ASSERT_NE(fMenu->FindItem(label), nullptr) << label;
        fMenu->SetLangFile(fMenu->FindItem(label)->Message());
        MakeMenu();
    }

    // The marked label has a star.
    std::vector<std::string> MenuLabels() const
    {
        std::vector<std::string> labels;
        // A separator counts as an item and gives an empty label, hence the "" in the expected
        // lists.
        for (int32 index = 0; index < fMenu->CountItems(); ++index)
            labels.push_back(fMenu->ItemAt(index)->Label() + std::string(fMenu->ItemAt(index)->IsMarked() ? "*" : ""));
        return labels;
    }

    std::unique_ptr<QJLangMenu> fMenu;
};

TEST_F(Language, AChoiceRelabelsAndIsRememberedUntilTheDefaultIsChosen)
{
    MakeMenu();
    EXPECT_THAT(MenuLabels(), ElementsAre("Deutsch", "English (US)", "", "-default*"));
    EXPECT_STREQ(STLabel::getLabel(calmnu, 2), "Save");

    Choose("Deutsch");
    // This pointer is kept across the next change of language. Its text must outlive the
    // dictionary it came from, because windows hold such pointers as well.
    const char* german = STLabel::getLabel(calmnu, 2);
    EXPECT_THAT(MenuLabels(), ElementsAre("Deutsch*", "English (US)", "", "-default"));
    EXPECT_STREQ(Tr(c_mons, 2), "März");
    EXPECT_STREQ(Tr(o_mesx, 0), "Preview");
    EXPECT_EQ(QJLabel("Harvetone").LastLanguage(), "deDE") << "the next start";

    Choose("-default");
    EXPECT_STREQ(Tr("Save"), "Save");
    // Going back to the default stores a value of its own instead of removing the setting.
    EXPECT_EQ(AskStrSetting("Harvetone", "LAST", false), "_non");
    EXPECT_STREQ(german, "Speichern") << "a text that a window still holds stays valid";
}

TEST_F(Language, AnIndexOutsideTheTableIsNotFound)
{
    // The table has three texts, so 2 is the last good index and 3 the first one outside.
    EXPECT_STREQ(Tr(calbut, 2), "Order List");
    for (const int32 index : { 3, 4000, -1 })
        EXPECT_STREQ(Tr(calbut, index), "-nf-");
}

TEST_F(Language, TheShippedFilesTranslateEveryEntryAndNothingElse)
{
    for (const std::string code : { "deDE", "enUS" }) {
        auto translations = ParseLanguageFile(FileContents(SourcePath("resources/Dictionaries/Harvetone." + code)));
        // The copy is taken before the lookups, because operator[] adds an empty text for a key
        // that is missing. What is left in it at the end are entries of the file that no table
        // uses.
        auto unused = translations;
        for (LabelTable table : kTranslatedTables) {
            for (; *table != nullptr; ++table) {
                EXPECT_NE(translations[*table], "") << code << " lacks " << *table;
                unused.erase(*table);
            }
        }
        EXPECT_THAT(unused, testing::IsEmpty()) << code;
    }
}

TEST_F(Language, ReadsAHandWrittenFile)
{
    const std::string folder = UseEmptyProgramFolder("hand-written");
    PutFile(folder + "/Language/Dictionaries/Other.itIT", "");
    // Each line has its own rule. A # line is skipped, whatever stands between the two quoted
    // texts is ignored, and a carriage return does no harm. The first of two translations wins, an
    // empty one leaves the English text, and unknown entries are dropped. \n in the file becomes a
    // line break, and the last line is read without its closing quote.
    PutFile(folder + "/Language/Dictionaries/harvetone.frFR",
        "# \"Open\" \"commented out\"\n"
        "\"Delete\" -> \"Supprimer\"\r\n"
        "\"Delete\"\t\"a second try\"\n"
        "\"Close\"\t\"\"\n"
        "\"Save As\"\t\"Save\"\n"
        "\"no such entry\"\t\"rien\"\n"
        "\"unkempt data.. To move all order,\\n please press [F2] or [F9]\"\t\"deux\\nlignes\"\n"
        "\"Quit\"\t\"Quitter");

    Choose("Français");
    // Other.itIT is not offered, while harvetone.frFR is, in spite of its small first letter.
    EXPECT_THAT(MenuLabels(), ElementsAre("Français*", "", "-default"));
    EXPECT_STREQ(Tr(w_labs, 10), "Supprimer");
    EXPECT_STREQ(Tr(pb_lab, 3), "Supprimer");
    EXPECT_STREQ(Tr(infalt, 20), "deux\nlignes");
    EXPECT_STREQ(Tr("Quit"), "Quitter");
    for (const char* untranslated : { "Open", "Close", "Save", "no such entry" })
        EXPECT_STREQ(STLabel::Translate(untranslated), untranslated);
}

TEST_F(Language, WithoutADictionaryFolderTheMenuNamesIt)
{
    const std::string folder = UseEmptyProgramFolder("no-dictionaries");
    MakeMenu();
    EXPECT_THAT(MenuLabels(), ElementsAre(folder + "/Language/Dictionaries"));
}

TEST_F(Language, HoldingControlWritesTheMissingTexts)
{
    const std::string file = PutFile(SandboxPath("Harvetone.itIT"), "\"All in Row\" \"Tutto\"\n");
    const std::string report = HomePath("Harvetone_itIT_Missing.txt");
    QJLabel engine("Harvetone");
    // The list must be filled before loading: the report compares these three texts with the file.
    // One is translated, which leaves 3 - 1 = 2 missing.
    engine.FillDbStrList(calbut);
    engine.LoadDbLangFile(file);
    EXPECT_FALSE(std::filesystem::exists(report));

    kit::driver::HoldModifiers(B_CONTROL_KEY);
    engine.LoadDbLangFile(file);
    // The keys are let go at once, so that no later load writes a report.
    kit::driver::HoldModifiers(0);
    EXPECT_EQ(FileContents(report),
        "# - - - missing in: \n# - - - '" + file
            + "' \n# - - -    3 Items (replaced:1)\n# - - - \n"
              "\"Worker List\"\t\t\"--\"\n\"Order List\"\t\t\"--\"\n# - - - 2 not translated \n");
}

TEST_F(Language, HarveztoneFollowsTheSystemLocale)
{
    SetEdition(Edition::Harveztone);
    for (const auto& [locale, expected] : { std::pair { "de_DE.UTF-8", "Speichern" }, { "fr_FR", "Save" },
             { "de_AT@euro", "Speichern" }, { "C.UTF-8", "Save" } }) {
        setenv("LANG", locale, 1);
        // The next lookup has to build the label object anew, and only then is LANG read again.
        // Country and suffix do not matter, as de_AT@euro shows.
        STLabel::getSTLabel()->DeleteMe();
        EXPECT_STREQ(Tr("Save"), expected) << locale;
    }
    // Following the locale stores no choice: the setting answers with its own name, not with _non
    // as after choosing the default.
    EXPECT_EQ(AskStrSetting("Harvetone", "LAST", false), "LAST");
}

TEST_F(Language, OtherThreadsMayLookUpWhileTheLanguageChanges)
{
    // The destructor of the jthread asks the reader to stop and joins it when the test body ends,
    // before the fixture goes. Until then each lookup must give one of the two whole texts.
    std::jthread reader([](std::stop_token stop) {
        while (!stop.stop_requested())
            ASSERT_THAT(Tr("Save"), testing::AnyOf(testing::StrEq("Save"), testing::StrEq("Speichern")));
    });
    for (int round = 0; round < 5; ++round) {
        Choose("Deutsch");
        Choose("English (US)");
    }
}

}
