/*
 * Builds the three boss templates in code and puts them, with the catalogue that lists them, into
 * the resource store. Register makes one BossLook per kind, and RegisterBoss stores a builder that
 * owns it; that builder runs BuildBoss, which assembles the object tree on the root it is given
 * and links the components. Object names and nesting matter, because the animation clips find
 * their targets by path. Pictures and animation controllers are shared, while sprites, animators
 * and the pointers between them belong to one root.
 */
#include "src/frameworks/injection/AutoInjector.h"
#include "src/playfield/balls/boss/BossTemplates.h"

#include "src/playfield/balls/BallHitController.h"
#include "src/playfield/balls/boss/BossBallView.h"
#include "src/playfield/balls/boss/BossEightBallController.h"
#include "src/playfield/balls/boss/BossEyes.h"
#include "src/playfield/balls/boss/BossFloatBallController.h"
#include "src/playfield/balls/boss/BossInfoCollection.h"
#include "src/playfield/balls/boss/BossPictures.h"
#include "src/playfield/balls/boss/BossRollBallController.h"

#include "src/core/config/Constants.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/physics/CollisionLayerTable.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/ContactWorld.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Ball::Boss
{

namespace
{
using Platform::SceneObject;
using Platform::Vector3;

constexpr std::string_view SortingLayer = "Balls";
// Pictures have 100 pixels to a world unit, so this is 10 pixels up. The brows use the same spot,
// which keeps their coordinates in line with the eyes.
constexpr Vector3 EyesPosition{0.0f, 0.1f, 0.0f};
constexpr Vector3 MouthPosition{0.0f, -0.66f, 0.0f};
constexpr Vector3 AnchorPosition{0.0f, -0.95f, 0.0f};  // just under the mouth, inside the body
// The badge shares this spot: 46 pixels high, it spans 0.93 to 1.39, inside the body's radius of
// 1.6.
constexpr Vector3 LabelPosition{0.0f, 1.16f, 0.0f};  // on the forehead, clear of the brows
constexpr float LabelSize = 0.42f;  // world units per em
/// How far the pupils slide toward the cannon, in world units, and a little down toward the floor.
constexpr Vector3 PupilsToBossLeft{0.1f, -0.04f, 0.0f};
// Ten pixels across and 4 down put the pupil's centre about 14 from the centre of the white; with
// its radius of 19 it reaches 33, still inside the white's 38. A longer slide has to keep that sum
// below 38.
constexpr Vector3 PupilsToBossRight{-0.1f, -0.04f, 0.0f};

// "Spawn" opens the mouth wide for a moment with a squash of the whole body, then "Idle" closes it.
constexpr const char* FaceStates = R"({
  "Layers": [{"Name": "Base", "DefaultState": "Idle",
    "States": [
      {"Name": "Idle", "Clip": {"Length": 1, "Loop": true, "Tracks": [
        {"Path": "Visual/MouthClosed", "Property": "Active", "Keys": [{"Time": 0, "Value": [1]}]},
        {"Path": "Visual/MouthOpen", "Property": "Active", "Keys": [{"Time": 0, "Value": [0]}]},
        {"Path": "Visual", "Property": "LocalScale", "Keys": [{"Time": 0, "Value": [1, 1, 1]}]}]}},
      {"Name": "Spawn", "Clip": {"Length": 0.6, "Loop": false, "Tracks": [
        {"Path": "Visual/MouthClosed", "Property": "Active", "Keys": [{"Time": 0, "Value": [0]}]},
        {"Path": "Visual/MouthOpen", "Property": "Active", "Keys": [{"Time": 0, "Value": [1]}]},
        {"Path": "Visual/MouthOpen", "Property": "LocalScale", "Keys": [
          {"Time": 0, "Value": [0.5, 0.3, 1]}, {"Time": 0.1, "Value": [1.4, 1.05, 1]},
          {"Time": 0.2, "Value": [1.25, 0.9, 1]}, {"Time": 0.45, "Value": [1.25, 0.9, 1]},
          {"Time": 0.6, "Value": [0.6, 0.35, 1]}]},
        {"Path": "Visual", "Property": "LocalScale", "Keys": [
          {"Time": 0, "Value": [1, 1, 1]}, {"Time": 0.1, "Value": [1.07, 0.94, 1]},
          {"Time": 0.25, "Value": [0.97, 1.03, 1]}, {"Time": 0.6, "Value": [1, 1, 1]}]}]}}],
    "Transitions": [{"From": "Spawn", "To": "Idle", "HasExitTime": true, "ExitTime": 1}]}]
})";

