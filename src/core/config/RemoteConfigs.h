#pragma once

// Remote configuration records: one class per tunable area, derived from RemoteConfigs. The constructor
// values are the defaults; the publisher's service may deliver a JSON text for the class (looked up by the
// short class name, "GameCoreConfig"), and GetItemOrDefault<T>() hands out the one instance of each class
// for the life of the process.
//
// Adding a record class: derive from RemoteConfigs, give every field its default in the class, and declare
// the fields once with `Fields(self, visit)` (platform/storage/JsonRecord.h), passing the short key where
// the field has one: visit("OfflineMaxMinutes", self.OfflineMaxMinutes, "A").

#include "platform/core/TypeName.h"
#include "platform/storage/Json.h"
#include "platform/storage/JsonRecord.h"

#include <concepts>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace Game::Config
{

class RemoteConfigs
{
public:
    virtual ~RemoteConfigs() = 0;

    template <class T>
        requires std::derived_from<T, RemoteConfigs> && std::default_initializable<T> && Platform::JsonRecordType<T>
    static T& GetItemOrDefault()
    {
        const std::type_index type(typeid(T));
        if (RemoteConfigs* cached = FindCached(type))
            return static_cast<T&>(*cached);
        std::unique_ptr<T> record = GetConfig<T>();
        T& result = *record;
        AddToCache(type, std::move(record));
        return result;
    }

    /// Tests only: forgets every cached record, so the next lookup asks the service again. References
    /// handed out before are dangling afterwards.
    static void ResetCacheForTests();

protected:
    RemoteConfigs() = default;
    RemoteConfigs(const RemoteConfigs&) = default;
    RemoteConfigs& operator=(const RemoteConfigs&) = default;

private:
    // The service's item: a new record carrying the delivered text. A text that names fields wins over
    // the item, field by field over fresh constructor values; a text that cannot be read leaves the item.
    template <class T>
    static std::unique_ptr<T> GetConfig()
    {
        const std::string& className = Platform::TypeName::Short<T>();
        auto item = std::make_unique<T>();
        item->JsonText = FetchText(className);
        if (IsBlank(item->JsonText))
            return item;

        Platform::JsonResult<Platform::JsonValue> parsed = ParseText(item->JsonText);
        if (parsed.IsAbsent())
            return item;
        if (parsed.IsError())
        {
            LogReadError(className, parsed.Error);
            return item;
        }
        if (!parsed.Value.is_object())
        {
            LogReadError(className, "expected an object");
            return item;
        }
        // Read straight into a fresh record, so record classes need not be copyable; on failure the
        // half-read record is dropped whole.
        auto record = std::make_unique<T>();
        try
        {
            Platform::JsonRecordReader reader(parsed.Value);
            T::Fields(*record, reader);
            if (reader.Failed())
            {
                std::string& error = reader.Error();
                if (!error.empty() && error.front() == '.')
                    error.erase(0, 1);
                LogReadError(className, error);
                return item;
            }
        }
        catch (const std::exception& e)
        {
            LogReadError(className, e.what());
            return item;
        }
        return record;
    }

    static RemoteConfigs* FindCached(std::type_index type);
    static void AddToCache(std::type_index type, std::unique_ptr<RemoteConfigs> record);
    /// The delivered text, or the empty text when there is none (or no service to ask).
    static std::string FetchText(const std::string& className);
    static bool IsBlank(std::string_view text);
    static Platform::JsonResult<Platform::JsonValue> ParseText(std::string_view text);
    static void LogReadError(const std::string& className, std::string_view error);

    // Carried with the record as the service delivered it; never part of the record's own JSON.
    std::string JsonText;
};

}  // namespace Game::Config
