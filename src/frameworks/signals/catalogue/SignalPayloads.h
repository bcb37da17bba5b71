#pragma once

// The payload types of the signal catalogue that live in higher libraries, declared here only:
// the frameworks library must not include their headers. Each type must be defined in exactly this
// namespace, with this class key, and each enumeration with this underlying type.
//
// Payload passing rule of the catalogue:
// - objects with identity (models, controllers, components, bullets, drops, missiles, scene objects,
//   transforms, content assets and their entries) go by non-owning pointer, valid during the dispatch;
// - value records (SuperNumber, BulletHitInfo) and texts go by const reference;
// - numbers, bools, enumerations, Platform::Vector3 and Platform::Color go by value;
// - a list of objects goes as a std::span of pointers.

namespace Platform
{
class SceneObject;
class Transform;
}  // namespace Platform

namespace Game
{
enum class ReviveMode : int;
enum class StorePanelTabType : int;
enum class ShopSection : int;
class Missile;
class ThemeInfo;
struct ThemeMeta;
}  // namespace Game

namespace Game::GameStates
{
enum class GameState : int;
}  // namespace Game::GameStates

namespace Game::Data
{
enum class InventoryType : int;
enum class UpgradeType : int;
}  // namespace Game::Data

namespace Game::Utils
{
class SuperNumber;
}  // namespace Game::Utils

namespace Game::Ball
{
class BallModel;
class ABallController;
}  // namespace Game::Ball

namespace Game::Cannon
{
class CannonModel;
struct CannonMeta;
}  // namespace Game::Cannon

namespace Game::Drops
{
class ADrop;
}  // namespace Game::Drops

namespace Game::Items
{
enum class ItemType : int;
}  // namespace Game::Items

namespace Game::Items::Weapon::Bullet
{
class IBullet;
}  // namespace Game::Items::Weapon::Bullet

namespace Game::Bullets
{
struct BulletHitInfo;
}  // namespace Game::Bullets
