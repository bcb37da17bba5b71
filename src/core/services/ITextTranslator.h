#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <string>
#include <string_view>

namespace Game::Utils
{

/// The localisation service as the game core reads it: the text of a key in the current language. The
/// service itself sits above the core, which only needs this one operation.
class ITextTranslator
{
public:
    virtual ~ITextTranslator() = default;
    /// A key the tables do not hold comes back as the key itself.
    virtual std::string Translate(std::string_view key) const = 0;
};
ORB_INTERFACE(ITextTranslator);

}  // namespace Game::Utils
