#pragma once

// Every saved record of the game lives here: one instance per record class, loaded from the key-value
// store under "OrbBurst_" + the class name (without namespace), handed out by reference, and written back
// whole, with a flush, when its owner calls Save<T>().
//
// Adding a record class is one step: declare it, and call Get<T>() / Save<T>() from its owner.
//  - The class derives from IPlayerData, is created without arguments with its defaults, and either
//    declares its saved fields with `Fields(self, visit)` (see platform/storage/JsonRecord.h) or derives
//    from DataDictionary (saved as "keys" and "values"). Fields may be numbers, bools, texts, enumerations
//    (saved as integers), lists, nested records, DataDictionary members and SuperNumber (include
//    src/core/data/SuperNumberJsonField.h for the last).
//  - The first Get<T>() loads it. Init loads the game core's records up front, in the order listed in
//    PlayerDataManager.cpp, because the migrations rewrite them; records of other subsystems (items,
//    league, tournament, piggy race...) need no listing and load on their first Get<T>() the same way.
//
// A stored text that does not read as its record (bad JSON, wrong types, dictionary lists that disagree)
// is logged as an error, moved aside to the key + ".corrupt" (flushed at once, so it can be looked at or
// recovered by hand), and the record starts from its defaults. No record ever stops start-up, and the
// other records load as usual.

#include "src/core/data/IPlayerData.h"

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Object.h"
#include "platform/core/TypeName.h"
#include "platform/storage/JsonRecord.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace Platform
{
class KeyValueStore;
}

namespace Game::Data
{

class DataMigration;

template <class T>
concept PlayerDataRecord = std::derived_from<T, IPlayerData> && std::default_initializable<T>
                           && requires(const T& record, T& target, const Platform::JsonValue& json, std::string& error) {
                                  { Platform::JsonField<T>::Write(record) } -> std::same_as<Platform::JsonValue>;
                                  { Platform::JsonField<T>::Read(json, target, error) } -> std::same_as<bool>;
                              };

class PlayerDataManager final : public Platform::Object,
                                public Kestrane::InjectionFramework::IInitializable,
                                public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr std::string_view PREFIX = "OrbBurst_";

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// Loads the game core's records, then imports the legacy save and converts the wallet, each once.
    void Init() override;

    /// The one live instance of T: callers read and change it in place; the change reaches storage only
    /// at the next Save<T>().
    template <PlayerDataRecord T>
    T& Get()
    {
        const auto found = records.find(std::type_index(typeid(T)));
        if (found != records.end())
            return static_cast<T&>(*found->second);
        return Load<T>();
    }

    /// Writes the whole record under its key and flushes the store at once.
    template <PlayerDataRecord T>
    void Save()
    {
        WriteAndFlush(KeyOf<T>(), Platform::JsonRecord::ToText(Get<T>()));
    }

    template <PlayerDataRecord T>
    static std::string KeyOf()
    {
        return std::string(PREFIX) + Platform::TypeName::Short<T>();
    }

    /// The key of a record + this keeps the record's text that could not be read.
    static constexpr std::string_view CorruptSuffix = ".corrupt";

private:
    // Our own texts, not outside input: the size cap only guards against a damaged store, and is set far
    // above any record, since a record over it would start from its defaults and be overwritten.
    static constexpr Platform::JsonReadOptions SavedTextOptions{
        .MaxBytes = 64 * 1024 * 1024, .MaxDepth = 64, .AllowSingleQuotes = false};

    template <PlayerDataRecord T>
    T& Load()
    {
        const std::string key = KeyOf<T>();
        auto record = std::make_unique<T>();
        const std::string text = ReadText(key);
        Platform::JsonResult<T> stored = Platform::JsonRecord::FromText<T>(text, SavedTextOptions);
        if (stored.HasValue())
            *record = std::move(stored.Value);
        else if (stored.IsError())
            SetAsideUnreadable(key, text, stored.Error);
        T& loaded = *record;
        records.emplace(std::type_index(typeid(T)), std::move(record));
        return loaded;
    }

    void LoadCoreRecords();
    static Platform::KeyValueStore& Store();
    static std::string ReadText(const std::string& key);
    static void WriteAndFlush(const std::string& key, const std::string& text);
    /// Logs the fault and moves the text out of the record's key, so the defaults the record now starts
    /// from are what the key holds, and the next save cannot be mistaken for the damaged text.
    static void SetAsideUnreadable(const std::string& key, const std::string& text, const std::string& error);

    DataMigration* dataMigration = nullptr;  // injected; bound right after this manager

    // Looked up by class only, never walked, so the hash order never shows.
    std::unordered_map<std::type_index, std::unique_ptr<IPlayerData>> records;
};

}  // namespace Game::Data
