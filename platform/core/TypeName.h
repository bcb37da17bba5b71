#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Platform
{

/// Readable class names for messages and record keys. C++ has no reflection, so the names come from the
/// demangled type: "Game::Signals::SplitBallSignal" reads as full name "Game.Signals.SplitBallSignal",
/// short name "SplitBallSignal". Cached per type; main thread only.
class TypeName final
{
public:
    static const std::string& Full(std::type_index type);
    static const std::string& Short(std::type_index type);

    template <class T>
    static const std::string& Full() { return Full(std::type_index(typeid(T))); }
    template <class T>
    static const std::string& Short() { return Short(std::type_index(typeid(T))); }
    template <class T>
    static const std::string& FullOf(const T& object) { return Full(std::type_index(typeid(object))); }
    template <class T>
    static const std::string& ShortOf(const T& object) { return Short(std::type_index(typeid(object))); }
};

}  // namespace Platform
