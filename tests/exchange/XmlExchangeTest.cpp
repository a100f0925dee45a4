/*
 * Hands files to XML_Splice as a drop message would and checks the alerts, the messages posted to
 * the app and what became of the project and the holiday list. Drop writes its text to plan.xml
 * and passes it to DropFile, which clears alerts and posts first, so that a check sees only the
 * latest import. Export goes the other way, and its text can be dropped again. A test that needs
 * an open project creates a TestProject itself, because the fixture has none and some tests depend
 * on that. The holiday list is a singleton backed by a file, so UseHolidays has to replace both.
 */
#include "base/Paths.h"
#include "base/ProjectGlobals.h"
#include "base/Text.h"
#include "exchange/XmlFrame.h"
#include "exchange/XmlSplice.h"
#include "kit/storage/NodeInfo.h"
#include "kit/testing/AlertDriver.h"
#include "model/ProjectDocument.h"
#include "model/ProjectFile.h"
#include "model/STHolidays.h"
#include "settings/Settings.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

// The fixture has one worker, 'Zoë & Sons' with ID 41, and one order, 'Fence'. Several tests
// derive their input from it by replacing or cutting text.
std::string ProjectExport()
{
    return FileContents(SourcePath("tests/fixtures/project-export.xml"));
}

// An empty id leaves the choice of a number to the import. Both texts go in unescaped, so they
// must not contain markup characters.
std::string WorkerXml(const std::string& name, const std::string& id)
{
    return "<worker><name>" + name + "</name><card_id>" + id + "</card_id><wko_exec></wko_exec></worker>";
}

// The three texts are the ones by which the import recognises an order that the project already
// has.
std::string OrderXml(const std::string& name, const std::string& infoA, const std::string& infoB)
{
    return "<order><oauft>" + name + "</oauft><oznr>" + infoA + "</oznr><owkz>" + infoB
        + "</owkz><otyp>2</otyp></order>";
}

std::vector<std::string> Texts(const std::vector<qj_calday>& days)
{
    std::vector<std::string> texts;
    std::ranges::transform(days, std::back_inserter(texts), CDay2str);
    return texts;
}

std::string HolidayFile()
{
    return PathBesideProgram("Language", "holiday.wqh");
}

class XmlExchange : public testing::Test {
protected:
    XmlExchange() { UseHolidays("[HD][ever/12/25][Christmas][deDE]\n"); }

    static void UseHolidays(const std::string& list)
    {
        prefsdata |= kOptionUseHolidays;
        PutFile(HolidayFile(), list);
        // Discards the list in memory, so that the next getSTHolidays reads the file just written.
        // Done before PutFile, it could leave room for the old content to be loaded again.
        STHolidays::getSTHolidays()->DeleteMe();
    }

    void DropFile(const std::string& path, int32 mode = kImportEverything)
    {
        alerts.Clear();
        app.Posts().Clear();
        const entry_ref ref(path);
        BMessage drop(B_SIMPLE_DATA);
        drop.AddRef("refs", &ref);
        XML_Splice(&drop, mode);
    }

    void Drop(const std::string& text, int32 mode = kImportEverything)
    {
        DropFile(PutFile(HomePath("plan.xml"), text), mode);
    }

    // A region code limits the export to that region, while 0 and '_all' take in every one. The
    // header has to come first and XML_End last, since each call adds its part to the same file.
    static std::string Export(uint32 region)
    {
        const std::string path = HomePath("holidays.xml");
        EXPECT_TRUE(XML_Header(path.c_str()));
        EXPECT_TRUE(STHolidays::getSTHolidays()->SaveAsXML(path.c_str(), region));
        EXPECT_TRUE(XML_End(path.c_str()));
        return FileContents(path);
    }

    kit::AlertDriver alerts;
    RecordingApp app;
};

}

TEST_F(XmlExchange, ADroppedProjectFileIsOpened)
{
    // The ending .hvn decides here, even though the mode asks for orders only. Quote, semicolon
    // and spaces in the name must reach the request unchanged.
    DropFile(PutFile(HomePath("it's; mine.hvn"), ""), kImportOrders);

    ASSERT_EQ(app.Posts().Codes(), "OPEN");
    const BMessage request = app.Posts().All().front();
    EXPECT_STREQ(request.GetString("open"), "it's; mine.hvn");
    EXPECT_EQ(request.GetInt32("_far_folder_"), 1);
    EXPECT_EQ(request.GetString("open_prefs"), HomePath("it's; mine.hvn"));
}

