#pragma once

namespace Kestrane::InjectionFramework
{

class InjectionFields;

/// A class whose fields the container fills. C++ has no reflection, so the class lists its marked fields
/// once, next to them, in `DeclareInjections`: its own fields first, then its base class's (by calling the
/// base's `DeclareInjections` last), which is the order the container fills them in.
///
///     void DeclareInjections(InjectionFields& fields) override
///     {
///         fields.Inject(m_signalHub).Inject(m_playerData).Inject(m_abilities);  // a vector gets every registration
///     }
class IInjectable
{
public:
    virtual ~IInjectable() = default;
    virtual void DeclareInjections(InjectionFields& fields) = 0;
};

}  // namespace Kestrane::InjectionFramework
