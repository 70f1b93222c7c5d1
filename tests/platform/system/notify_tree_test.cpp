/*
 * Builds real directories in a sandbox and counts the watches an InotifyTree places on them, to
 * hold it to its depth limit and its total limit. The count is read straight after Open, and in
 * the second test once more after ReadChanges has met directories made later.
 */
#include "platform/system/inotify_tree.h"
#include "platform/win_system.h"
#include "tests/driver/sandbox.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace {

using platform::InotifyTree;

constexpr DWORD kFilter = 27;

TEST(NotifyTree, WatchesNoDeeperThanTheDepthBound) {
    testdrv::Sandbox box;
    std::string path = box.Home();
    for (int level = 0; level < InotifyTree::kMaxDepth + 4; ++level) {
        path += "/d";
        ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    }
    InotifyTree tree(true, kFilter);
    ASSERT_TRUE(tree.Open(box.Home()));
    // The home directory takes one watch and each of the kMaxDepth levels below it one more; the
    // four deeper levels get none.
    EXPECT_EQ(tree.WatchCount(), static_cast<std::size_t>(InotifyTree::kMaxDepth) + 1);

    InotifyTree flat(false, kFilter);
    ASSERT_TRUE(flat.Open(box.Home()));
    EXPECT_EQ(flat.WatchCount(), 1u);
}

TEST(NotifyTree, WatchesNoMoreThanTheCountBoundAlsoWhenTheTreeGrows) {
    testdrv::Sandbox box;
    const std::size_t kMany = InotifyTree::kMaxWatches + 100;
    for (std::size_t i = 0; i < kMany; ++i)
        ASSERT_EQ(mkdir((box.Home() + "/d" + std::to_string(i)).c_str(), 0700), 0);
    InotifyTree tree(true, kFilter);
    ASSERT_TRUE(tree.Open(box.Home()));
    EXPECT_LE(tree.WatchCount(), InotifyTree::kMaxWatches);
    EXPECT_GT(tree.WatchCount(), 1u);

    for (std::size_t i = 0; i < 50; ++i)
        ASSERT_EQ(mkdir((box.Home() + "/late" + std::to_string(i)).c_str(), 0700), 0);
    EXPECT_TRUE(tree.ReadChanges());
    EXPECT_LE(tree.WatchCount(), InotifyTree::kMaxWatches);
}

} // namespace
