/*
 * Checks that a handle leads only to the object it was issued for. Get and Remove answer null for
 * zero, for another table's handle, for an unused index and for a handle whose slot has been
 * filled again.
 */
#include "platform/tables/handle_table.h"

#include <gtest/gtest.h>

namespace {

using platform::HandleKind;
using platform::HandleTable;

TEST(HandleTable, StaleAndForeignHandlesLookUpToNothing) {
    HandleTable<int> windows(HandleKind::Window);
    HandleTable<int> dcs(HandleKind::Dc);
    std::uintptr_t first = windows.Add(std::make_shared<int>(1));
    std::uintptr_t dc = dcs.Add(std::make_shared<int>(2));
    ASSERT_NE(first, 0u);
    EXPECT_EQ(*windows.Get(first), 1);
    EXPECT_EQ(windows.Get(dc), nullptr) << "a handle of another kind";
    EXPECT_EQ(windows.Get(0), nullptr);
    EXPECT_EQ(windows.Get(first + 1), nullptr) << "an index never issued";

    ASSERT_NE(windows.Remove(first), nullptr);
    std::uintptr_t reused = windows.Add(std::make_shared<int>(3));
    EXPECT_NE(reused, first) << "the reused slot has a new generation";
    EXPECT_EQ(windows.Get(first), nullptr) << "the stale handle";
    EXPECT_EQ(*windows.Get(reused), 3);
    EXPECT_EQ(windows.Remove(first), nullptr);
    // The refused Remove must not have taken the new entry out of the reused slot.
    EXPECT_EQ(windows.All().size(), 1u);
}

} // namespace
