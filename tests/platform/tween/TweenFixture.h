#pragma once

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Platform
{

class TweenHost final : public Component
{
};

/// A runtime with a tween manager and one scene object to animate; frames are 1/60 s of virtual time.
struct TweenFixture : ::testing::Test
{
    Runtime runtime;
    TweenManager tweens{runtime};
    Scene* scene = nullptr;
    SceneObject* object = nullptr;
    TweenHost* host = nullptr;
    std::vector<std::string> trace;

    void SetUp() override
    {
        runtime.Scenes().RegisterScene("Test", [](Scene&) {});
        scene = &runtime.Scenes().LoadScene("Test");
        object = &scene->CreateObject("Target");
        host = &object->AddComponent<TweenHost>();
    }

    Transform& transform() { return object->GetTransform(); }
    void SetTimeScale(float scale) { runtime.GetClock().SetTimeScale(scale); }
};

}  // namespace Platform
