#pragma once

#include <string>
#include <utility>

namespace Platform
{

/// Absent is not an error: a blank text or the text null means "nothing delivered", and callers keep
/// what they had, while an error is logged by the caller.
enum class JsonReadStatus
{
    Value,
    Absent,
    Error,
};

/// The outcome of reading outside text; reading never throws.
template <class T>
struct JsonResult
{
    JsonReadStatus Status = JsonReadStatus::Absent;
    T Value{};
    std::string Error;  // set when Status is Error

    bool HasValue() const { return Status == JsonReadStatus::Value; }
    bool IsAbsent() const { return Status == JsonReadStatus::Absent; }
    bool IsError() const { return Status == JsonReadStatus::Error; }

    static JsonResult Ok(T value) { return {JsonReadStatus::Value, std::move(value), {}}; }
    static JsonResult Nothing() { return {}; }
    static JsonResult Failed(std::string error) { return {JsonReadStatus::Error, T{}, std::move(error)}; }
};

}  // namespace Platform
