/*
 * Checks how list views turn clicks, keys and item changes into selection and invocation messages,
 * and how an outline list folds. The fixture builds a list in a scroll view, aims at rows through
 * their current frames and reads the indices from the logged messages. Taking them empties the
 * log, so stray messages must be cleared or taken before the next step.
 */
#include "kit/interface/OutlineListView.h"
#include "kit/interface/ScrollView.h"
#include "kit/interface/StringItem.h"
#include "tests/kit/interface/ControlsTest.h"

#include <deque>

namespace {

using Indices = std::vector<int32>;

// The items come first, so that they outlive the window.
struct ItemStore {
    // A deque leaves its elements in place as it grows, so the pointers handed to the list stay
    // valid; a vector could move them.
    std::deque<BStringItem> items;
};

class ListTest : private ItemStore, public ControlsTest {
protected:
    template <typename List = BListView> List* AddList(list_view_type type, const std::vector<uint32>& levels)
    {
        auto* made = new List(BRect(10, 10, 210, 160), "list", type);
        for (const uint32 level : levels)
            made->AddItem(&items.emplace_back("item", level));
        made->SetSelectionMessage(new BMessage('sele'));
        made->SetInvocationMessage(new BMessage('invo'));
        Add(new BScrollView("scroll", made, B_FOLLOW_NONE, 0, false, true));
        list = made;
        return made;
    }

    kit::driver::Spot Row(int32 index, float x = 100)
    {
        return { list, Read([&] { return BPoint(x, list->ItemFrame(index).top + 5); }) };
    }

    // The indices in the one message sent since the last call.
    Indices TakeIndices(const char* code = "sele")
    {
        Indices indices;
        // Indices are collected before the codes are taken, because that call empties the log. A
        // message without any index, sent when the selection becomes empty, gives an empty result.
        for (const BMessage& message : log.All()) {
            for (int32 index = 0, count = 0; message.FindInt32("index", count, &index) == B_OK; ++count)
                indices.push_back(index);
        }
        EXPECT_EQ(TakeCodes(), code);
        return indices;
    }

    BListView* list = nullptr;
};

}

// The double click hits a row that is already selected, so just the invocation is sent. The click
// at y 140 is below the three rows and clears the selection, after which Enter has nothing to
// invoke.
TEST_F(ListTest, MessagesCarryTheIndexAndNoneWhenNothingIsSelected)
{
    AddList(B_SINGLE_SELECTION_LIST, { 0, 0, 0 });
    Locked([&] { list->Select(2); });
    EXPECT_EQ(TakeIndices(), Indices { 2 });
    kit::driver::Click(Row(1), B_PRIMARY_MOUSE_BUTTON, B_SHIFT_KEY);
    EXPECT_EQ(TakeIndices(), Indices { 1 });
    kit::driver::DoubleClick(Row(1));
    EXPECT_EQ(TakeIndices("invo"), Indices { 1 });
    kit::driver::Click({ list, BPoint(50, 140) });
    EXPECT_EQ(TakeIndices(), Indices {});
    kit::driver::Type(window, "\n");
    EXPECT_EQ(TakeCodes(), "");
}

// Row 3 stays the anchor, so shift with the up arrow grows 1..3 to 0..3. Removing item 1 from the
// selection 0, 1, 3 drops it and shifts 3 down to 2.
TEST_F(ListTest, ShiftExtendsAndControlToggles)
{
    AddList(B_MULTIPLE_SELECTION_LIST, { 0, 0, 0, 0, 0 });
    kit::driver::Click(Row(3));
    log.Clear();
    kit::driver::Click(Row(1), B_PRIMARY_MOUSE_BUTTON, B_SHIFT_KEY);
    EXPECT_EQ(TakeIndices(), (Indices { 1, 2, 3 }));
    kit::driver::PressKey(window, B_UP_ARROW_KEY, B_SHIFT_KEY);
    EXPECT_EQ(TakeIndices(), (Indices { 0, 1, 2, 3 }));
    kit::driver::Click(Row(2), B_PRIMARY_MOUSE_BUTTON, B_CONTROL_KEY);
    EXPECT_EQ(TakeIndices(), (Indices { 0, 1, 3 }));
    Locked([&] { list->RemoveItem(1); });
    EXPECT_EQ(TakeIndices(), (Indices { 0, 2 }));
}

TEST_F(ListTest, KeysScrollToTheSelectionAndPassOverDisabledItems)
{
    AddList(B_SINGLE_SELECTION_LIST, std::vector<uint32>(50));
    Locked([&] {
        list->ItemAt(48)->SetEnabled(false);
        list->MakeFocus();
    });
    kit::driver::PressKey(window, B_END_KEY);
    EXPECT_EQ(TakeIndices(), Indices { 49 });
    EXPECT_TRUE(Read([&] { return list->Bounds().Contains(list->ItemFrame(49)); }));
    kit::driver::PressKey(window, B_UP_ARROW_KEY);
    EXPECT_EQ(TakeIndices(), Indices { 47 });
}

// Folding row 1 hides the selected level 2 item: five rows become four and the selection empties.
// Folding row 0 leaves the two top-level rows. Removing row 1 takes its nested item along, so the
// full count goes from 5 to 3.
TEST_F(ListTest, OutlineFoldsNestedLevelsAndDropsTheHiddenSelection)
{
    auto* outline = AddList<BOutlineListView>(B_SINGLE_SELECTION_LIST, { 0, 1, 2, 1, 0 });
    const auto visible = [&] { return Read([&] { return outline->CountItems(); }); };
    kit::driver::Click(Row(2));
    log.Clear();

    kit::driver::Click(Row(1, 20));
    EXPECT_EQ(visible(), 4);
    EXPECT_EQ(TakeIndices(), Indices {});
    kit::driver::Click(Row(0, 6));
    EXPECT_EQ(visible(), 2);
    kit::driver::Click(Row(0, 6));
    EXPECT_EQ(visible(), 4) << "the inner level stays folded";

    Locked([&] { outline->RemoveItem(1); });
    EXPECT_EQ(Read([&] { return outline->FullListCountItems(); }), 3);
}
