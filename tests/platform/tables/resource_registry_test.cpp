/*
 * Checks that entries are found by number, that the later of two registrations under one number
 * wins, and that anything else is a miss.
 */
#include "platform/tables/resource_registry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ResourceRegistry, FindsTheLatestRegistrationByNumberOnly) {
    platform::ResourceRegistry<std::string> registry;
    registry.Register(104, "first");
    registry.Register(104, "second");
    registry.Register(105, "other");
    EXPECT_EQ(registry.Find(MAKEINTRESOURCEA(104)), "second");
    EXPECT_EQ(registry.Find(MAKEINTRESOURCEA(105)), "other");
    EXPECT_EQ(registry.Find(MAKEINTRESOURCEA(106)), "") << "never registered";
    // MAKEINTRESOURCEA puts the number into the pointer value itself, while this is a real address
    // of digits.
    EXPECT_EQ(registry.Find("104"), "") << "a name given as text";
    EXPECT_EQ(registry.Find(nullptr), "");
}

} // namespace
