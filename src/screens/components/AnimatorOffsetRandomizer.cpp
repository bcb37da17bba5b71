/*
 * Seeds a private random stream from the instance id, then draws a new offset from 0 to 1 whenever
 * the object is enabled.
 */
#include "src/screens/components/AnimatorOffsetRandomizer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"

namespace UI::Components
{

void AnimatorOffsetRandomizer::Awake() { m_random.Reseed(GetInstanceId()); }

void AnimatorOffsetRandomizer::OnEnable()
{
    if (Platform::Animator* animator = GetSceneObject().GetComponent<Platform::Animator>())
        animator->SetFloat(OffsetParameter, m_random.FloatBetween(0.0f, 1.0f));
}

}  // namespace UI::Components
