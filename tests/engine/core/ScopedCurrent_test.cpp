/*
 * Covers a per-type "current" pointer that follows object lifetimes: constructing a Service makes
 * it current, destroying it brings back an older living one.
 */
#include "engine/core/ScopedCurrent.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Service : engine::ScopedCurrent<Service> {
    explicit Service(int id) : id(id) {}
    int id;
};

// 0 stands for no current object, so the tests number theirs from 1.
int CurrentId() { return Service::Current() ? Service::Current()->id : 0; }

TEST(ScopedCurrent, TheNewestLivingOneIsCurrentAndTheOlderComesBack)
{
    EXPECT_EQ(Service::Current(), nullptr);
    {
        Service first(1);
        EXPECT_EQ(CurrentId(), 1);
        {
            Service second(2);
            EXPECT_EQ(CurrentId(), 2);
        }
        EXPECT_EQ(CurrentId(), 1);
    }
    EXPECT_EQ(Service::Current(), nullptr);
}

TEST(ScopedCurrent, OneEndingOutOfOrderOnlyLeavesTheChain)
{
    auto first = std::make_unique<Service>(1);
    auto second = std::make_unique<Service>(2);
    auto third = std::make_unique<Service>(3);
    // The middle one goes first, so ending the third must lead to the first, not to the destroyed
    // second.
    second.reset();
    EXPECT_EQ(CurrentId(), 3);
    third.reset();
    EXPECT_EQ(CurrentId(), 1) << "the chain skips the one that ended";
    first.reset();
    EXPECT_EQ(Service::Current(), nullptr);
}

} // namespace
