#include "src/frameworks/util/IdGenerator.h"

#include <cstdint>

namespace Kestrane::Utility::IdGeneration
{
namespace
{
// Unsigned so that running past 2^31 ids wraps to negative ids instead of being undefined.
std::uint32_t g_counter = 0;
}  // namespace

int IdGenerator::GetNewId() { return static_cast<int>(++g_counter); }

void IdGenerator::Reset() { g_counter = 0; }

}  // namespace Kestrane::Utility::IdGeneration