TEST_F(XmlExchange, AProjectExportAddsItsWorkersAndOrders)
{
    const TestProject project;
    Drop(ProjectExport());

    EXPECT_THAT(alerts.Texts(), ElementsAre(" 1 Worker\n 1 Order\n ..added"));
    EXPECT_THAT(app.Posts().Codes(), EndsWith("OUPU 2000 3000 WB_A"));
    // The project is renamed after the imported file, plan.xml giving plan_dragupdate, which keeps
    // a later save away from the file it was opened from.
    EXPECT_EQ(project.Workers().projectName, "plan_dragupdate");
    EXPECT_EQ(DEFS_ORD_IO, "plan_dragupdate");

    const Worker& worker = project.WorkerNamed("Zoë & Sons");
    EXPECT_EQ(std::tie(worker.id, worker.alias, worker.kostNr), std::tuple(41, "zoe@example.org", "Paint"));
    EXPECT_EQ(std::tie(worker.multiuse, worker.region, worker.maxHdy), std::tuple(true, uint32 { 'atAT' }, 25));
    EXPECT_EQ(std::tie(worker.week[0].start, worker.week[0].end, worker.week[1].hours), std::tuple(630, 1500, 415));
    EXPECT_EQ(worker.weekHours, 1215);
    EXPECT_THAT(Texts(worker.uDays), ElementsAre("2027/02/01", "2027/02/02"));
    EXPECT_EQ(worker.DayCodeAt(worker.TableIndex({ 2027, 1, 5 })), kDayIll);

    const Order& order = project.OrderNamed("Fence");
    EXPECT_EQ(std::tie(order.infoA, order.infoB), std::tuple("Mr Roth", "Larch, tarred"));
    EXPECT_EQ(std::tie(order.deadline, order.planDate), std::tuple("2027/03/12", "2027/03/09"));
    EXPECT_EQ(std::tie(order.oneed, order.status, order.type), std::tuple(true, kOrderProgress, kOrderSingle));
    EXPECT_THAT(order.links, ElementsAre("/drawings/fence.pdf", "https://example.org/?a=1&b=2"));
    std::vector<std::tuple<BRect, int32, int, TInt, std::string>> subjobs;
    for (const auto& subjob : order.subjobs)
        subjobs.emplace_back(subjob->storedFrame, subjob->workerID, subjob->status, subjob->hours, subjob->text);
    // The first entry is a note without a worker, the second belongs to the worker imported along
    // with it, and the third to worker 2, whom the sample project already has.
    EXPECT_THAT(subjobs,
        ElementsAre(std::tuple(BRect(10, 10, 20, 20), kInfoFieldID, 0, 0, "Ring first"),
            std::tuple(BRect(120, 30, 200, 50), 41, 0, 630, "-"), std::tuple(BRect(220, 30, 300, 50), 2, 1, 200, "")));
}

TEST_F(XmlExchange, TheOrderAndWorkerWindowsTakeOnlyTheirOwnKind)
{
    {
        // The block closes this project before the next is opened, so the second import meets the
        // untouched sample again.
        const TestProject project;
        const std::string name = DEFS_WKO_IO;
        Drop(ProjectExport(), kImportWorkers);
        EXPECT_THAT(alerts.Texts(), ElementsAre(" 1 Worker\n 0 Order\n ..added"));
        // With workers only, the order in the file is passed over: its message is not posted and
        // the project keeps its name.
        EXPECT_THAT(app.Posts().Codes(), Not(HasSubstr("3000")));
        EXPECT_EQ(DEFS_WKO_IO, name);
    }
    const TestProject project;
    // Taking orders only leaves worker 41 unknown. The added j_pers supplies a name for the alert,
    // and it is also appended to the subjob's text, turning "-" into "- - Zoe", so the assignment
    // can still be read there.
    Drop(ReplaceAll(ProjectExport(), "<j_id>41</j_id>", "<j_id>41</j_id><j_pers>Zoe</j_pers>"), kImportOrders);
    EXPECT_THAT(alerts.Texts(),
        ElementsAre("\n In  JOB 'Fence'\nWorker: '41 | Zoe' \n  not found\n\n", " 0 Worker\n 1 Order\n ..added"));
    EXPECT_EQ(project.OrderNamed("Fence").subjobs[1]->text, "- - Zoe");
}

