#pragma once

#include "src/frameworks/pooling/PoolEvent.h"

namespace Kestrane::ObjectPooling
{

/// What every pool tells its listeners. T is the pooled kind; instances travel by reference because the
/// pool (or whoever popped them) keeps owning them.
template <class T>
class PoolBase
{
public:
    PoolBase() = default;
    virtual ~PoolBase() = default;
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    PoolEvent<T&>& OnInstanceCreated() { return m_onInstanceCreated; }
    PoolEvent<T&>& OnInstancePopped() { return m_onInstancePopped; }
    PoolEvent<T&>& OnInstancePushed() { return m_onInstancePushed; }
    PoolEvent<T&>& OnInstanceDisposed() { return m_onInstanceDisposed; }
    PoolEvent<>& OnPoolDisposed() { return m_onPoolDisposed; }

    virtual void DisposePool() = 0;

private:
    PoolEvent<T&> m_onInstanceCreated;
    PoolEvent<T&> m_onInstancePopped;
    PoolEvent<T&> m_onInstancePushed;
    PoolEvent<T&> m_onInstanceDisposed;
    PoolEvent<> m_onPoolDisposed;
};

}  // namespace Kestrane::ObjectPooling
