#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <string>

namespace Game::Data
{

/// Hears the language code the game sets for the player (the analytics manager reports it). Declared here
/// so that the legacy import, which runs before analytics starts, need not know the analytics manager.
class ILanguageChangeReporter
{
public:
    virtual ~ILanguageChangeReporter() = default;
    virtual void ChangeLanguage(const std::string& languageCode) = 0;
};
ORB_INTERFACE(ILanguageChangeReporter);

}  // namespace Game::Data