TEST_F(XmlExchange, TakenIdsAndKnownOrdersAreRefused)
{
    const TestProject project;
    // ID 2 is taken in the project, and E repeats the 50 that D has just brought, so A and E are
    // refused. Of the two orders, the second differs in its last text and is added.
    Drop("<WQ_proj>" + WorkerXml("A", "2") + WorkerXml("B", "") + WorkerXml("C", "") + WorkerXml("D", "50")
        + WorkerXml("E", "50") + OrderXml("Wardrobe", "Family Schulz", "Birch ply, 3 doors")
        + OrderXml("Wardrobe", "Family Schulz", "Oak"));

    EXPECT_THAT(alerts.Texts(),
        ElementsAre("Oopss..  WorkerID in trouble :\n [ID:2]  [ID:50] ",
            "\n JOB 'Wardrobe'\n ZNR: Family Schulz' \n  Error!\n", " 3 Worker\n 1 Order\n ..added"));
    // B and C stand before D in the file and still get numbers above its 50, so new IDs must be
    // chosen with the whole file in view.
    EXPECT_EQ(project.WorkerNamed("B").id, 51);
    EXPECT_EQ(project.WorkerNamed("C").id, 52);
}

TEST_F(XmlExchange, AnOrderIsKnownOnlyWhenAllThreeTextsAreTheSame)
{
    // The first row repeats a known order. Each of the others lengthens or shortens just one text,
    // so comparing only the beginnings, in either direction, would wrongly refuse some of them.
    const struct {
        const char* name;
        const char* infoA;
        const char* infoB;
        bool added;
    } cases[] = {
        { "Shop counter", "Bakery Meier", "Oak, oiled", false },
        { "Shop counter 2", "Bakery Meier", "Oak, oiled", true },
        { "Shop", "Bakery Meier", "Oak, oiled", true },
        { "Shop counter", "Bakery Meier and Sons", "Oak, oiled", true },
        { "Shop counter", "Bakery Meier", "Oak", true },
        { "Shop counter", "Bakery Meier", "Oak, oiled and waxed", true },
    };
    for (const auto& [name, infoA, infoB, added] : cases) {
        // A fresh project for each row keeps an order added by one row from being known to the
        // next.
        const TestProject project;
        project.Orders().AddOrderZgr(std::make_unique<Order>(false));
        const size_t before = project.Orders().Orders().size();
        Drop("<WQ_proj>" + OrderXml(name, infoA, infoB));
        EXPECT_EQ(project.Orders().Orders().size(), before + (added ? 1 : 0))
            << name << " | " << infoA << " | " << infoB;
    }
}

TEST_F(XmlExchange, ManyKnownOrdersAreListedInAFileBesideTheImport)
{
    const TestProject project;
    std::string orders;
    for (int i = 0; i < 30; i++)
        orders += OrderXml("Wardrobe", "Family Schulz", "Birch ply, 3 doors");
    const std::string path = PutFile(HomePath("plan.xml"), "<WQ_proj>" + orders + OrderXml("Chest", "-", "-"));
    // The list of refused orders repeats customer texts from the import, so it is expected to take
    // over these narrow permissions.
    std::filesystem::permissions(path, std::filesystem::perms(0600));
    DropFile(path);

    const std::vector<std::string> texts = alerts.Texts();
    // Thirty refusals give five single alerts, one that names the list file and the final summary,
    // hence seven. The file holds all thirty, including the five already shown.
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[4], "\n JOB 'Wardrobe'\n ZNR: Family Schulz' \n  Error!\n");
    EXPECT_EQ(texts[5],
        "Orders not added, as the project has them already: 30\nThe list of them is in:\n"
            + HomePath("plan_refused.txt"));
    EXPECT_EQ(texts[6], " 0 Worker\n 1 Order\n ..added");
    const std::string list = FileContents(HomePath("plan_refused.txt"));
    EXPECT_EQ(std::ranges::count(list, '\n'), 30);
    EXPECT_TRUE(list.starts_with("Wardrobe\tFamily Schulz\tBirch ply, 3 doors\n"));
    EXPECT_EQ(std::filesystem::status(HomePath("plan_refused.txt")).permissions(), std::filesystem::perms(0600));
}

TEST_F(XmlExchange, OddValuesDoNotMakeTheSavedProjectADamagedOne)
{
    std::string saved;
    {
        const TestProject project;
        // The XML stays well formed, but the deadline is in another notation, the off day has
        // month 13 and the status is 7. The import may accept such a file, yet it must not store
        // values that the project reader would later complain about.
        std::string text = ReplaceAll(ProjectExport(), "2027/03/12", "12.03.2027");
        text = ReplaceAll(ReplaceAll(text, "2027/02/02", "2027/13/45"), "<j_stat>1<", "<j_stat>7<");
        Drop(text);
        // A deadline that cannot be read becomes today's date.
        EXPECT_EQ(project.OrderNamed("Fence").deadline, CDay2str(Today()));
        saved = ProjectText();
    }
    const TestProject reopened(saved);
    EXPECT_EQ(reopened.Report().Describe(), "");
}

