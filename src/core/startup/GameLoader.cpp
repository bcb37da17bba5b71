/*
 * Takes the game from injected services to the menu. Injection fills the collaborator pointers;
 * Init then removes the loading canvas, updates the saved data, settles the language, builds the
 * screen frame and applies the audio settings before it enters the Waiting state. Init uses the
 * injected pointers without null checks, so injection has to come first. Player data is the shared
 * state: Get hands out references that are changed in place, and each change is then saved by its
 * type.
 */
#include "src/core/startup/GameLoader.h"

#include "src/core/data/AdsData.h"
#include "src/core/data/AppData.h"
#include "src/core/data/LanguageData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/SettingsData.h"
#include "src/core/services/AnalyticsManager.h"
#include "src/core/services/LocalizationManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/core/services/BannerNoAdsController.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/os/Haptics.h"
#include "platform/publisher/PublisherService.h"
#include "platform/render/Camera.h"

#include <cctype>

namespace Game
{

void GameLoader::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(diContainer).Inject(gameStateManager).Inject(playerDataManager).Inject(audioManager).Inject(mainCamera).Inject(uiFrame).Inject(localization).Inject(analyticsManager).Inject(bannerController);
}

std::optional<std::string> GameLoader::LanguageCodeFor(Platform::SystemLanguage language, std::string_view cultureCode)
{
    using Platform::SystemLanguage;
    // These exact strings are stored in LanguageData and passed on to localization and analytics.
    // A changed spelling would not reach a player whose choice is already saved, because
    // ChooseLanguage does not choose twice.
    switch (language)
    {
    case SystemLanguage::English: return "EN";
    case SystemLanguage::German: return "DE";
    case SystemLanguage::Italian: return "IT";
    case SystemLanguage::Spanish: return "ES";
    case SystemLanguage::French: return "FR";
    case SystemLanguage::Portuguese: return "PT";
    case SystemLanguage::Dutch: return "NL";
    case SystemLanguage::ChineseSimplified: return "zh-Hans";
    case SystemLanguage::ChineseTraditional: return "zh-Hant";
    case SystemLanguage::Japanese: return "JP";
    case SystemLanguage::Russian: return "RU";
    case SystemLanguage::Ukrainian: return "UA";
    case SystemLanguage::Unknown:
    {
        // A language the platform does not name is decided by its culture code, whatever its case:
        // "hi" becomes "HI" and is returned, while "fr" gives none. The cast to unsigned char is
        // needed because toupper is undefined for negative char values.
        std::string upper(cultureCode);
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upper == "HI")
            return upper;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

void GameLoader::ChooseLanguage()
{
    Data::LanguageData& language = playerDataManager->Get<Data::LanguageData>();
    // Once the flag is set the saved language stands, even if the system language changes later.
    if (language.IsLanguageSetAutomatically)
        return;
    const auto& locale = Platform::Runtime::Current().GetService<Platform::SystemLocale>();
    // With no code nothing is written: the stored language stays in use and the flag stays false,
    // so the next call tries again.
    if (std::optional<std::string> code = LanguageCodeFor(locale.Language(), locale.CultureLanguageCode()))
    {
        language.Language = *code;
        language.IsLanguageSetAutomatically = true;
        playerDataManager->Save<Data::LanguageData>();
    }
}

void GameLoader::Start() { Platform::Runtime::Current().GetClock().SetTargetFrameRate(60); }

void GameLoader::Init()
{
    Platform::Runtime& runtime = Platform::Runtime::Current();
    if (Platform::SceneObject* canvas = loadingCanvas.Get())
        runtime.Destroy(*canvas);
    mainCamera->SetEnabled(true);

    playerDataManager->Get<Data::AppData>().LastPlayedVersion = runtime.GetDevice().ApplicationVersion;
    playerDataManager->Save<Data::AppData>();

    Platform::PublisherService& publisher = runtime.GetService<Platform::PublisherService>();
    if (publisher.IsFirstLaunch())
    {
        playerDataManager->Get<Data::AdsData>().IsInterGradePeriodOver = false;
        playerDataManager->Save<Data::AdsData>();
    }

    runtime.GetService<Platform::Haptics>().SetEnabled(
        playerDataManager->Get<Data::SettingsData>().Get(Data::SettingsType::Vibration));

    ChooseLanguage();
    // Read after ChooseLanguage, so localization and analytics both get the language that was just
    // chosen.
    const std::string& language = playerDataManager->Get<Data::LanguageData>().Language;
    localization->SetLanguage(language, true);
    analyticsManager->ChangeLanguage(language);

    // Every screen the frame creates, now or later, gets its collaborators before it is used.
    uiFrame->OnScreenCreated.AddListener([container = diContainer](Kestrane::UIFramework::UIScreenBase& screen) {
        // The closure copies the container pointer and does not capture the loader, so it can
        // outlive the loader but not the container.
        container->InjectAllComponentsOn(screen.GetSceneObject());
    });
    uiFrame->Initialize(mainCamera);

    const Data::SettingsData& settings = playerDataManager->Get<Data::SettingsData>();
    if (settings.Get(Data::SettingsType::Sound))
        audioManager->TurnOnSounds();
    if (settings.Get(Data::SettingsType::Music))
        audioManager->TurnOnMusic(true);

    bannerController->Init();
    // The state's entry and the change signal both run inside this call, so language, screens and
    // audio must be ready by now. The state manager must have made its states already, or the call
    // throws.
    gameStateManager->ChangeGameState(GameStates::GameState::Waiting);

    publisher.ShowBanner();
    publisher.NotifyGameInteractable();
    Platform::Log::Debug("[GameLoader] start-up complete: the game is in the menu");
}

}  // namespace Game
