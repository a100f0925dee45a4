/*
 * Follows contacts from files in the people folder to the fields of the worker window.
 * PutContact() writes a file with attributes, PeopleList::Scan() sorts the contacts into groups,
 * and Pick() clicks the picker and chooses from the pop-up built from them. The first two tests
 * scan the folder directly; the others open a project and then the window. Contacts are usually
 * written before that, but the last test adds one later to show that the picker notices it.
 */
#include "editors/PeopleList.h"
#include "editors/PersonTank.h"
#include "editors/WeekView.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/TextControl.h"
#include "kit/storage/AttributeFile.h"
#include "kit/storage/Node.h"
#include "tests/editors/WorkerWindowFixture.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/Sandbox.h"
#include "widgets/TIOView.h"
#include "widgets/clView.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A contact file whose data lie in its attributes; an empty text leaves the attribute out.
BNode PutContact(const std::string& file, const std::string& name, const std::string& email,
    const std::string& group = "", const std::string& birthday = "")
{
    BNode node(PutFile(HomePath("people/" + file), "").c_str());
    // The pairs hold references to the parameters, so the texts are not copied; they need to live
    // only until the loop is done.
    const std::pair<const char*, const std::string&> attributes[]
        = { { "META:name", name }, { "META:email", email }, { "META:group", group }, { "META:birthday", birthday } };
    for (const auto& [attribute, text] : attributes) {
        if (!text.empty())
            node.WriteAttrString(attribute, text);
    }
    // Handed back so that a test can add further attributes or read later what the program has
    // written.
    return node;
}

// "group: name <email> [group text]" for each person, top level last.
std::vector<std::string> Listing(const PeopleList& list)
{
    std::vector<std::string> lines;
    const auto add = [&](const std::string& group, const PeopleContact& person) {
        lines.push_back(group + ": " + person.name + " <" + person.email + "> [" + person.group + "]");
    };
    for (const PeopleGroup& group : list.Groups()) {
        // A group without people gets a line of its own, such as "Painters: -", or the listing
        // could not tell it from a group that does not exist.
        if (group.people.empty())
            lines.push_back(group.label + ": -");
        for (const PeopleContact& person : group.people)
            add(group.label, person);
    }
    // These people have no group label, so their lines begin with ": ".
    for (const PeopleContact& person : list.Ungrouped())
        add("", person);
    return lines;
}

class PeoplePickerTest : public WorkerWindowFixture {
protected:
    // The text is copied while the locks are held, because the pointer from the control is good
    // only as long as its text is unchanged.
    std::string Text(const char* name)
    {
        return Locked([&] { return std::string(Find<BTextControl>(name)->Text()); });
    }

    // Opens the picker's pop-up and chooses a person from it.
    bool Pick(const std::vector<std::string>& path)
    {
        kit::driver::Click(Find("pview"));
        // Waits for rest only after a successful choice; a path that is not in the menu gives
        // false.
        return kit::MenuDriver::Choose(path) && kit::driver::Settle();
    }
};

TEST_F(PeoplePickerTest, ContactsAreGroupedByTheirFirstGroup)
{
    PutContact("a", "Rita Roth", "rita@example.org", "Carpenters,Office");
    PutContact("b", "Otto Lang", "", "Painters"); // no address: not listed, but its group stays
    PutContact("c", "Nora Klein", "nora@example.org");
    PutContact("d", "Sven Berg", "sven@example.org", "Carpenters");
    PutContact("e", "", "anon@example.org", "Office"); // no name
    PutContact("f", "Ida Ott", "ida@example.org", "Office");
    PutFile(HomePath("people/g"), "a file without attributes");

    const PeopleList list = PeopleList::Scan(PeopleList::FolderPath());
    EXPECT_TRUE(list.Loaded());
    // Of seven files four count: "a", "c", "d" and "f". "b" has no address, "e" no name and "g" no
    // attributes.
    EXPECT_EQ(list.Count(), 4);
    // Groups stand in the order in which the files bring them up, not by alphabet.
    // "Carpenters,Office" files its person under the first name only, but the whole text is kept
    // with the person.
    EXPECT_THAT(Listing(list),
        ElementsAre("Carpenters: Rita Roth <rita@example.org> [Carpenters,Office]",
            "Carpenters: Sven Berg <sven@example.org> [Carpenters]", "Painters: -",
            "Office: Ida Ott <ida@example.org> [Office]", ": Nora Klein <nora@example.org> [-no-]"));

    const std::unique_ptr<BPopUpMenu> menu = list.Menu();
    // Three groups and one person without a group, who follows them at the top level as item 3.
    // The empty group "Painters" keeps its item.
    ASSERT_EQ(menu->CountItems(), 4);
    EXPECT_STREQ(menu->ItemAt(0)->Label(), "Carpenters");
    EXPECT_STREQ(menu->SubmenuAt(0)->ItemAt(1)->Label(), "     Sven Berg");
    const BMessage* chosen = menu->ItemAt(3)->Message();
    // A multi-character constant is an int and what is unsigned, so the cast keeps the comparison
    // between equal types.
    EXPECT_EQ(chosen->what, static_cast<uint32>('L4PE'));
    EXPECT_STREQ(chosen->GetString("people"), "Nora Klein");
    EXPECT_STREQ(chosen->GetString("mail"), "nora@example.org");
    EXPECT_STREQ(chosen->GetString("group"), "-no-");
}

