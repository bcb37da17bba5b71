/*
 * Rejects a null transfer before the wait is built; the wait's predicate copies m_transfer, so
 * that member must stay declared ahead of m_wait.
 */
#include "platform/net/WebOperation.h"

#include <stdexcept>

namespace Platform
{
namespace
{
std::shared_ptr<WebTransfer> Required(std::shared_ptr<WebTransfer> transfer)
{
    if (!transfer)
        throw std::invalid_argument("A web operation needs a transfer");
    return transfer;
}
}  // namespace

WebOperation::WebOperation(std::shared_ptr<WebTransfer> transfer)
    : m_transfer(Required(std::move(transfer))), m_wait([t = m_transfer] { return t->IsDone(); })
{
}

}  // namespace Platform
