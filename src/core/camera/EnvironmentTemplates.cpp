/*
 * Registers two templates with the resource store, a cloud and the whole themed backdrop, and
 * builds each as a tree of sprite objects. One helper makes every sprite: it sets the shape,
 * drawing order and a default colour, then lists the renderer by colour role in a ThemedParts on
 * the root being built. Sky, shark and ground share the backdrop's list, while each cloud carries
 * its own. The backdrop only hands the cloud template to its spawner and builds no cloud itself.
 */
#include "src/core/camera/EnvironmentTemplates.h"

#include "src/core/camera/EnvironmentCameraFitter.h"
#include "src/core/camera/EnvironmentPalette.h"
#include "src/core/camera/EnvironmentShapes.h"
#include "src/core/camera/EnvironmentThemePainter.h"
#include "src/core/camera/RandomCloudSpawner.h"
#include "src/core/camera/SharkAnimationComponent.h"
#include "src/core/camera/SharkSwim.h"
#include "src/core/camera/ThemedParts.h"
#include "src/frameworks/injection/AutoInjector.h"

#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Game::Environment
{
namespace
{

using Role = EnvironmentColorRole;

constexpr const char* SortingLayer = "Background";

// Drawing order within the background layer, back to front. The ground covers the fin's lower part, so
// the fin seems to cut up through it; the mound lies on top of the ground.
namespace Order
{
constexpr std::int32_t SkyFill = 0;
constexpr std::int32_t SkyFade = 1;
constexpr std::int32_t SkyGlow = 2;
constexpr std::int32_t Sun = 3;
// Every cloud uses the same two numbers, so where clouds overlap, all undersides lie behind all
// puffs. The underside is the same outline shifted by (0.05, -0.09), so just a sliver below and to
// the right shows; drawn above the puffs it would cover them.
constexpr std::int32_t CloudShade = 10;
constexpr std::int32_t CloudPuffs = 11;
constexpr std::int32_t FarHills = 20;
constexpr std::int32_t NearHills = 21;
constexpr std::int32_t SharkFin = 30;
constexpr std::int32_t SharkShade = 31;
// Must stay above the hills, which are whole discs: the first far hill has radius 2.6 and peak
// 1.2, so its centre is at -1.4 and it runs down to -4. The ground hides the part below y = 0.
constexpr std::int32_t Ground = 40;
constexpr std::int32_t GroundDepth = 41;
constexpr std::int32_t GroundPebbles = 42;
constexpr std::int32_t GroundShadow = 43;
constexpr std::int32_t GroundLip = 44;
constexpr std::int32_t GroundRim = 45;
constexpr std::int32_t SharkMoundRim = 46;
// Above the rim because the soil bump is the rim's bump shrunk by 0.05 units, which leaves the
// rim's colour showing as a thin edge.
constexpr std::int32_t SharkMoundSoil = 47;
}  // namespace Order

// Role and order are separate, so a piece can share another's colour and still lie elsewhere in
// the stack.
void AddSprite(Platform::SceneObject& parent, std::string name, Platform::SpriteShape shape, std::int32_t order, Role role,
               ThemedParts& parts)
{
    Platform::SceneObject& object = parent.CreateChild(std::move(name));
    auto& renderer = object.AddComponent<Platform::SpriteRenderer>(std::make_shared<const Platform::SpriteShape>(std::move(shape)));
    renderer.SetSortingLayerName(SortingLayer);
    renderer.SetSortingOrder(order);
    // The shapes are white, so this colour is what paints them until a theme's colour replaces it.
    renderer.SetColor(EnvironmentPalette::Default().Of(role));
    parts.Add(role, renderer);
}

void BuildSky(Platform::SceneObject& root, ThemedParts& parts)
{
    Platform::SceneObject& sky = root.CreateChild("Sky");
    AddSprite(sky, "SkyFill", EnvironmentShapes::SkyFill(), Order::SkyFill, Role::SkyTop, parts);
    AddSprite(sky, "SkyFade", EnvironmentShapes::SkyFade(), Order::SkyFade, Role::SkyBottom, parts);
    AddSprite(sky, "SkyGlow", EnvironmentShapes::SkyGlow(), Order::SkyGlow, Role::SkyGlow, parts);
    AddSprite(sky, "Sun", EnvironmentShapes::Sun(), Order::Sun, Role::Sun, parts);
    AddSprite(sky, "FarHills", EnvironmentShapes::FarHills(), Order::FarHills, Role::FarHills, parts);
    AddSprite(sky, "NearHills", EnvironmentShapes::NearHills(), Order::NearHills, Role::NearHills, parts);
}

void BuildGround(Platform::SceneObject& root, ThemedParts& parts)
{
    Platform::SceneObject& ground = root.CreateChild("Ground");
    AddSprite(ground, "GroundFill", EnvironmentShapes::GroundFill(), Order::Ground, Role::Ground, parts);
    AddSprite(ground, "GroundDepth", EnvironmentShapes::GroundDepth(), Order::GroundDepth, Role::GroundDepth, parts);
    AddSprite(ground, "GroundPebbles", EnvironmentShapes::GroundPebbles(), Order::GroundPebbles, Role::GroundPebbles, parts);
    AddSprite(ground, "GroundShadow", EnvironmentShapes::GroundShadow(), Order::GroundShadow, Role::GroundShadow, parts);
    AddSprite(ground, "GroundLip", EnvironmentShapes::GroundLip(), Order::GroundLip, Role::GroundLip, parts);
    AddSprite(ground, "GroundRim", EnvironmentShapes::GroundRim(), Order::GroundRim, Role::GroundRim, parts);
}

void BuildShark(Platform::SceneObject& root, ThemedParts& parts)
{
    // Hidden until its first showing; the animation places it along the floor.
    Platform::SceneObject& shark = root.CreateChild("Shark");
    shark.SetActive(false);
    Platform::SceneObject& fin = shark.CreateChild("Fin");
    AddSprite(fin, "FinBody", EnvironmentShapes::SharkFin(), Order::SharkFin, Role::SharkFin, parts);
    AddSprite(fin, "FinShade", EnvironmentShapes::SharkShade(), Order::SharkShade, Role::SharkShade, parts);
    Platform::SceneObject& mound = shark.CreateChild("Mound");
    // The mound borrows the ground's rim and lip roles, so the bump matches the floor it rises
    // from in any theme.
    AddSprite(mound, "MoundRim", EnvironmentShapes::SharkMoundRim(), Order::SharkMoundRim, Role::GroundRim, parts);
    AddSprite(mound, "MoundSoil", EnvironmentShapes::SharkMoundSoil(), Order::SharkMoundSoil, Role::GroundLip, parts);
    auto& swim = shark.AddComponent<Animations::SharkSwim>();
    swim.Fin = &fin;
    swim.Mound = &mound;
    // Taken from the animation component so both work with one duration.
    swim.ShownSeconds = Animations::SharkAnimationComponent::ShownSeconds;

    // Sits on a sibling, not on the shark, which starts inactive.
    root.CreateChild("SharkAnimation").AddComponent<Animations::SharkAnimationComponent>().Shark = &shark;
}

}  // namespace

void EnvironmentTemplates::Register(Platform::Resources& resources)
{
    // Consecutive clouds take the outlines in turn, so a sky of a few clouds never repeats one shape.
    resources.RegisterTemplate(CloudPath, [nextVariant = 0](Platform::SceneObject& root) mutable {
        // The counter lives in the registered lambda, so successive builds get 0, 1, 2, then (2 +
        // 1) % 3 = 0.
        BuildCloud(root, nextVariant);
        nextVariant = (nextVariant + 1) % EnvironmentShapes::CloudVariantCount;
    });
    // Looked up when built, so the two registrations may come in either order.
    resources.RegisterTemplate(ThemeEnvironmentPath, [&resources](Platform::SceneObject& root) {
        // Held by reference, so the resources must still be alive whenever an environment is
        // built.
        BuildThemeEnvironment(root, resources.LoadTemplate(CloudPath));
    });
}

void EnvironmentTemplates::BuildThemeEnvironment(Platform::SceneObject& root, const Platform::Template* cloud)
{
    // The injector comes first: it fills the painter and the fitter as the object wakes, before the painter
    // listens for the theme. The painter before the fitter, so a missing camera service cannot cost the
    // environment its colours.
    root.AddComponent<Kestrane::InjectionFramework::AutoInjector>();
    root.AddComponent<EnvironmentThemePainter>();
    root.AddComponent<EnvironmentCameraFitter>();
    // Needed before the builders below, which add their renderers to it.
    ThemedParts& parts = root.AddComponent<ThemedParts>();

    // Build order does not decide what covers what; the sorting orders do, so the mound still
    // draws over the ground built after it.
    BuildSky(root, parts);
    Platform::SceneObject& clouds = root.CreateChild("Clouds");
    clouds.AddComponent<Animations::RandomCloudSpawner>().CloudTemplate = cloud;
    BuildShark(root, parts);
    BuildGround(root, parts);
}

// Both pictures must get the same variant, or the underside would not follow the puffs. Any int
// works, since the shapes wrap it round the outlines.
void EnvironmentTemplates::BuildCloud(Platform::SceneObject& root, int variant)
{
    ThemedParts& parts = root.AddComponent<ThemedParts>();
    AddSprite(root, "CloudShade", EnvironmentShapes::CloudShade(variant), Order::CloudShade, Role::CloudShade, parts);
    AddSprite(root, "CloudPuffs", EnvironmentShapes::CloudPuffs(variant), Order::CloudPuffs, Role::Cloud, parts);
}

}  // namespace Game::Environment