TEST_F(PeoplePickerTest, DamagedOrOverlongAttributesGiveWhatCanBeRead)
{
    BNode icon = PutContact("a", "Rita Roth", "rita@example.org");
    const std::vector<uint8_t> bits(256, 42);
    icon.WriteAttr("BEOS:M:STD_ICON", B_RAW_TYPE, 0, bits.data(), bits.size());
    // Only 100 bytes against the 256 of the first contact. The icon is then left empty, but the
    // person is still listed.
    PutContact("b", "Sven Berg", "sven@example.org").WriteAttr("BEOS:M:STD_ICON", B_RAW_TYPE, 0, bits.data(), 100);
    PutFile(HomePath("people/c"), "");
    // Stands in the place of the attributes of "c": a proper beginning followed by text that
    // cannot be read as attributes. The contact then has no name and drops out, which leaves
    // three.
    PutFile(HomePath("people/.c.attr"), "KITATTR1\nnot what it should be");
    BNode longGroup = PutContact("d", "Ida Ott", "ida@example.org", std::string(2000, 'G'));

    const PeopleList list = PeopleList::Scan(PeopleList::FolderPath());
    ASSERT_EQ(list.Count(), 3);
    // The 2000 letters are cut to 1023, in the group's label and in the person's group text alike.
    EXPECT_EQ(list.Groups().at(0).label.size(), 1023u);
    EXPECT_EQ(list.Groups().at(0).people.at(0).group.size(), 1023u);
    EXPECT_EQ(list.Ungrouped().at(0).icon, bits);
    EXPECT_THAT(list.Ungrouped().at(1).icon, IsEmpty());
    EXPECT_EQ(PeopleList::ReadText(BNode(HomePath("people/c").c_str()), "META:name"), "");
}

TEST_F(PeoplePickerTest, APickedContactFillsTheShownWorker)
{
    PutContact("a", "Rita Roth", "rita@example.org", "Carpenters,Office");
    PutContact("b", "Nora Klein", "nora@example.org", "Shop");
    PutContact("c", "Bob", "bob@example.org", "Shop");
    OpenProject(kWorkerProject);
    OpenWindow();
    EXPECT_EQ(Locked([&] { return Find<PersonTank>("pview")->People().Count(); }), 3);

    // A contact that is a worker already changes nothing.
    ShowWorker(2);
    ASSERT_TRUE(Pick({ "Shop", "Bob" }));
    // The contact is refused with this alert, and the worker on show, "Cy", keeps the name.
    EXPECT_THAT(alerts.Texts(), ElementsAre("Bob \nbob@example.org \n\n\t..is always in Vuroriduz-List !"));
    EXPECT_EQ(Text("wnam"), "Cy");

    ShowWorker(1);
    ASSERT_TRUE(Pick({ "Carpenters", "Rita Roth" }));
    EXPECT_EQ(Text("wnam"), "Rita Roth");
    EXPECT_EQ(Text("wali"), "rita@example.org");
    // The cost centre takes the whole group text, not just the first group under which the menu
    // lists the contact.
    EXPECT_EQ(Text("wkst"), "Carpenters,Office");
    EXPECT_EQ(WorkerNamed("Rita Roth").id, 2);
    EXPECT_EQ(Locked([&] { return Find<clView>("peol")->Text(); }), "open people");
    // Waits for the notice, which passes through the application and need not be in the log yet.
    const BMessage notice = routed.WaitFor('WBRA');
    EXPECT_STREQ(notice.GetString("informer"), "SetFromPeople");

    // A group of four letters is no cost centre.
    ASSERT_TRUE(Pick({ "Shop", "Nora Klein" }));
    EXPECT_EQ(Text("wnam"), "Nora Klein");
    // Still the text from the contact picked before, because "Shop" did not replace it.
    EXPECT_EQ(Text("wkst"), "Carpenters,Office");
}

