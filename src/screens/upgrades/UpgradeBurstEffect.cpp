/*
 * Plays a short burst of one ring and several sparks, then gives its object back. OnEnable
 * restarts it, LateUpdate advances the time, and Apply draws the whole look from a progress of 0
 * to 1, so no state builds up between frames.
 */
#include "src/screens/upgrades/UpgradeBurstEffect.h"

#include "src/frameworks/pooling/SceneObjectPool.h"

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace UI::Panels
{

void UpgradeBurstEffect::OnEnable()
{
    elapsed = 0.0f;
    finished = false;
    // Drawn at once, so a reused object does not show the faded end of its last run.
    Apply(0.0f);
}

void UpgradeBurstEffect::LateUpdate()
{
    if (finished)
        return;
    // Real time: the menu may sit at any time scale, and interface effects never slow down with play.
    elapsed += Platform::Runtime::Current().GetClock().UnscaledDeltaTime();
    if (elapsed >= Duration)
    {
        Finish();
        return;
    }
    Apply(elapsed / Duration);
}

void UpgradeBurstEffect::Apply(float progress)
{
    // Fast at first, then slowing: at progress 0.5 easeOut is 0.75, so the ring's scale is 0.8125
    // and its alpha 0.3.
    const float easeOut = 1.0f - (1.0f - progress) * (1.0f - progress);
    const float fade = 1.0f - progress;
    if (Platform::UI::Graphic* graphic = ring.Get())
    {
        const float scale = 0.25f + 0.75f * easeOut;
        graphic->GetTransform().SetLocalScale({scale, scale, 1.0f});
        graphic->SetAlpha(0.6f * fade);
    }
    for (int i = 0; i < SparkCount; ++i)
    {
        Platform::UI::Graphic* spark = sparks[static_cast<std::size_t>(i)].Get();
        if (spark == nullptr)
            continue;
        // Evenly round the centre, every other spark a little shorter so the burst does not read as a wheel.
        const float angle = (static_cast<float>(i) + 0.5f) * 2.0f * std::numbers::pi_v<float> / SparkCount;
        // At half time even sparks have gone 0.75 of SparkTravel and odd ones 0.525.
        const float reach = SparkTravel * easeOut * (i % 2 == 0 ? 1.0f : 0.7f);
        spark->GetRectTransform().SetAnchoredPosition({std::cos(angle) * reach, std::sin(angle) * reach});
        const float size = 1.0f - 0.5f * progress;
        spark->GetTransform().SetLocalScale({size, size, 1.0f});
        spark->SetAlpha(fade);
    }
}

void UpgradeBurstEffect::Finish()
{
    // Stops LateUpdate from handing the object back twice; OnEnable clears it for the next run.
    finished = true;
    Platform::SceneObject& object = GetSceneObject();
    if (Kestrane::ObjectPooling::SceneObjectPool* pool = Kestrane::ObjectPooling::SceneObjectPool::GetPoolOfInstance(object))
        pool->Push(object);
    else
        object.SetActive(false);
}

}  // namespace UI::Panels
