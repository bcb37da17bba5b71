/*
 * Hands the screens that end a level to the resource system: each panel type is registered under
 * its path together with the function that builds it. Before that, four pictures are drawn from
 * plain primitives and put in the shared shape library under the names the header declares. The
 * picture helpers return finished shapes by value and keep no state, so Register is where anything
 * outside changes.
 */
#include "src/screens/level_end/LevelEndTemplates.h"

#include "src/screens/level_end/GameOverPanel.h"
#include "src/screens/level_end/LevelCompletePanel.h"
#include "src/screens/level_end/LevelCompleteTemplate.h"
#include "src/screens/level_end/LossScreenTemplates.h"
#include "src/screens/level_end/SecondChancePanel.h"
#include "src/screens/level_end/SkipLevelPanel.h"

#include "src/screens/components/InterfaceLook.h"

#include "src/frameworks/ui_frame/ScreenTemplates.h"

#include "platform/render/SpriteShape.h"
#include "platform/render/SpriteShapeLibrary.h"

namespace UI::Panels
{
namespace
{

using Look = UI::Components::InterfaceLook;
using Platform::SpritePrimitiveKind;

// Starts a shape with a name and a size but no primitives. Callers append those in coordinates
// centred on the shape, so a 100 by 100 picture runs from -50 to 50 on both axes.
Platform::SpriteShape Picture(const char* name, float width, float height)
{
    Platform::SpriteShape shape;
    shape.Name = name;
    shape.Width = width;
    shape.Height = height;
    return shape;
}

/// An upright missile for a dark card: a bright body when armed, a dim outline-like one when not.
Platform::SpriteShape MissilePicture(const char* name, bool armed)
{
    const Platform::Color body = armed ? Look::Snow : Look::Muted;
    const Platform::Color nose = armed ? Look::Alert : Look::Muted;
    const Platform::Color fins = armed ? Look::Alert : Look::Night;
    Platform::SpriteShape shape = Picture(name, 100.0f, 100.0f);
    // Primitives go in from back to front. The fins reach inward to 9 units from the middle while
    // the body covers 12, so the body hides their inner edges and no gap shows.
    shape.Primitives.push_back({.Kind = SpritePrimitiveKind::Polygon, .Fill = fins, .Points = {{-26.0f, -34.0f}, {-9.0f, -12.0f}, {-9.0f, -38.0f}}});
    shape.Primitives.push_back({.Kind = SpritePrimitiveKind::Polygon, .Fill = fins, .Points = {{9.0f, -38.0f}, {9.0f, -12.0f}, {26.0f, -34.0f}}});
    shape.Primitives.push_back({.Kind = SpritePrimitiveKind::Capsule, .Center = {0.0f, 0.0f}, .Size = {24.0f, 78.0f}, .Fill = body});
    shape.Primitives.push_back({.Kind = SpritePrimitiveKind::Circle, .Center = {0.0f, 26.0f}, .Radius = 12.0f, .Fill = nose});
    shape.Primitives.push_back({.Kind = SpritePrimitiveKind::Circle, .Center = {0.0f, 6.0f}, .Radius = 6.0f, .Fill = armed ? Look::Accent : Look::Night});
    // The flame's tip at -50 lies on the lower edge of the 100-unit picture, and its base at -40
    // starts just under the body, which ends at -39.
    if (armed)
        shape.Primitives.push_back({.Kind = SpritePrimitiveKind::Polygon, .Fill = Look::Gold, .Points = {{-8.0f, -40.0f}, {0.0f, -50.0f}, {8.0f, -40.0f}}});
    return shape;
}

Platform::SpriteShape BarPicture(const char* name, Platform::Color colour)
{
    Platform::SpriteShape shape = Picture(name, 100.0f, 24.0f);
    shape.Primitives.push_back({.Kind = SpritePrimitiveKind::Capsule, .Size = {100.0f, 24.0f}, .Fill = colour});
    return shape;
}

}  // namespace

void LevelEndTemplates::Register(Platform::Resources& resources)
{
    Platform::SpriteShapeLibrary& library = Platform::SpriteShapeLibrary::Shared();
    library.Register(MissilePicture(MissileOnPicture, true));
    library.Register(MissilePicture(MissileOffPicture, false));
    library.Register(BarPicture(StreakBarOnPicture, Look::Gold));
    library.Register(BarPicture(StreakBarOffPicture, Look::Night));

    using Kestrane::UIFramework::ScreenTemplates;
    ScreenTemplates::Register<LevelCompletePanel>(resources, LevelCompletePath, LevelCompleteTemplate::Build);
    ScreenTemplates::Register<SecondChancePanel>(resources, SecondChancePath, LossScreenTemplates::BuildSecondChance);
    ScreenTemplates::Register<GameOverPanel>(resources, GameOverPath, LossScreenTemplates::BuildGameOver);
    ScreenTemplates::Register<SkipLevelPanel>(resources, SkipLevelPath, LossScreenTemplates::BuildSkipLevel);
}

}  // namespace UI::Panels