TEST_F(XmlExchange, SavingAfterAnImportOverwritesNoEarlierFile)
{
    const TestProject project;
    const std::string original = ProjectsFolder() + "Joinery.hvn";
    ASSERT_TRUE(SaveDocumentAs(original, "Joinery"));
    const std::string before = FileContents(original);
    // Occupies the very name the import will give the project, so that saving has to move on to
    // plan_dragupdate2.
    const std::string earlierImport = PutFile(ProjectsFolder() + "plan_dragupdate.hvn", "earlier work");

    Drop(ProjectExport());
    ASSERT_TRUE(SaveDocument());

    EXPECT_EQ(FileContents(original), before);
    EXPECT_EQ(FileContents(earlierImport), "earlier work");
    EXPECT_THAT(FileContents(ProjectsFolder() + "plan_dragupdate2.hvn"), HasSubstr("[Fence]"));
    ForgetDocument();
}

TEST_F(XmlExchange, OffDaysGoToTheNamedWorkersAfterTheirIllnessDays)
{
    const TestProject project;
    const std::string name = DEFS_WKO_IO;
    // The worker has no card_id and is looked up by name; Nobody matches no one and is left out of
    // the count. 2027/06/08 is listed both as an off day and as an illness day, and illness wins.
    // 2027/06/13 is a Sunday and is not entered as an off day.
    Drop("<worker><name>Paul Gruber</name>\n"
         "<wko_hdyday><hday>2027/06/07</hday><hday>2027/06/08</hday><hday>2027/06/13</hday></wko_hdyday>\n"
         "<wko_illday><iday>2027/06/08</iday></wko_illday></worker><worker><name>Nobody</name></worker>");

    EXPECT_THAT(alerts.Texts(), ElementsAre(" Offdays by 1 Worker updated"));
    const Worker& worker = project.WorkerNamed("Paul Gruber");
    EXPECT_TRUE(worker.IsUrlaub("2027/06/07"));
    EXPECT_TRUE(worker.IsKrank("2027/06/08"));
    EXPECT_FALSE(worker.IsUrlaub("2027/06/08"));
    EXPECT_FALSE(worker.IsUrlaub("2027/06/13")) << "a Sunday";
    EXPECT_EQ(DEFS_WKO_IO, name);
    EXPECT_THAT(app.Posts().Codes(), EndsWith("2000 3000 WB_A"));
}

TEST_F(XmlExchange, WorkersAndOrdersNeedAnOpenProject)
{
    // No TestProject exists here. The second text lacks the enclosing WQ_proj and must be refused
    // just the same.
    for (const std::string& text : { ProjectExport(), WorkerXml("Ann", "1") }) {
        Drop(text);
        EXPECT_THAT(alerts.Texts(), ElementsAre("..open project first"));
        EXPECT_EQ(app.Posts().Codes(), "");
    }
}