// The trigger "Clip" shuts the eyes for a fifth of a second.
constexpr const char* EyeStates = R"({
  "Parameters": [{"Name": "Clip", "Type": "Trigger"}],
  "Layers": [{"Name": "Base", "DefaultState": "Open",
    "States": [
      {"Name": "Open", "Clip": {"Length": 1, "Loop": true, "Tracks": [
        {"Property": "LocalScale", "Keys": [{"Time": 0, "Value": [1, 1, 1]}]}]}},
      {"Name": "Blink", "Clip": {"Length": 0.22, "Loop": false, "Tracks": [
        {"Property": "LocalScale", "Keys": [
          {"Time": 0, "Value": [1, 1, 1]}, {"Time": 0.09, "Value": [1, 0.08, 1]}, {"Time": 0.22, "Value": [1, 1, 1]}]}]}}],
    "Transitions": [
      {"From": "Any", "To": "Blink", "Conditions": [{"Parameter": "Clip"}]},
      {"From": "Blink", "To": "Open", "HasExitTime": true, "ExitTime": 1}]}]
})";

/// What every instance of one boss kind shares.
struct BossLook
{
    // A set of shared references, so copying a look does not copy the drawings.
    BossPictures::Set Pictures;
    // Goes to an Animator on the root, because its clip paths start at "Visual".
    std::shared_ptr<const Platform::AnimatorController> Face;
    // Goes to an Animator on the Eyes object; its tracks name no path and scale that object
    // itself.
    std::shared_ptr<const Platform::AnimatorController> Eyes;
    bool PupilsFollowCannon = true;
};

// Finds the layer when a boss is built, not when it is registered. The table answers an unknown
// name with a negative number, while 0 is a valid layer and passes the test.
int BallLayer()
{
    if (const int layer = Platform::CollisionLayerTable::FindLayer(Config::Constants::Layers::BALL); layer >= 0)
        return layer;
    Platform::Log::Warning("[BossTemplates] The collision layer \"Ball\" is missing; the boss stays on layer 0");
    return 0;
}

// Adds a child with one sprite and appends it to drawOrder. The order of the calls is thus the
// order of the list the view receives, back to front, so a new picture has to be added at its
// place in the stack.
Platform::SpriteRenderer& AddSprite(SceneObject& parent, std::string name, const Platform::SpriteShape::Ref& picture,
                                    Vector3 localPosition, std::vector<Platform::SpriteRenderer*>& drawOrder)
{
    SceneObject& object = parent.CreateChild(std::move(name));
    object.GetTransform().SetLocalPosition(localPosition);
    auto& renderer = object.AddComponent<Platform::SpriteRenderer>(picture);
    renderer.SetSortingLayerName(SortingLayer);
    drawOrder.push_back(&renderer);
    return renderer;
}

