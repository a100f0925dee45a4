/*
 * Checks the region menu, the lookup of flags and shared icons, the drawing of icon items in an
 * open menu, and two text lookups. Regions and icons are planted as file attributes in a sandbox,
 * then read back through the menu or FindFlaggeBitmap. Icons hold one palette index per pixel, and
 * plain magenta and cyan ones let a test tell by colour which source an icon came from.
 */
#include "base/Icons.h"
#include "base/MenuSearch.h"
#include "base/Paths.h"
#include "base/RegionNames.h"
#include "kit/interface/Palette.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/storage/NodeInfo.h"
#include "kit/testing/MenuDriver.h"
#include "settings/Colors.h"
#include "tests/support/Sandbox.h"
#include "tests/support/WidgetFixture.h"
#include "widgets/EMenuField.h"
#include "widgets/FlagPopup.h"
#include "widgets/MenuIconItem.h"

#include <filesystem>
#include <set>

using namespace testing;

namespace {

// Both colours must survive the trip through the palette exactly, because the tests compare pixels
// for equality.
constexpr rgb_color kMagenta = { 255, 0, 255, 255 };
constexpr rgb_color kCyan = { 0, 255, 255, 255 };

std::vector<uint8_t> PlainIcon(rgb_color color, size_t size = kMiniIconBytes)
{
    return std::vector<uint8_t>(size, kit::palette_index(color));
}

void PutIcon(BNode& file, const char* attribute, const std::vector<uint8_t>& bits)
{
    file.WriteAttr(attribute, B_RAW_TYPE, 0, bits.data(), bits.size());
}

// A region is an empty file whose attributes carry the data: "L_ASC" holds the code and "LCode"
// the name. The node is returned so that a caller can add an icon to it.
BNode PutOwnRegion(const std::string& code, const std::string& name)
{
    BNode file(PutFile(PathBesideProgram("Language", code + ".region"), "").c_str());
    file.WriteAttrString("L_ASC", code);
    file.WriteAttrString("LCode", name);
    return file;
}

// "label|CFlag|PuID"
std::string Describe(const BMenuItem& item)
{
    const BMessage& message = *item.Message();
    return item.Label() + ("|" + std::string(message.GetString("CFlag"))) + "|"
        + std::to_string(message.GetInt32("PuID"));
}

using RegionMenuTest = WidgetFixture;

TEST_F(RegionMenuTest, ThePopUpListsTheCurrentTheKnownAndTheOwnRegions)
{
    PutOwnRegion("byMU", "Munich");
    PutOwnRegion("xxXX", "X");
    // The list must not depend on the pictures: all 28 known regions still appear without them.
    std::filesystem::remove_all(PathBesideProgram("Language", "Flags"));
    BPopUpMenu menu("regions");
    FillFlagPopup(&menu, 'WFLG', 0);
    // Of the two own regions just one is listed; "xxXX" is left out. A current region of 0 adds
    // nothing at the top.
    EXPECT_EQ(menu.CountItems(), 28 + 1 + 1);

    FillFlagPopup(&menu, 'CGHD', 'deDE');
    // The second call replaces the old items instead of adding to them. Two entries for the
    // current region come first, so the known ones fill indexes 2 to 29 and Munich is at 31.
    // "PuID" counts from the first known region, 0 to 27, and goes on with 28 for the own one.
    ASSERT_EQ(menu.CountItems(), 2 + 28 + 1 + 1);
    EXPECT_EQ(Describe(*menu.ItemAt(0)), "       deDE|deDE|0");
    EXPECT_EQ(Describe(*menu.ItemAt(2)), "      Argentina|arAR|0");
    EXPECT_EQ(Describe(*menu.ItemAt(29)), "      Islamish|IsLa|27");
    EXPECT_EQ(Describe(*menu.ItemAt(31)), "      Munich|Munich|28");
    // An own region carries its name in "CFlag", where a known one has its code, so the code has
    // to be read from "IFlag".
    EXPECT_EQ(menu.ItemAt(31)->Message()->GetInt32("IFlag"), 'byMU');
    EXPECT_EQ(menu.ItemAt(31)->Command(), 'CGHD');
}

TEST_F(RegionMenuTest, EveryOfferedRegionHasAFlagOfItsOwn)
{
    BPopUpMenu menu("regions");
    FillFlagPopup(&menu, 'WFLG', 0);
    std::set<std::string> flags;
    for (size_t index = 0; index < OfferedRegions().size(); index++) {
        // With no current region on top, menu index and OfferedRegions index agree.
        const BBitmap* flag = static_cast<MenuIconItem*>(menu.ItemAt(index))->IconBitmap();
        ASSERT_NE(flag, nullptr) << OfferedRegions()[index];
        // The length is passed because the bits may contain zero bytes. The set drops duplicates,
        // so two regions sharing a flag would make it smaller than the list.
        flags.emplace(static_cast<const char*>(flag->Bits()), flag->BitsLength());
    }
    EXPECT_EQ(flags.size(), OfferedRegions().size());
    EXPECT_EQ(MenuIconItem::FindFlaggeBitmap('none'), nullptr);
}

TEST_F(RegionMenuTest, TheFlagsFileComesBeforeOwnRegionsAndTheseBeforeThePictures)
{
    // Looks the flag up anew each time; a bitmap kept from an earlier call would fail the later
    // checks.
    auto middleOfFlag = [] { return MenuIconItem::FindFlaggeBitmap('deDE')->PixelAt(8, 5); };
    EXPECT_EQ(middleOfFlag(), make_color(204, 0, 0));

    BNode own = PutOwnRegion("deDE", "Mine");
    PutIcon(own, kit::kMiniIconAttribute, PlainIcon(kCyan));
    BNode flagsFile(PutFile(PathBesideProgram("Language", "flags_icons"), "").c_str());
    // An icon one byte short or one byte long is ignored, and the lookup goes on to the own
    // region's cyan icon.
    for (size_t wrongSize : { 255, 257 }) {
        PutIcon(flagsFile, "deDE", PlainIcon(kMagenta, wrongSize));
        EXPECT_EQ(middleOfFlag(), kCyan);
    }
    PutIcon(flagsFile, "deDE", PlainIcon(kMagenta));
    EXPECT_EQ(middleOfFlag(), kMagenta);
}

TEST_F(RegionMenuTest, AnOpenMenuShowsIconsStatusBoxesAndRedLabels)
{
    BNode file(PutFile(HomePath("linked.txt"), "").c_str());
    PutIcon(file, kit::kMiniIconAttribute, PlainIcon(kCyan));
    auto* link = new BMessage('LINK');
    link->AddString("link_t", file.Path());
    auto* person = new MenuIconItem("     Hill", new BMessage('L4PE'), MenuIconItem::kStylePerson);
    person->SetIconData(PlainIcon(kMagenta));
    person->redLabel = true;

    auto* menu = new BPopUpMenu("icons");
    menu->AddItem(person);
    menu->AddItem(new MenuIconItem("       file", link, MenuIconItem::kStyleFile));
    // Style 3 draws a status box chosen by the message code; 'OUIx' is expected in the colour
    // uc_CLO.
    menu->AddItem(new MenuIconItem("  closed", new BMessage('OUIx'), 3));
    auto* field = window->Add(new EMenuField(BRect(10, 10, 300, 30), "field", "", menu, true));
    kit::driver::Click(field->MenuBar());
    ASSERT_TRUE(kit::MenuDriver::WaitUntilOpen());
    kit::driver::Settle();

    // The menu is its own window and, having opened last, is taken from the end of the list.
    const std::unique_ptr<BBitmap> shown = kit::driver::Screenshot(kit::driver::VisibleWindows().back());
    auto count = [&](const std::function<bool(rgb_color)>& matches) {
        int pixels = 0;
        for (int32 index = 0; index < shown->Rows() * shown->Columns(); index++)
            pixels += matches(shown->PixelAt(index % shown->Columns(), index / shown->Columns()));
        return pixels;
    };
    // 256 is a full 16 by 16 icon, so none of it may be clipped or painted over. Box and label get
    // loose lower bounds instead, as smoothed text has few pixels of the pure colour. The limit on
    // blue keeps the magenta icon out of the count of red ones.
    EXPECT_EQ(count([](rgb_color pixel) { return pixel == kMagenta; }), 256);
    EXPECT_EQ(count([](rgb_color pixel) { return pixel == kCyan; }), 256);
    EXPECT_GT(count([](rgb_color pixel) { return pixel == Opaque(uc_CLO); }), 50);
    EXPECT_GT(count([](rgb_color pixel) { return pixel.red > 200 && pixel.green < 90 && pixel.blue < 90; }), 10);
    kit::MenuDriver::Dismiss();
}

TEST_F(RegionMenuTest, EverySharedIconHasAPictureAndUnpaddedBits)
{
    // SubjobBar has to remain the last value of Icon, or icons after it go unchecked.
    for (int number = 0; number <= static_cast<int>(Icon::SubjobBar); number++) {
        const BBitmap& icon = *SharedIcon(static_cast<Icon>(number));
        const std::span<const uint8_t> bits = IconBits(static_cast<Icon>(number));
        EXPECT_EQ(bits.size(), static_cast<size_t>(icon.Rows() * icon.Columns())) << number;
        // A 16 by 16 icon must have fewer than 192 transparent pixels, which an empty picture
        // fails.
        EXPECT_LT(std::ranges::count(bits, B_TRANSPARENT_MAGIC_CMAP8), std::ssize(bits) * 3 / 4) << number;
    }
}

TEST(RegionNames, TheFirstKnownCodeInTheTextWins)
{
    EXPECT_EQ(GetNameForCC("Harvetone.deDE"), "Deutsch");
    EXPECT_EQ(GetNameForCC("nlBE"), "Belgium");
    // A text with no known code comes back unchanged.
    EXPECT_EQ(GetNameForCC("xxXX"), "xxXX");
}

TEST(MenuSearch, FindsByBeginningOrByInsideAndFallsBackToTheExactLabel)
{
    BMenu menu("search");
    for (const char* label : { "EUR Euro", "  USD", "USD Dollar", "CHF" })
        menu.AddItem(new BMenuItem(label, nullptr));
    auto found = [&](const char* text, bool contains) { return menu.IndexOf(OwnFindMenuItem(&menu, text, contains)); };
    // With true, a match at the very start of a label does not count: "USD" skips "USD Dollar" and
    // finds "  USD". "CHF" is found because it equals the whole label, while "EUR" merely begins
    // one and gives nothing.
    EXPECT_EQ(found("USD", true), 1);
    EXPECT_EQ(found("USD", false), 2);
    EXPECT_EQ(found("CHF", true), 3);
    EXPECT_LT(found("EUR", true), 0);
    EXPECT_LT(found(nullptr, true), 0);
}

}
