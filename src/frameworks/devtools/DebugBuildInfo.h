#pragma once

#include "src/frameworks/devtools/MobileBuildDetails.h"

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/WeakRef.h"

#include <functional>
#include <string>
#include <string_view>

namespace Platform
{
class SceneObject;
struct AppUpdateStatus;
struct PublisherInitResult;
namespace UI
{
class Text;
}
}  // namespace Platform

namespace Pelacor::BuildInfo
{

/// A build-information overlay for test builds. Once the publisher's service has started and reported
/// the app-update status, the label is filled in; the overlay shows only when the status says test mode,
/// the remote kill switch allows it, and this is a developer run. In every other case it stays hidden.
/// Kept across scene changes from its start on.
class DebugBuildInfo final : public Platform::Component
{
public:
    struct LabelFacts
    {
        std::string_view ProductName;
        std::string_view TestCohort;
        std::string_view ApplicationVersion;
        std::string_view BuildVersion;
        std::string_view DeviceModel;
        Platform::DateTime LocalNow;
    };

    /// Longer device models (counted in code points) are cut to this many followed by "...".
    static constexpr std::size_t MaxDeviceModelLength = 20;

    /// "<product> <cohort> V:<version>(<build>) <model> MM/dd hh:mm", the hour on a 12-hour clock.
    static std::string FormatLabel(const LabelFacts& facts);

    // Template settings.
    void SetDebugInfo(Platform::SceneObject* overlay);
    void SetLabel(Platform::UI::Text* text);
    void SetBuildInfo(MobileBuildDetails details) { buildInfo = std::move(details); }
    /// Reads the remote kill switch when the status arrives; bound by the game core, which owns the
    /// record. Without it the overlay never shows.
    void SetDebugInfoSwitch(std::function<bool()> isDebugInfoEnabled) { m_isDebugInfoEnabled = std::move(isDebugInfoEnabled); }

    void Start() override;
    void OnDestroy() override;

private:
    void OnInitFinished();
    void OnAppUpdateStatus(const Platform::AppUpdateStatus& status);
    void RefreshLabel();

    Platform::WeakRef<Platform::SceneObject> debugInfo;
    Platform::WeakRef<Platform::UI::Text> label;
    MobileBuildDetails buildInfo;
    std::function<bool()> m_isDebugInfoEnabled;
    bool m_isListening = false;
};

}  // namespace Pelacor::BuildInfo
