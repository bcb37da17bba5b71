/*
 * Checks the pool for plain objects and the event type its notices use. Objects move between pool
 * and caller as unique_ptr, so a popped object belongs to its holder until it is pushed back, even
 * if the pool is disposed in the meantime.
 */
#include "src/frameworks/pooling/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Kestrane::ObjectPooling
{
namespace
{
// The tag keeps the constructor argument, which shows whether an object was built by Allocate, by
// a Pop with an argument, or by default.
struct Request
{
    Request() = default;
    explicit Request(std::string tag) : Tag(std::move(tag)) {}
    std::string Tag = "default";
};

TEST(ObjectPool, PopConstructsOnlyWhenEmptyAndReusesLastInFirstOut)
{
    std::unique_ptr<ObjectPool<Request>> pool = ObjectPool<Request>::CreatePool();
    int created = 0;
    pool->OnInstanceCreated().AddListener([&created](Request&) { ++created; });
    pool->Allocate(2, std::string("warm"));

    // Arguments to Pop matter only when it has to construct. The two warm objects come back with
    // their old tag, and the third call finds the pool empty and builds "grown".
    std::unique_ptr<Request> a = pool->Pop(std::string("unused"));
    std::unique_ptr<Request> b = pool->Pop(std::string("unused"));
    std::unique_ptr<Request> c = pool->Pop(std::string("grown"));
    EXPECT_EQ(3, created);
    EXPECT_EQ("warm", a->Tag);
    EXPECT_EQ("grown", c->Tag);
    EXPECT_EQ("default", pool->Pop()->Tag);

    // Taken before the move, which leaves b empty.
    Request* pushedLast = b.get();
    pool->Push(std::move(a));
    pool->Push(std::move(b));
    EXPECT_EQ(pushedLast, pool->Pop().get());
}

TEST(ObjectPool, DisposeHandsEveryPooledObjectToTheNoticeAndFreesWhatComesBackLater)
{
    std::unique_ptr<ObjectPool<Request>> pool = ObjectPool<Request>::CreatePool();
    pool->Allocate(2);
    std::unique_ptr<Request> outstanding = pool->Pop();
    outstanding->Tag = "outstanding";
    std::vector<std::string> notices;
    pool->OnInstanceDisposed().AddListener([&notices](Request& r) { notices.push_back(r.Tag); });
    pool->OnPoolDisposed().AddListener([&notices] { notices.push_back("pool"); });
    pool->OnInstancePushed().AddListener([&notices](Request&) { notices.push_back("pushed"); });

    pool->DisposePool();
    EXPECT_EQ((std::vector<std::string>{"default", "pool"}), notices);
    EXPECT_EQ("outstanding", outstanding->Tag) << "a popped object stays with its holder";

    pool->Push(std::move(outstanding));
    // A push after disposal raises the disposed notice instead of the pushed one, so no "pushed"
    // entry appears.
    EXPECT_EQ((std::vector<std::string>{"default", "pool", "outstanding"}), notices);
    EXPECT_EQ(0u, pool->GetPooledCount());
    EXPECT_TRUE(pool->IsDisposed());
}

TEST(PoolEvent, AHandlerRemovedWhileRaisingIsNotCalledAgainAndOneAddedWaits)
{
    PoolEvent<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference and reads the real token
    // once the raise begins.
    PoolEvent<int>::Token second = 0;
    event.AddListener([&](int) {
        calls.push_back("first");
        event.RemoveListener(second);
        event.AddListener([&](int) { calls.push_back("late"); });
    });
    second = event.AddListener([&](int) { calls.push_back("second"); });

    event.Invoke(1);
    EXPECT_EQ(std::vector<std::string>{"first"}, calls);
    // The first handler and the late one remain; the late one is registered but sits out the raise
    // that added it.
    EXPECT_EQ(2u, event.ListenerCount());
}

}  // namespace
}  // namespace Kestrane::ObjectPooling
