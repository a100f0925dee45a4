/*
 * Checks the functions that label, list and edit the codes of a format line, and the geometry of
 * the tiles that show such a line. A line is a plain string with one character per code, and the
 * group passed along decides what a character means. Edits hand back the new line, or std::nullopt
 * when there is no room, so a refusal differs from an empty line. The layout tests work on
 * rectangles and offsets alone and need no window.
 */
#include "config/FormatLineCodes.h"
#include "config/FormatTileLayout.h"

#include <gmock/gmock.h>

namespace {

TEST(FormatLineCodes, EachGroupLabelsItsCodesAndMarksTheOthers)
{
    // A code that the worker, subjob or memo group lacks gives a label with the character's
    // decimal value: 'A' is 65, '0' is 48, '9' is 57. The order group answers "-nf-" instead, and
    // kNoFormatGroup "{na}" even for 'T'.
    const struct {
        int32 group;
        char code;
        const char* label;
    } cases[] = {
        { kOrderLine, '0', "OrderNr" },
        { kOrderLine, '4', "Forecast date " },
        { kOrderLine, '8', "Open Hours: " },
        { kOrderLine, '9', "Status:" },
        { kOrderLine, 'z', "-nf-" },
        { kWorkerLine, '3', "Workingweek:" },
        { kWorkerLine, '4', "hourly wage:" },
        { kWorkerLine, '5', "Currency Unit:" },
        { kWorkerLine, '6', "monthly salary:" },
        { kWorkerLine, 'A', "?worker <65>?" },
        { kSubjobLine, '1', "Status:" },
        { kSubjobLine, '2', "Worker" },
        { kSubjobLine, '6', "Currency" },
        { kSubjobLine, '7', "OrderNr" },
        { kSubjobLine, '0', "?subjob <48>?" },
        { kMemoLine, '1', "MemoText" },
        { kMemoLine, '3', "Currency" },
        { kMemoLine, '9', "?memo <57>?" },
        { kHtmlLine, '3', "Deadline " },
        { kHtmlLine, 's', "incl.Subjobs" },
        { kHtmlLine, 'o', "incl.Subjobs" },
        { kHtmlLine, 'i', "incl.Snapshot" },
        { kHtmlLine, 'c', "Job-Color-Legende" },
        { kMemoLine, 'T', "TAB" },
        { kHtmlLine, 'B', "CR" },
        { 7, 'W', "*WORKER" },
        { 7, '1', "{na}" },
        { kNoFormatGroup, 'T', "{na}" },
    };
    for (const auto& [group, code, label] : cases)
        EXPECT_EQ(GetGroupLabelFunk(group, code), label) << group << " " << code;
}

TEST(FormatLineCodes, TheMemoAlphabetStandsInForUnknownGroups)
{
    // The HTML alphabet holds neither T nor B, though 'B' has a label in that group.
    EXPECT_EQ(GroupAlphabet(kOrderLine), "01234789|TB");
    EXPECT_EQ(GroupAlphabet(kHtmlLine), "0123479|sic");
    EXPECT_EQ(GroupAlphabet(kMemoLine), "321|TB");
    EXPECT_EQ(GroupAlphabet(12), "321|TB");
    EXPECT_EQ(GroupAlphabet(kNoFormatGroup), "321|TB");
}

TEST(FormatLineCodes, EditsKeepALineWithinFifteenCodes)
{
    EXPECT_EQ(ToggleCode("0T1", '1'), "0T");
    EXPECT_EQ(ToggleCode("0T1", '2'), "0T12");
    EXPECT_EQ(ToggleCode("0T1", 'T'), "0T1T") << "a tab is always added";
    // Only the first match goes, so the last tab of "T0T" stays.
    EXPECT_EQ(RemoveCode("T0T", 'T'), "0T");
    EXPECT_EQ(RemoveCode("0", '5'), "0");

    // Seven BT pairs and the 0 make 15 codes, exactly the limit.
    const std::string full = "BTBTBTBTBTBTBT0";
    ASSERT_EQ(full.size(), kMaxFormatLineLength);
    EXPECT_FALSE(HasRoom(full));
    EXPECT_EQ(AppendCode(full, 'T'), std::nullopt);
    EXPECT_EQ(ToggleCode(full, '1'), std::nullopt);
    EXPECT_EQ(ToggleCode(full, '0'), "BTBTBTBTBTBTBT") << "taking a code out always works";
    // Without its first B the line has 14 codes, so one more fits.
    EXPECT_EQ(AppendCode(full.substr(1), 'T'), "TBTBTBTBTBTBT0T");
}

TEST(FormatTileLayout, TilesStandSideBySideWithAGap)
{
    // A tile is 8 wider than its text and starts 2 after its neighbour: 20 gives 0 to 28, and 33.5
    // counts as 34, giving 30 to 72. The content width adds the gap once more: 72 + 2 = 74.
    const std::vector<BRect> frames = TileFrames({ 20, 33.5f });
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], BRect(0, 1, 28, 18));
    EXPECT_EQ(frames[1], BRect(30, 1, 72, 18));
    EXPECT_EQ(TileContentWidth(frames), 74);
    EXPECT_EQ(TileContentWidth({}), 0);
}

TEST(FormatTileLayout, TheMarkerDecidesWhatADragDoes)
{
    const BRect tile(30, 1, 72, 18);
    const BRect marker = DragMarker(tile);
    EXPECT_EQ(marker, BRect(30, 0, 72, 19));
    // The rows sit on both sides of each limit. Moved by 42, the marker's left edge is at 72,
    // level with the tile's right edge, and only 43 passes it. Moved down by 38, its top is 20
    // below the tile's bottom at 18 and the tile stays; 39 makes that 21 and removes it. Removal
    // wins over a sideways move and ignores first and last.
    const struct {
        const char* name;
        BPoint moved;
        bool first, last;
        TileMove move;
    } cases[] = {
        { "less than its width to the right", { 42, 0 }, false, false, TileMove::Stay },
        { "past its right edge", { 43, 0 }, false, false, TileMove::SwapRight },
        { "past its right edge as the last", { 43, 0 }, false, true, TileMove::Stay },
        { "past its left edge", { -43, 0 }, false, false, TileMove::SwapLeft },
        { "past its left edge as the first", { -43, 0 }, true, false, TileMove::Stay },
        { "20 pixels below", { 0, 20 }, false, false, TileMove::Stay },
        { "20 pixels clear below", { 0, 38 }, false, false, TileMove::Stay },
        { "21 pixels clear below", { 0, 39 }, false, false, TileMove::Remove },
        { "20 pixels clear above", { 0, -38 }, true, true, TileMove::Stay },
        { "21 pixels clear above", { 0, -39 }, true, true, TileMove::Remove },
        { "clear and sideways", { 80, -39 }, false, false, TileMove::Remove },
    };
    for (const auto& [name, moved, first, last, move] : cases)
        EXPECT_EQ(TileMoveFor(tile, marker.OffsetByCopy(moved), first, last), move) << name;
}

TEST(FormatTileLayout, TheScrollBarCoversWhatIsNotVisible)
{
    // The range is 200 and not the bare difference of 190, and the proportion is 200 / 400.
    // Content that fits gives a range of 0, not a negative one.
    const StripScrolling wide = StripScrollingFor(210, 400);
    EXPECT_EQ(wide.range, 200);
    EXPECT_FLOAT_EQ(wide.proportion, 0.5f);
    const StripScrolling narrow = StripScrollingFor(210, 100);
    EXPECT_EQ(narrow.range, 0);
    EXPECT_FLOAT_EQ(narrow.proportion, 0.5f);
}

} // namespace
