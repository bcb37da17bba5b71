#pragma once

namespace Pelacor
{

/// Whether this is a developer run. The build-information overlay and the web tools act only then; the
/// app switches this on for `--dev-keys` before the first scene loads. Off by default, so a player's run
/// never shows the overlay or sends a developer request.
class DeveloperAids final
{
public:
    DeveloperAids() = delete;

    static void SetEnabled(bool enabled) { s_isEnabled = enabled; }
    static bool IsEnabled() { return s_isEnabled; }

private:
    static inline bool s_isEnabled = false;
};

}  // namespace Pelacor
