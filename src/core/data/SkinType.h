#pragma once

namespace Game::Data
{

/// What a selected skin id belongs to. Saved as these integers: the numbers never change.
enum class SkinType : int
{
    None = 0,
    CannonSkin = 10,
    ThemeSkin = 20,
};

}  // namespace Game::Data
