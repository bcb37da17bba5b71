#pragma once

#include "src/playfield/cannon/views/PartTransformData.h"

#include "platform/core/Component.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenOptions.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Platform
{
class DebrisBody;
}

namespace Game::Cannon
{

/// The cannon's rigid pieces for its break-up: hidden and still while the cannon is whole, thrown apart
/// by `Explode`, glided back to their rest poses by `Restore`. Other parts (the laser beam's generator)
/// may join the pieces at run time.
class CannonExplodeController final : public Platform::Component
{
public:
    // Set on the template.
    std::vector<Platform::DebrisBody*> parts;  // children of the cannon; the first must restore itself
    float forceFrom = 1.0f;
    float forceTo = 1.0f;
    float explosionRadius = 4.0f;  // world units
    float restoreMoveTime = 1.0f;  // seconds at speed 1
    float restoreRotateTime = 1.0f;
    Platform::Ease restoreEaseMove = Platform::Ease::InOutCubic;
    Platform::Ease restoreEaseRotate = Platform::Ease::InOutCubic;
    Platform::RotateMode rotateMode = Platform::RotateMode::Shortest;
    /// Degrees per second of tumble a piece takes per unit of explosion force on it, per unit of mass:
    /// pieces torn off a breaking hull spin as they fly instead of sliding through the air.
    float spinPerForce = 1.0f;

    /// Throws every piece away from a point near `cannonPosition` (random within a unit circle, half a unit
    /// up) with a force of explosionForce² x π times a factor drawn from forceFrom..forceTo.
    void Explode(Platform::Vector3 cannonPosition, float explosionForce);
    /// Glides the self-restoring pieces home at `speed` times the normal pace, on game time; when the last
    /// of them is home (at once when none is restored) runs `onRestored`, then hides the pieces. A restore
    /// asked while one runs replaces it: only the newest callback runs.
    void Restore(float speed, std::function<void()> onRestored);
    /// Every piece back at rest at once, then hidden.
    void RestoreImmediately();
    /// A registered piece back at rest at once, still; an unknown one is left alone.
    void RestorePartImmediately(Platform::DebrisBody& part);
    /// Registers a piece with its current local pose; a listed piece is left as it is.
    void AddPart(Platform::DebrisBody& part, bool autoRestore);
    void RemovePart(Platform::DebrisBody& part);
    void HideParts();

    const PartTransformData* GetPartData(const Platform::DebrisBody& part) const;
    bool IsRestoring() const { return pendingRestores > 0; }

    void Awake() override;

private:
    struct RegisteredPart
    {
        Platform::DebrisBody* Part = nullptr;
        PartTransformData Pose;
        bool Restoring = false;  // on its way home in the running restore
    };

    RegisteredPart* Find(const Platform::DebrisBody& part);
    const RegisteredPart* Find(const Platform::DebrisBody& part) const;
    static PartTransformData CapturePose(Platform::DebrisBody& part, bool autoRestore);
    static void JumpToRest(const RegisteredPart& part);
    void StopGliding(RegisteredPart& part);
    void OnPieceHome(std::uint32_t restore, Platform::DebrisBody* part);
    void FinishRestore();

    std::vector<RegisteredPart> partsTransformData;  // in registration order
    std::function<void()> onRestoredCallback;
    int pendingRestores = 0;        // pieces of the running restore still on their way
    std::uint32_t restoreSerial = 0;  // tells a running restore's tweens from a replaced one's
};

}  // namespace Game::Cannon
