#pragma once

// The reward bursts over the currency HUD of the chosen generation, both standing in the world in front of
// the main camera as in the game (the camera sees the 9-unit-wide field), with the HUD's counters on show.

#include "tests/screens/hud/HudFixture.h"

#include "src/screens/bursts/BurstEffectManager.h"
#include "src/screens/bursts/BurstTemplates.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

#include <string_view>
#include <vector>

namespace Game::Fx::Testing
{

class BurstsFixture : public UI::Panels::Testing::HudFixture
{
protected:
    static constexpr float FieldHalfHeight = 8.0f;  // 9 units across a portrait screen

    Game::Fx::BurstEffectManager* manager = nullptr;

    /// `withHud` false leaves the HUD unopened: the flights then have nowhere to go.
    void Start(UI::Panels::Testing::Generation chosen = UI::Panels::Testing::Generation::New, bool withHud = true)
    {
        Build(chosen, {}, rig.camera);
        rig.camera->SetOrthographicSize(FieldHalfHeight);
        BurstTemplates::Register(rig.core.runtime.GetResources());
        if (withHud)
        {
            controller.Open();
            Enter(GameState::Waiting);
            Seconds(1.0);
        }
        manager = &rig.scene->CreateObject("BurstEffectManager").AddComponent<BurstEffectManager>();
        rig.core.container.Inject(manager);
        manager->Init();
    }

    /// The burst pictures on show, in the order they were taken; `name` keeps one template's ("Coin").
    std::vector<Platform::SceneObject*> Shown(std::string_view name = {}) const
    {
        std::vector<Platform::SceneObject*> shown;
        const Platform::SceneObject* root = manager->GetBurstFxRoot();
        for (std::size_t i = 0; root != nullptr && i < root->GetChildCount(); ++i)
        {
            Platform::SceneObject& child = root->GetChild(i);
            if (child.IsActiveSelf() && (name.empty() || child.GetName() == name))
                shown.push_back(&child);
        }
        return shown;
    }

    Platform::Vector3 IconPosition(InventoryType type) const { return Counter(type).CoinTransform()->GetPosition(); }
};

}  // namespace Game::Fx::Testing
