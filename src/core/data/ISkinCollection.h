#pragma once

#include "src/core/data/SkinType.h"

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game::Data
{

struct SkinCollectionEntry
{
    std::int32_t Id = 0;  // the id the saved records use
    std::string Name;     // the theme's ThemeFilename, the cannon skin's TemplateName
};

/// A content collection of skins as the legacy import matches it by name. The theme collection
/// ("Themes/ThemeMetaCollection") and the cannon skin collection ("Cannons/CannonMetaCollection") are assets
/// of higher layers, so each of them is offered to the import through this, by a bound service of its layer.
class ISkinCollection
{
public:
    virtual ~ISkinCollection() = default;
    /// ThemeSkin for the theme collection, CannonSkin for the cannon skin collection.
    virtual SkinType GetCollectionType() const = 0;
    /// Every entry, in collection order.
    virtual std::vector<SkinCollectionEntry> GetCollectionEntries() const = 0;
};
ORB_INTERFACE(ISkinCollection);

}  // namespace Game::Data