TEST_F(XmlExchange, AnUnfitFileIsExplainedAndChangesNothing)
{
    const TestProject project;
    const std::string before = ProjectContent();
    const std::string holidaysBefore = FileContents(HolidayFile());
    const std::string sound = ProjectExport();
    const std::string holiday = "<holiday><hd_r>deDE</hd_r><hd_d>2027/03/04</hd_d><hd_c>Fair</hd_c></holiday>\n";
    // Having the XML type, typed.dat fails on a different check than plan.txt and gets a different
    // message.
    kit::SetFileType(PutFile(HomePath("typed.dat"), ""), "text/xml");

    // Where the text is cut decides which tag is reported: inside an order it is </order>, between
    // two elements </data_list>. The binary text needs its length of 8, as it would otherwise end
    // at the leading zero byte. The crowded file has 10001 workers, one more than allowed, and the
    // huge one is padded with 17 MiB of spaces.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        { "plan.txt", sound, "not an XML-Filetyp.." },
        { "typed.dat", sound, "not an XML-File.." },
        { "cut-in-order.xml", sound.substr(0, sound.find("<j_link>")), " OOPS... \n missing </order> TAG :(" },
        { "cut-between.xml", sound.substr(0, sound.find("<order>")), "missing </data_list>" },
        { "open-value.xml", ReplaceAll(sound, "</oznr>", ""), "missing </oznr>" },
        { "nested.xml", holiday + "<holiday>" + holiday, "missing </holiday>" },
        { "empty.xml", "", "holds no workers" },
        { "binary.xml", std::string("\0\xFF<\0>&#;", 8), "holds no workers" },
        { "huge.xml", sound + std::string(17 << 20, ' '), "cannot be imported" },
        { "crowded.xml", "<WQ_proj>" + ReplaceAll(std::string(10'001, 'x'), "x", WorkerXml("A", "")),
            "more than 10000" },
    };
    for (const auto& [name, text, explanation] : cases) {
        DropFile(PutFile(HomePath(name), text));
        EXPECT_THAT(alerts.Texts(), ElementsAre(HasSubstr(explanation))) << name;
        EXPECT_EQ(app.Posts().Codes(), "") << name;
        // A file may be sound up to the point where it breaks off, so nothing of it may be applied
        // before the whole has been checked.
        EXPECT_EQ(ProjectContent(), before) << name;
        EXPECT_EQ(FileContents(HolidayFile()), holidaysBefore) << name;
    }
}

TEST_F(XmlExchange, ExportedHolidaysOfARegionComeBackTheSame)
{
    // Two of the three holidays belong to atAT, and one of their names contains &, <, > and an
    // apostrophe, which have to survive escaping on the way out and reading on the way in.
    UseHolidays("[HD][ever/12/25][Christmas][deDE]\n[HD][ever/10/26][Tom & <Jerry's> Tag][atAT]\n"
                "[HD][2027/03/29][Ostermontag][atAT]\n");
    const std::string exported = Export('atAT');
    EXPECT_THAT(exported,
        testing::StartsWith(
            "<?xml version=\"1.0\" standalone=\"yes\" ?>\n<!DOCTYPE this_dok SYSTEM \"_harvetone.dtd\">\n"
            "<?xml:Stylesheet href=\"_harvetone.css\" type=\"text/css\"?>\n\n<data_list>\n"
            "\n<next>.</next><calender>\n"
            "<holiday><hd_r>atAT</hd_r><hd_d>ever/10/26</hd_d><hd_c>Tom &amp; &lt;Jerry"));
    EXPECT_THAT(exported, EndsWith("<hd_c>Ostermontag</hd_c></holiday>\n</calender>\n</data_list>\n"));

    // Emptying the list makes both holidays new to the import and leaves them as its only entries,
    // so that exporting every region afterwards must give the same text.
    UseHolidays("");
    Drop(exported);
    EXPECT_THAT(alerts.Texts(), ElementsAre("added 2 Holidays "));
    EXPECT_EQ(app.Posts().Codes(), "HUPD");
    EXPECT_THAT(FileContents(HolidayFile()), HasSubstr("[HD][ever/10/26][Tom & <Jerry's> Tag][atAT]"));
    EXPECT_EQ(Export(0), exported);
}

TEST_F(XmlExchange, KnownAndNamelessHolidaysAreNotAdded)
{
    const auto holiday = [](const std::string& region, const std::string& day) {
        return "<holiday><hd_r>" + region + "</hd_r><hd_d>" + day + "</hd_d><hd_c>Feast</hd_c></holiday>";
    };
    // The first is already covered by the yearly ever/12/25 of deDE. The same day in frFR counts
    // as new once, its repetition does not, and the last has no name, which leaves one holiday
    // added.
    Drop(holiday("deDE", "2027/12/25") + holiday("frFR", "2027/12/25") + holiday("frFR", "2027/12/25")
        + "<holiday><hd_r>itIT</hd_r><hd_d>2027/01/06</hd_d></holiday>");

    EXPECT_THAT(alerts.Texts(), ElementsAre("added 1 Holidays "));
    EXPECT_TRUE(STHolidays::getSTHolidays()->IsHoliday("2027/12/25", 'frFR'));
}

TEST_F(XmlExchange, ExportsWithoutHolidaysOrWithoutAFolder)
{
    EXPECT_THAT(Export('_all'), HasSubstr("Christmas"));
    // A region without entries still gets an empty calender element, whereas an empty list, tested
    // at the end, writes none at all.
    EXPECT_THAT(Export('frFR'), EndsWith("<data_list>\n\n<next>.</next><calender>\n</calender>\n</data_list>\n"));

    // The folder is not created on demand; each of the three steps has to report the failure
    // itself.
    const std::string nowhere = HomePath("missing/holidays.xml");
    EXPECT_FALSE(XML_Header(nowhere.c_str()));
    EXPECT_FALSE(STHolidays::getSTHolidays()->SaveAsXML(nowhere.c_str(), 0));
    EXPECT_FALSE(XML_End(nowhere.c_str()));

    UseHolidays("");
    EXPECT_THAT(Export(0), EndsWith("<data_list>\n</data_list>\n"));
}