TEST_F(PeoplePickerTest, TheBirthdayIsWrittenToTheContact)
{
    const BNode contact = PutContact("bob", "Bob", "bob@example.org");
    OpenProject(kWorkerProject);
    OpenWindow();
    SwitchToDetails();
    EXPECT_FALSE(Locked([&] { return Find("tiob")->IsHidden(); }));
    // Shown in place of a birthday while the contact has none.
    EXPECT_EQ(ValueOf("tiob"), "Empty..");

    Enter("tiob", "1980/05/17");
    // The file gets the date with a blank at its end, while the field shows it without one.
    EXPECT_EQ(contact.ReadAttrString("META:birthday"), "1980/05/17 ");
    // Goes to the next worker and back, so that the field is filled anew and does not merely keep
    // what was typed.
    Post('WUI+');
    Post('WUI-');
    EXPECT_EQ(ValueOf("tiob"), "1980/05/17");
    // Taking the text over as it is adds no second blank.
    kit::driver::Click({ Find("tiob"), BPoint(20, 10) });
    kit::driver::Type(Window(), "\n");
    EXPECT_EQ(contact.ReadAttrString("META:birthday"), "1980/05/17 ");

    // A worker without a contact has no birthday field.
    Post('WUI+');
    EXPECT_TRUE(Locked([&] { return Find("tiob")->IsHidden(); }));
    EXPECT_EQ(Locked([&] { return Find<clView>("peol")->Text(); }), "unknown ../people");
}

TEST_F(PeoplePickerTest, WithoutContactsThePickerOpensTheFolder)
{
    // Takes the place of xdg-open and has to exist before the first click, which would otherwise
    // start the real program.
    const FakeProgram opener("xdg-open");
    OpenProject(kWorkerProject);
    OpenWindow();
    kit::driver::Click(Find("pview"));
    EXPECT_THAT(alerts.Texts(), ElementsAre(" No people .. \n Create some !"));
    // The number is the index of the call, counted from 0, and the result is its list of
    // arguments: the folder alone.
    EXPECT_THAT(opener.WaitForCall(0), ElementsAre(HomePath("people")));

    // The secondary button opens the folder as well, as the second call, and brings up no menu.
    kit::driver::Click(Find("pview"), B_SECONDARY_MOUSE_BUTTON);
    EXPECT_THAT(opener.WaitForCall(1), ElementsAre(HomePath("people")));
    EXPECT_FALSE(kit::MenuDriver::IsOpen());
}

TEST_F(PeoplePickerTest, AMissingFolderIsSaidWhenPeopleAreAskedFor)
{
    // Removed before the window opens, so that its first look for people already fails. That is
    // recorded as not loaded and stays silent until a click asks for people.
    std::filesystem::remove_all(HomePath("people"));
    OpenProject(kWorkerProject);
    OpenWindow();
    EXPECT_EQ(alerts.Count(), 0u);
    EXPECT_FALSE(Locked([&] { return Find<PersonTank>("pview")->People().Loaded(); }));
    kit::driver::Click(Find("pview"));
    EXPECT_THAT(alerts.Texts(), ElementsAre(" <../people> Folder missing\n "));
    EXPECT_FALSE(kit::MenuDriver::IsOpen());

    PutContact("a", "Rita Roth", "rita@example.org");
    // The window was open before this contact existed, so the click must read the folder again
    // rather than rely on the failed first attempt.
    ASSERT_TRUE(Pick({ "Rita Roth" }));
    EXPECT_EQ(Text("wnam"), "Rita Roth");
}

} // namespace
