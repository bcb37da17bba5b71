#pragma once

#include "platform/net/WebOperation.h"
#include "platform/storage/JsonRecord.h"

#include <string>

namespace Pelacor::Store
{

/// Posts a message to a chat service's incoming webhook (developer runs only, as every web request).
class SlackWebHook final
{
public:
    SlackWebHook() = delete;

    static Platform::WebOperation PostToSlack(std::string hookAddress, std::string jsonText);

    /// The record as compact JSON text, through its field declarations.
    template <Platform::JsonRecordType T>
    static Platform::WebOperation PostToSlack(std::string hookAddress, const T& record)
    {
        return PostToSlack(std::move(hookAddress), Platform::JsonRecord::ToText(record));
    }
};

}  // namespace Pelacor::Store
