/*
 * Checks the order in which screen changes run when they ask for further ones, and what becomes of
 * the waiting changes when one throws. Dispatch runs its work at once, even inside other work,
 * while Request waits for the running work to end unless the queue is idle.
 */
#include "src/frameworks/ui_frame/ScreenChangeQueue.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Kestrane::UIFramework
{
namespace
{

TEST(ScreenChangeQueue, ChangesAskedDuringWorkRunAfterItInOrderUntilNoneIsLeft)
{
    ScreenChangeQueue queue;
    std::string order;
    queue.Dispatch([&] {
        order += "a";
        queue.Request([&] {
            order += "b";
            queue.Request([&] { order += "d"; });
        });
        queue.Request([&] { order += "c"; });
        // Work nested in work, as a transition ending inside an open: runs now.
        queue.Dispatch([&] { order += "n"; });
    });
    // The nested n comes before b and c although they were requested earlier; d, requested by b,
    // lines up behind c.
    EXPECT_EQ(order, "anbcd");
    EXPECT_FALSE(queue.IsBusy());
    EXPECT_EQ(queue.PendingCount(), 0u);
    queue.Request([&] { order += "e"; });  // idle: at once
    EXPECT_EQ(order, "anbcde");
}

TEST(ScreenChangeQueue, AFailureReachesTheCallerAndLeavesTheQueueUsable)
{
    ScreenChangeQueue queue;
    Platform::LogCapture log;
    int ran = 0;
    EXPECT_THROW(queue.Dispatch([&] {
        // Still waiting when the work throws, so it is dropped and counted in the warning.
        queue.Request([&] { ++ran; });
        throw std::runtime_error("hook failed");
    }),
                 std::runtime_error);
    EXPECT_FALSE(queue.IsBusy());
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "[UIFrame] 1 screen change(s) dropped after an error"));

    // A change that fails while the queue drains stops the rest too.
    EXPECT_THROW(queue.Dispatch([&] {
        queue.Request([] { throw std::runtime_error("open failed"); });
        queue.Request([&] { ++ran; });
    }),
                 std::runtime_error);
    EXPECT_FALSE(queue.IsBusy());
    queue.Request([&] { ++ran; });
    // One, not two: the change behind the failing one was dropped.
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace Kestrane::UIFramework
