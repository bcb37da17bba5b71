/*
 * Builds the engine's services, boots the game in them and drives the frame loop until a limit, a
 * quit or the end of the autoplay session. RunApplication parses the arguments, constructs a
 * GameHost, calls Boot and enters one of two loops: the headless one just steps the runtime, while
 * the windowed one pumps events, passes in measured time, draws and paces itself. The host owns
 * the services and registers them in the runtime as raw pointers. Many of them also hold
 * references to each other, so the order of construction and of the resets in the destructor both
 * matter.
 */
#include "app/lib/GameHost.h"

#include "app/lib/DebrisWorldAdapter.h"
#include "app/lib/LocalPublisherView.h"
#include "app/lib/SdlEvents.h"
#include "app/lib/autoplay/AutoplaySession.h"
#include "src/core/startup/GameContent.h"

#include "src/frameworks/devtools/DeveloperAids.h"
#include "src/frameworks/injection/CancellationRoot.h"

#include "platform/audio/AudioDevice.h"
#include "platform/core/Random.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/CurlWebClient.h"
#include "platform/net/ManualReachability.h"
#include "platform/net/NetWorkers.h"
#include "platform/net/SocketTcpClient.h"
#include "platform/os/Culture.h"
#include "platform/physics/ContactWorld.h"
#include "platform/os/Haptics.h"
#include "platform/os/Localization.h"
#include "platform/os/LocalNotifications.h"
#include "platform/os/RecordingUrlOpener.h"
#include "platform/os/SystemLocale.h"
#include "platform/os/SdlUrlOpener.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/ShapePicturePainter.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiSystem.h"
#include "platform/core/Runtime.h"
#include "platform/core/SystemWallClock.h"
#include "platform/input/Input.h"
#include "platform/publisher/AnalyticsLog.h"
#include "platform/publisher/LocalEngineAnalytics.h"
#include "platform/publisher/LocalPublisher.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlWindowDevice.h"
#include "platform/storage/SqliteKeyValueStore.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace OrbBurst
{
namespace
{
// Counts from the first call, not from program start, so the first result is close to zero. The
// steady clock keeps changes of the system time out of the frame lengths.
double SteadySeconds()
{
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Only looks for a variable that is set and not blank. Whether a window can really be opened shows
// later, in RunWindowed.
bool HasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0') ||
           (driver != nullptr && *driver != '\0');
}
}  // namespace

GameHostOptions::GameHostOptions() = default;
GameHostOptions::~GameHostOptions() = default;
GameHostOptions::GameHostOptions(GameHostOptions&&) noexcept = default;
GameHostOptions& GameHostOptions::operator=(GameHostOptions&&) noexcept = default;

// Each service passed in the options is taken over, and each null one is replaced by its default.
// Services are built before the ones that take a reference or pointer to them.
GameHost::GameHost(GameHostOptions options) : m_settings(std::move(options.Settings))
{
    // Set first, so that messages logged while the services are built already obey the chosen
    // level.
    Platform::Log::SetMinimumLevel(m_settings.LogLevel);
    Platform::RuntimeOptions runtimeOptions;
    // Only a windowed run gets a live time source; a headless one stays on virtual clocks.
    if (!m_settings.Headless)
        runtimeOptions.LiveRealTime = SteadySeconds;
    runtimeOptions.ContentRoot = m_settings.ContentDir;
    m_runtime = std::make_unique<Platform::Runtime>(std::move(runtimeOptions));
    m_runtime->GetDevice().ApplicationVersion = ORBBURST_VERSION;
    Platform::Random::SetSeed(m_settings.Seed);
    Pelacor::DeveloperAids::SetEnabled(m_settings.DevKeys);

    m_input = std::make_unique<Platform::Input>();
    // The hook keeps a raw pointer to the input. Members die in reverse order, the input before
    // the runtime, so no frame may run once that has begun.
    m_runtime->AddFrameHook(Platform::FramePhase::Input, [input = m_input.get()] { input->BeginFrame(); });

    m_store = options.Store ? std::move(options.Store)
                            : std::make_unique<Platform::SqliteKeyValueStore>(m_settings.DataDir / "orbburst.db");
    m_clock = options.Clock ? std::move(options.Clock) : std::make_unique<Platform::SystemWallClock>();
    // Keeps a pointer to the clock, and is itself used by the engine analytics and the local
    // publisher, so it is made between them.
    m_analyticsLog = std::make_unique<Platform::AnalyticsLog>(m_settings.DataDir, m_clock.get());
    m_engineAnalytics = std::make_unique<Platform::LocalEngineAnalytics>(*m_analyticsLog);
    if (options.Publisher)
    {
        // A publisher passed in is used as it is: the --ads and --remote-config settings only
        // reach the local one built below.
        m_publisher = std::move(options.Publisher);
    }
    else
    {
        Platform::LocalPublisherOptions publisherOptions;
        publisherOptions.DataFolder = m_settings.DataDir;
        publisherOptions.RemoteConfigFolder = m_settings.RemoteConfigDir;
        publisherOptions.AdOutcome = m_settings.Ads;
        publisherOptions.InteractiveOverlays = !m_settings.Headless;
        m_publisher = std::make_unique<Platform::LocalPublisher>(publisherOptions, *m_analyticsLog);
    }
    m_locale = options.Locale ? std::move(options.Locale)
                              : std::make_unique<Platform::SystemLocale>(Platform::SystemLocale::FromEnvironment());
    // Derived from the locale just chosen, so a test that passes its own Locale decides the
    // culture too.
    Platform::Culture::SetCurrent(Platform::Culture::ForLanguageCode(m_locale->CultureLanguageCode()));
    m_localization = std::make_unique<Platform::Localization>();
    m_localization->LoadFolder(m_settings.ContentDir / Platform::Localization::ContentFolder);
    m_haptics = std::make_unique<Platform::Haptics>();
    m_notifications = std::make_unique<Platform::LocalNotifications>();
    // Headless runs open no browser; what the game asked to open is recorded instead.
    if (m_settings.Headless)
        m_urlOpener = std::make_unique<Platform::RecordingUrlOpener>();
    else
        m_urlOpener = std::make_unique<Platform::SdlUrlOpener>();
    // Reachable by default: the offline block must not stop a machine without network from playing.
    m_reachability = std::make_unique<Platform::ManualReachability>(true);
    // Made before the network clients, which all keep working through this one object.
    m_netWorkers = std::make_unique<Platform::NetWorkers>(*m_runtime, Kestrane::InjectionFramework::CancellationRoot::Token());
    // Headless runs never leave the machine: without clients the game keeps the device clock.
    if (!m_settings.Headless)
    {
        m_tcp = std::make_unique<Platform::SocketTcpClient>(*m_netWorkers);
        m_http = std::make_unique<Platform::CurlHttpClient>(*m_netWorkers);
    }
    m_web = std::make_unique<Platform::CurlWebClient>(*m_netWorkers);
    m_tweens = std::make_unique<Platform::TweenManager>(*m_runtime);
    // Both worlds set themselves as the runtime's services.
    m_contacts = std::make_unique<Platform::ContactWorld>(*m_runtime);
    m_debris = std::make_unique<Platform::DebrisWorld>(*m_runtime);
    m_debrisAdapter = std::make_unique<DebrisWorldAdapter>(*m_debris);
    m_audio = Platform::CreateAudioDevice(m_settings.Headless);
    m_fonts = std::make_unique<Platform::FontLibrary>();
    m_renderer = std::make_unique<Platform::FrameRenderer>();
    m_sceneRenderer = std::make_unique<Platform::SceneRenderer>(*m_renderer);
    m_ui = std::make_unique<Platform::UI::UiSystem>(*m_runtime, m_fonts.get());
    m_picturePainter = std::make_unique<Platform::UI::ShapePicturePainter>();
    // The callback runs when a frame is rendered, not here. That is why the interface pass is
    // created on first use: the constructor has no render device to give it.
    m_renderer->AddPass(Platform::UI::UiRenderer::PassOrder, [this](Platform::RenderDevice& device) {
        // Kept from frame to frame, so its working lists keep their room.
        if (m_uiPass == nullptr)
        {
            m_uiPass = std::make_unique<Platform::UI::UiRenderer>(device);
            m_uiPass->SetPicturePainter(m_picturePainter.get());
        }
        // The device can change between draws, from the window to the temporary target of a
        // screenshot, so it is set anew each time.
        m_uiPass->SetDevice(device);
        m_uiPass->DrawAll();
    });
    // The local stand-in's banner and adverts are drawn by the host, as a phone's publisher draws its own.
    if (auto* local = dynamic_cast<Platform::LocalPublisher*>(m_publisher.get()))
        m_publisherView = std::make_unique<LocalPublisherView>(*m_renderer, *local);

    // Services are registered under their general type, so the game asks for a KeyValueStore or
    // WallClock without knowing which implementation it gets. Ownership stays with the members of
    // the host.
    m_runtime->SetService<Platform::Input>(m_input.get());
    m_runtime->SetService<Platform::KeyValueStore>(m_store.get());
    m_runtime->SetService<Platform::WallClock>(m_clock.get());
    m_runtime->SetService<Platform::FontLibrary>(m_fonts.get());
    m_runtime->SetService<Platform::FrameRenderer>(m_renderer.get());
    m_runtime->SetService<Platform::PublisherService>(m_publisher.get());
    m_runtime->SetService<Platform::EngineAnalytics>(m_engineAnalytics.get());
    m_runtime->SetService<Platform::SystemLocale>(m_locale.get());
    m_runtime->SetService<Platform::Haptics>(m_haptics.get());
    m_runtime->SetService<Platform::Localization>(m_localization.get());
    m_runtime->SetService<Platform::LocalNotifications>(m_notifications.get());
    m_runtime->SetService<Platform::UrlOpener>(m_urlOpener.get());
    m_runtime->SetService<Platform::Reachability>(m_reachability.get());
    m_runtime->SetService<Platform::NetWorkers>(m_netWorkers.get());
    // Null in a headless run, as is the HTTP client below, so whoever asks for either must handle
    // its absence.
    m_runtime->SetService<Platform::TcpClient>(m_tcp.get());
    m_runtime->SetService<Platform::HttpClient>(m_http.get());
    m_runtime->SetService<Platform::WebClient>(m_web.get());
    m_runtime->SetService<Platform::AudioDevice>(m_audio.get());
    m_runtime->SetService<Platform::UI::UiSystem>(m_ui.get());
    m_runtime->SetService<Platform::SceneRenderer>(m_sceneRenderer.get());
    m_runtime->SetService<Game::Utils::IManualPhysicsWorld>(m_debrisAdapter.get());
}

// Resets by hand where the reverse order of the members would not do. The UI system, for one, was
// given the font library, yet the fonts are declared after it and would be destroyed first.
GameHost::~GameHost()
{
    // Scenes go while every service they may touch on the way out still exists.
    m_runtime->Scenes().UnloadAll();
    // Its destructor removes its passes from the renderer, and it holds a reference to the
    // publisher, so it goes before both.
    m_publisherView.reset();
    m_publisher.reset();
    m_tcp.reset();
    m_http.reset();
    m_web.reset();
    // Follows the three clients, which were built on a reference to it.
    m_netWorkers.reset();
    m_ui.reset();
    // Cleared before the adapter is freed, so that the runtime is not left with a pointer to a
    // dead object. The adapter in turn goes before the world it wraps.
    m_runtime->SetService<Game::Utils::IManualPhysicsWorld>(nullptr);
    m_debrisAdapter.reset();
    m_debris.reset();
    m_contacts.reset();
    m_tweens.reset();
    if (m_store)
        m_store->Flush();
}

// Call this before stepping or running. Content is registered first because the boot scene is then
// loaded by its name.
void GameHost::Boot()
{
    Game::RegisterGameContent(*m_runtime, m_settings.DevKeys);
    m_runtime->Scenes().LoadScene(Game::BootSceneName);
}

void GameHost::Step() { m_runtime->RunFrame(); }

// Asked after a frame has run. Either limit is enough to end the run, and with neither set this
// stays false.
bool GameHost::LimitReached() const
{
    const Platform::Clock& clock = m_runtime->GetClock();
    // The 1e-9 in the time test below absorbs rounding in the summed frame times: for --seconds 1,
    // a clock at 0.9999999999 already counts as finished.
    if (m_settings.Frames && static_cast<long>(clock.FrameCount()) >= *m_settings.Frames)
        return true;
    // Real seconds: a paused game still ends its run.
    if (m_settings.Seconds && clock.UnscaledTime() + 1e-9 >= *m_settings.Seconds)
        return true;
    return false;
}

// Runs frames back to back with no waiting. The result is 1 if the screenshot could not be
// written, otherwise the exit code of the autoplay session.
int GameHost::RunHeadless()
{
    Autoplay::AutoplaySession aids(*m_runtime, *m_input, {.Autoplay = m_settings.Autoplay, .Levels = m_settings.Levels}, std::cout);
    bool screenshotTaken = false;
    while (!m_runtime->IsQuitting())
    {
        Step();
        // Tested after the step, so even --at 0 captures a frame that has been run once.
        if (m_settings.Screenshot && !screenshotTaken &&
            m_runtime->GetClock().UnscaledTime() + 1e-9 >= m_settings.ScreenshotAt)
        {
            // The clock stays past the requested time from now on, so without this flag every
            // later frame would write the file again.
            screenshotTaken = true;
            if (!WriteScreenshot(*m_settings.Screenshot))
                return 1;
            // With no other limit the picture was all that was asked for. A run with --screenshot
            // a.png --at 2 stops at the first frame that reaches 2 seconds; adding --frames 600
            // lets it go on to frame 600.
            if (!m_settings.Frames && !m_settings.Seconds && !m_settings.Levels)
                break;
        }
        if (LimitReached() || aids.IsDone())
            break;
    }
    // The request is followed by one more frame, which gives the runtime a chance to act on it.
    m_runtime->Quit();
    Step();
    return aids.ExitCode();
}

void GameHost::RenderTo(Platform::RenderDevice& target) { m_renderer->Render(target); }

// Runs the same render passes as a window would, on a target that exists only for this call. No
// window is needed, so headless runs can use it.
bool GameHost::WriteScreenshot(const std::filesystem::path& file)
{
    const Platform::Device& device = m_runtime->GetDevice();
    Platform::OffscreenDevice target(*m_fonts, device.ScreenWidth(), device.ScreenHeight());
    m_renderer->Render(target);
    if (!target.Target().WritePng(file.string()))
    {
        Platform::Log::Error("Could not write the screenshot " + file.string());
        return false;
    }
    Platform::Log::Debug("Screenshot written to " + file.string());
    return true;
}

int GameHost::RunWindowed()
{
    std::unique_ptr<Platform::SdlWindowDevice> window = Platform::SdlWindowDevice::Create(*m_fonts);
    if (!window)
    {
        std::cerr << "orbburst: no window could be opened; run it with --headless" << std::endl;
        return 1;
    }
    // SDL delivers typed characters as text events only while text input is started.
    SDL_StartTextInput();
    // The view is null when a publisher other than the local one was passed in, so it is handed on
    // as a pointer here and to the session below.
    SdlEvents events(*m_runtime, *m_input, *window, m_publisherView.get());
    Autoplay::AutoplaySession aids(*m_runtime, *m_input,
                                   {.Autoplay = m_settings.Autoplay, .Levels = m_settings.Levels, .OverlayView = m_publisherView.get()},
                                   std::cout);
    // Taken after the window has opened, so the time that took is not counted as part of the first
    // frame.
    double last = SteadySeconds();
    while (!m_runtime->IsQuitting())
    {
        events.Pump();
        // The events just pumped may have asked to quit; leave before another frame is run and
        // drawn.
        if (m_runtime->IsQuitting())
            break;
        const double now = SteadySeconds();
        // A long hitch (a dragged window, a debugger) must not become one giant step of play.
        const double dt = std::min(now - last, 0.1);
        // Stores the real time, not the capped one, so lost time is dropped and not caught up: a
        // hitch of 2 seconds moves play on by 0.1 and the other 1.9 are gone.
        last = now;
        m_runtime->RunFrame(dt);
        m_renderer->Render(*window);
        // A target of zero or less means no pacing by this loop.
        const int target = m_runtime->GetClock().TargetFrameRate();
        if (target > 0)
        {
            // Measures from the start of the step, so running and drawing both count. At a target
            // of 60 with 6 ms of work, about 10.67 ms are spare and the cast asks for a delay of
            // 10.
            const double spare = 1.0 / target - (SteadySeconds() - now);
            if (spare > 0.001)
                SDL_Delay(static_cast<Uint32>(spare * 1000.0));
        }
        if (LimitReached() || aids.IsDone())
            break;
    }
    m_runtime->Quit();
    // A frame of zero length follows the quit request, without adding to the time of play.
    m_runtime->RunFrame(0.0);
    return aids.ExitCode();
}

// Exit codes: 0 after --help or --version, 2 for wrong arguments, 1 when there is no display;
// otherwise whatever the chosen loop returns.
int RunApplication(int argc, const char* const* argv)
{
    CommandLine settings;
    switch (ParseCommandLine(argc, argv, settings))
    {
    case ParseOutcome::ExitSuccess: return 0;
    case ParseOutcome::ExitFailure: return 2;
    case ParseOutcome::Run: break;
    }
    // Checked before the host is built, so such a start ends before any service is created.
    if (!settings.Headless && !HasDisplay())
    {
        std::cerr << "orbburst: no display found; run it with --headless" << std::endl;
        return 1;
    }
    GameHostOptions options;
    // Copied, not moved, because the choice of the loop below still reads the settings.
    options.Settings = settings;
    GameHost host(std::move(options));
    host.Boot();
    return settings.Headless ? host.RunHeadless() : host.RunWindowed();
}

}  // namespace OrbBurst
