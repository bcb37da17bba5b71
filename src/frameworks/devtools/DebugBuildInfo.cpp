/*
 * Fills in the build label and decides whether the overlay appears, through a chain of callbacks.
 * Start hides the overlay and registers with the publisher service, OnInitFinished asks for the
 * update status, and OnAppUpdateStatus writes the label and may show the overlay. The callbacks
 * hold the component weakly, so a late one does nothing. Without the service the chain stops and
 * the overlay stays hidden.
 */
#include "src/frameworks/devtools/DebugBuildInfo.h"

#include "src/frameworks/devtools/DeveloperAids.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WallClock.h"
#include "platform/publisher/PublisherService.h"
#include "platform/ui/Text.h"

namespace Pelacor::BuildInfo
{
namespace
{
// Bytes of the UTF-8 sequence that starts with `lead`; a stray byte counts as one character of its own.
std::size_t SequenceLength(unsigned char lead)
{
    // Tested from the highest range down: 0xE2 gives 3, 0xC3 gives 2 and 0x41 gives 1. Bytes from
    // 0xF8 up fail here and get 1 from the next test; continuation bytes, 0x80 to 0xBF, fall
    // through to the last line.
    if (lead >= 0xF0 && lead <= 0xF7)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

std::string CutDeviceModel(std::string_view model)
{
    std::size_t characters = 0;
    std::size_t cut = std::string_view::npos;
    for (std::size_t at = 0; at < model.size(); ++characters)
    {
        // True at the start of the 21st character, so a cut never splits a sequence. A model of 25
        // ASCII letters is cut at byte 20 and gets the dots; one of exactly 20 ends the loop first
        // and stays whole.
        if (characters == DebugBuildInfo::MaxDeviceModelLength)
            cut = at;
        at += SequenceLength(static_cast<unsigned char>(model[at]));
    }
    if (cut == std::string_view::npos)
        return std::string(model);
    return std::string(model.substr(0, cut)) + "...";
}

Platform::PublisherService* Publisher() { return Platform::Runtime::Current().TryGetService<Platform::PublisherService>(); }
}  // namespace

std::string DebugBuildInfo::FormatLabel(const LabelFacts& facts)
{
    std::string text;
    text.append(facts.ProductName).append(" ").append(facts.TestCohort);
    text.append(" V:").append(facts.ApplicationVersion).append("(").append(facts.BuildVersion).append(") ");
    text.append(CutDeviceModel(facts.DeviceModel)).append(" ").append(facts.LocalNow.ToMonthDayClockText());
    return text;
}

void DebugBuildInfo::SetDebugInfo(Platform::SceneObject* overlay) { debugInfo = overlay; }

void DebugBuildInfo::SetLabel(Platform::UI::Text* text) { label = text; }

void DebugBuildInfo::Start()
{
    Platform::Runtime::Current().Scenes().KeepAcrossLoads(GetSceneObject());
    if (Platform::SceneObject* overlay = debugInfo.Get())
        overlay->SetActive(false);
    Platform::PublisherService* publisher = Publisher();
    if (publisher == nullptr)
        return;
    // Tells OnDestroy that there is a listener to remove.
    m_isListening = true;
    // Called at once, during this call, when the service has already started.
    Platform::WeakRef<DebugBuildInfo> self(this);
    publisher->AddInitFinishedListener(this, [self](const Platform::PublisherInitResult&) {
        if (DebugBuildInfo* alive = self.Get())
            alive->OnInitFinished();
    });
}

void DebugBuildInfo::OnDestroy()
{
    if (!m_isListening)
        return;
    // Looked up again rather than kept from Start, as the service may no longer be there.
    if (Platform::PublisherService* publisher = Publisher())
        publisher->RemoveInitFinishedListener(this);
}

void DebugBuildInfo::OnInitFinished()
{
    Platform::PublisherService* publisher = Publisher();
    if (publisher == nullptr)
        return;
    // The status arrives frames later; the overlay may be gone by then.
    Platform::WeakRef<DebugBuildInfo> self(this);
    publisher->RequestAppUpdateStatus([self](const Platform::AppUpdateStatus& status) {
        if (DebugBuildInfo* alive = self.Get())
            alive->OnAppUpdateStatus(status);
    });
}

void DebugBuildInfo::OnAppUpdateStatus(const Platform::AppUpdateStatus& status)
{
    // Comes before the check, so the label is up to date even when the overlay stays hidden.
    RefreshLabel();
    // The switch is tested before it is called, because calling an empty std::function throws. It
    // is read now, so its value at this moment decides.
    const bool isAllowed = status.IsTestMode && m_isDebugInfoEnabled && m_isDebugInfoEnabled() && DeveloperAids::IsEnabled();
    if (!isAllowed)
        return;
    if (Platform::SceneObject* overlay = debugInfo.Get())
        overlay->SetActive(true);
}

void DebugBuildInfo::RefreshLabel()
{
    Platform::UI::Text* text = label.Get();
    Platform::PublisherService* publisher = Publisher();
    if (text == nullptr || publisher == nullptr)
        return;
    Platform::Runtime& runtime = Platform::Runtime::Current();
    const Platform::Device& device = runtime.GetDevice();
    // LabelFacts holds views only, so the strings behind them must last until FormatLabel returns.
    const std::string cohort = publisher->TestCohortName();
    text->SetText(FormatLabel({
        .ProductName = device.ProductName,
        .TestCohort = cohort,
        .ApplicationVersion = device.ApplicationVersion,
        .BuildVersion = buildInfo.buildVersion,
        .DeviceModel = device.DeviceModel,
        .LocalNow = runtime.GetService<Platform::WallClock>().LocalNow(),
    }));
}

}  // namespace Pelacor::BuildInfo
