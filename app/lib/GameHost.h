#pragma once

#include "app/lib/CommandLine.h"

#include <functional>
#include <memory>

namespace Platform
{
class FontLibrary;
class FrameRenderer;
class RenderDevice;
class Input;
class KeyValueStore;
class AnalyticsLog;
class PublisherService;
class EngineAnalytics;
class Haptics;
class LocalNotifications;
class NetWorkers;
class Reachability;
class SystemLocale;
class TweenManager;
class AudioDevice;
class SceneRenderer;
class Localization;
class ContactWorld;
class DebrisWorld;
namespace UI
{
class ShapePicturePainter;
class UiRenderer;
class UiSystem;
}
class UrlOpener;
class TcpClient;
class HttpClient;
class WebClient;
class Runtime;
class WallClock;
}

namespace OrbBurst
{

class DebrisWorldAdapter;
class LocalPublisherView;

/// Everything a test or the command line may swap before the game boots.
struct GameHostOptions
{
    // Out of line: the owned services are only declared here.
    GameHostOptions();
    ~GameHostOptions();
    GameHostOptions(GameHostOptions&&) noexcept;
    GameHostOptions& operator=(GameHostOptions&&) noexcept;

    CommandLine Settings;
    /// Null: the SQLite store in the data folder.
    std::unique_ptr<Platform::KeyValueStore> Store;
    /// Null: the system's clock.
    std::unique_ptr<Platform::WallClock> Clock;
    /// Null: the local stand-in of the publisher's service, reading remote texts from the remote-config folder.
    std::unique_ptr<Platform::PublisherService> Publisher;
    /// Null: read from the environment (LANG and friends).
    std::unique_ptr<Platform::SystemLocale> Locale;
};

/// Puts the stand-in engine together (runtime, input, store, clocks, renderer, publisher, content) and
/// runs the game in it, windowed or headless. Tests boot the same host headless and step it by hand.
class GameHost final
{
public:
    explicit GameHost(GameHostOptions options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    /// Registers the content and loads the boot scene.
    void Boot();
    void Step();
    Platform::Runtime& GetRuntime() { return *m_runtime; }
    Platform::Input& GetInput() { return *m_input; }

    /// Runs until the limits of the command line or until quit; returns the process exit code.
    int RunHeadless();
    int RunWindowed();

    /// Draws the current frame off-screen at the logical size and writes a PNG; false on failure.
    bool WriteScreenshot(const std::filesystem::path& file);
    /// Draws the current frame into `target` (benchmarks keep one off-screen target for every frame).
    void RenderTo(Platform::RenderDevice& target);
    Platform::FontLibrary& GetFonts() { return *m_fonts; }

private:
    bool LimitReached() const;

    CommandLine m_settings;
    std::unique_ptr<Platform::Runtime> m_runtime;
    std::unique_ptr<Platform::Input> m_input;
    std::unique_ptr<Platform::KeyValueStore> m_store;
    std::unique_ptr<Platform::WallClock> m_clock;
    std::unique_ptr<Platform::AnalyticsLog> m_analyticsLog;
    std::unique_ptr<Platform::PublisherService> m_publisher;
    std::unique_ptr<Platform::EngineAnalytics> m_engineAnalytics;
    std::unique_ptr<Platform::SystemLocale> m_locale;
    std::unique_ptr<Platform::Localization> m_localization;
    std::unique_ptr<Platform::Haptics> m_haptics;
    std::unique_ptr<Platform::LocalNotifications> m_notifications;
    std::unique_ptr<Platform::UrlOpener> m_urlOpener;
    std::unique_ptr<Platform::Reachability> m_reachability;
    std::unique_ptr<Platform::NetWorkers> m_netWorkers;
    std::unique_ptr<Platform::TcpClient> m_tcp;
    std::unique_ptr<Platform::HttpClient> m_http;
    std::unique_ptr<Platform::WebClient> m_web;
    std::unique_ptr<Platform::TweenManager> m_tweens;
    std::unique_ptr<Platform::AudioDevice> m_audio;
    std::unique_ptr<Platform::UI::UiSystem> m_ui;
    std::unique_ptr<Platform::UI::ShapePicturePainter> m_picturePainter;
    std::unique_ptr<Platform::ContactWorld> m_contacts;
    std::unique_ptr<Platform::DebrisWorld> m_debris;
    std::unique_ptr<DebrisWorldAdapter> m_debrisAdapter;
    std::unique_ptr<Platform::FontLibrary> m_fonts;
    std::unique_ptr<Platform::FrameRenderer> m_renderer;
    std::unique_ptr<Platform::UI::UiRenderer> m_uiPass;
    std::unique_ptr<Platform::SceneRenderer> m_sceneRenderer;
    std::unique_ptr<LocalPublisherView> m_publisherView;  // only over the local stand-in
};

/// The whole command-line program: parse, boot, run.
int RunApplication(int argc, const char* const* argv);

}  // namespace OrbBurst
