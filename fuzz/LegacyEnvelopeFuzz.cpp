// The earlier generation's save as the game imports it: envelopes and their payloads may be anything.
// Odd first bytes hand the text over as it is; even ones wrap it in a well-formed envelope, so the
// fuzzer also reaches the payload's reader.

#include "fuzz/FuzzQuiet.h"

#include "src/core/data/OldDataLoader.h"
#include "src/core/data/SavedData.h"

#include "platform/storage/JsonRecord.h"
#include "platform/storage/MemoryKeyValueStore.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    OrbBurst::Fuzz::QuietLogs();
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string stored = text;
    if (data[0] % 2 == 0)
    {
        Game::Data::SavedData envelope;
        envelope.data = Game::Data::SavedData::Encode(text);
        envelope.check = Game::Data::SavedData::CreateCheck(envelope.data);
        stored = Platform::JsonRecord::ToText(envelope);
    }
    Platform::MemoryKeyValueStore store;
    const std::string& key = std::string(Game::Data::OldDataLoader::Keys[(data[0] / 2) % Game::Data::OldDataLoader::Keys.size()]);
    store.Seed(key, stored);
    Game::Data::OldDataLoader loader(store);
    (void)loader.LoadAll();
    return 0;
}