// Works for a controller that has View, BallHitController, mouthClosed and BallSpawnAnchor; a
// CircleCollider2D member is optional.
template <class TController>
void BuildBoss(SceneObject& root, const BossLook& look)
{
    const BossPictures::Set& pictures = look.Pictures;
    root.SetLayer(BallLayer());
    // Pooled instances are made at run time, so they inject themselves from the project container.
    root.AddComponent<Kestrane::InjectionFramework::AutoInjector>();
    auto& collider = root.AddComponent<Platform::CircleCollider>();
    collider.SetRadius(BossTemplates::ColliderRadius);

    std::vector<Platform::SpriteRenderer*> drawOrder;
    // The Spawn clip squashes this object, found by its name. What is drawn hangs below it, while
    // the collider and the spawn anchor belong to the root, so the squash changes neither the hit
    // area nor the release point.
    SceneObject& visual = root.CreateChild("Visual");
    AddSprite(visual, "Back", pictures.Back, {}, drawOrder);
    AddSprite(visual, "Body", pictures.Body, {}, drawOrder);
    AddSprite(visual, "Badge", pictures.Badge, LabelPosition, drawOrder);
    // Has no sprite of its own: it groups whites and pupils so that one scale track shuts both
    // eyes.
    SceneObject& eyes = visual.CreateChild("Eyes");
    eyes.GetTransform().SetLocalPosition(EyesPosition);
    AddSprite(eyes, "EyeWhites", pictures.EyeWhites, {}, drawOrder);
    Platform::SpriteRenderer& pupils = AddSprite(eyes, "Pupils", pictures.Pupils, {}, drawOrder);
    // Hangs on Visual and not on Eyes, so a blink, which squashes Eyes to 0.08 of its height,
    // leaves the brows as they are. It follows the pupils in the list because the lids must cover
    // them.
    AddSprite(visual, "Brows", pictures.Brows, EyesPosition, drawOrder);
    // The face clips find both mouths by these names, so a rename has to be made in FaceStates as
    // well.
    Platform::SpriteRenderer& mouthClosed = AddSprite(visual, "MouthClosed", pictures.MouthClosed, MouthPosition, drawOrder);
    Platform::SpriteRenderer& mouthOpen = AddSprite(visual, "MouthOpen", pictures.MouthOpen, MouthPosition, drawOrder);
    // Matches the Idle state, so the two mouths do not show together before the animator has run.
    mouthOpen.GetSceneObject().SetActive(false);
    Platform::SpriteRenderer& hitFlash = AddSprite(visual, "HitFlash", pictures.HitFlash, {}, drawOrder);
    // The renderer is switched off and the object left active, since it is the renderer that the
    // view is given.
    hitFlash.SetEnabled(false);

    SceneObject& labelObject = visual.CreateChild("Label");
    labelObject.GetTransform().SetLocalPosition(LabelPosition);
    auto& label = labelObject.AddComponent<Platform::WorldText>();
    label.SetSortingLayerName(SortingLayer);
    label.SetFontSize(LabelSize);
    label.SetFace(Platform::FontFace::Bold);

    SceneObject& anchor = root.CreateChild("BallSpawnAnchor");
    anchor.GetTransform().SetLocalPosition(AnchorPosition);

    auto& controller = root.AddComponent<TController>();
    auto& view = root.AddComponent<BossBallView>();
    auto& hit = root.AddComponent<BallHitController>();
    // From here on the parts are joined by plain pointers that stay within this one tree, so an
    // instance refers to its own parts and not to those of another boss.
    view.CircleCollider2D = &collider;
    view.Animator = &root.AddComponent<Platform::Animator>(look.Face);
    // Moves the list away, so a further AddSprite call has to come before this line.
    view.Renderers = std::move(drawOrder);
    view.hitFlashRenderer = &hitFlash;
    view.Label = &label;
    hit.View = &view;
    controller.View = &view;
    controller.BallHitController = &hit;
    controller.mouthClosed = &mouthClosed.GetSceneObject();
    controller.BallSpawnAnchor = &anchor.GetTransform();
    // Decided at compile time, so a controller without the member still builds. The roller has it
    // and takes its distance from walls and ceiling from the collider's radius.
    if constexpr (requires { controller.CircleCollider2D; })
        controller.CircleCollider2D = &collider;

    auto& bossEyes = root.AddComponent<BossEyes>();
    bossEyes._pupils = &pupils;
    bossEyes._eyesAnimator = &eyes.AddComponent<Platform::Animator>(look.Eyes);
    bossEyes._eyesLeftPos = PupilsToBossLeft;
    bossEyes._eyesRightPos = PupilsToBossRight;
    bossEyes._needRotate = look.PupilsFollowCannon;
}

// The lambda takes the look over, so it lives on after Register returns. BuildBoss only reads it,
// so one look serves any number of roots.
template <class TController>
void RegisterBoss(Platform::Resources& resources, std::string_view path, BossLook look)
{
    resources.RegisterTemplate(std::string(path), [look = std::move(look)](SceneObject& root) {
        BuildBoss<TController>(root, look);
    });
}
}  // namespace

void BossTemplates::Register(Platform::Resources& resources)
{
    // Parsed once and shared by the three kinds; the playing state is kept apart, as BuildBoss
    // gives each root its own two Animators.
    const auto face = Platform::AnimatorController::FromJson(FaceStates);
    const auto eyes = Platform::AnimatorController::FromJson(EyeStates);
    // The roller turns upside down along its path; pupils sliding in its own frame would look away from
    // the cannon half the time, so its eyes only blink.
    RegisterBoss<BossEightBallController>(resources, BossEightPath,
                                          {BossPictures::ForKind(BallType::BossEight), face, eyes, true});
    RegisterBoss<BossFloatBallController>(resources, BossFloatPath,
                                          {BossPictures::ForKind(BallType::BossFloat), face, eyes, true});
    RegisterBoss<BossRollBallController>(resources, BossRollPath,
                                         {BossPictures::ForKind(BallType::BossRoll), face, eyes, false});

    // The templates must be registered under these paths before they can be loaded here.
    // BossManager takes the first entry whose kind matches, so a second entry of the same kind
    // would not be reached.
    std::vector<BossInfo> bosses{
        {resources.LoadTemplate(std::string(BossEightPath)), BallType::BossEight},
        {resources.LoadTemplate(std::string(BossFloatPath)), BallType::BossFloat},
        {resources.LoadTemplate(std::string(BossRollPath)), BallType::BossRoll},
    };
    // BossManager::Init asks for this type at this path, so a change to either has to be made in
    // both places.
    resources.RegisterAsset<BossInfoCollection>(std::string(BossInfoCollection::ResourcePath),
                                                std::make_shared<const BossInfoCollection>(std::move(bosses)));
}

}  // namespace Game::Ball::Boss
