/*
 * Lends each running walk its own scene list from a pool as deep as the deepest nesting so far, so
 * a nested walk can't refill the list an outer one is iterating.
 */
#include "platform/render/SceneWalker.h"

#include <memory>

namespace Platform
{

namespace
{
struct ListStack
{
    // Held by pointer so a list keeps its address when the outer vector grows during a nested
    // walk.
    std::vector<std::unique_ptr<std::vector<Scene*>>> Lists;
    std::size_t Depth = 0;
};

ListStack& Stack()
{
    static ListStack stack;
    return stack;
}

std::vector<Scene*>& Acquire(Runtime& runtime)
{
    ListStack& stack = Stack();
    if (stack.Depth == stack.Lists.size())
        stack.Lists.push_back(std::make_unique<std::vector<Scene*>>());
    std::vector<Scene*>& list = *stack.Lists[stack.Depth++];
    runtime.Scenes().GetLoadedScenes(list);
    return list;
}
}  // namespace

SceneWalker::ScenesInUse::ScenesInUse(Runtime& runtime) : List(Acquire(runtime)) {}

SceneWalker::ScenesInUse::~ScenesInUse()
{
    --Stack().Depth;
}

}  // namespace Platform
