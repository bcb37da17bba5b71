#pragma once

namespace Game::Data
{

/// The wallet's currencies. Saved as these integers: the numbers never change.
enum class InventoryType : int
{
    None = 0,
    Coin = 10,
    Diamond = 20,
    ExtraLife = 30,
    Skipits = 40,  // tickets; one replaces one rewarded video
    Cup = 50,      // league cups
    Star = 60,     // tournament stars
    PiggyCoin = 70,
};

}  // namespace Game::Data
