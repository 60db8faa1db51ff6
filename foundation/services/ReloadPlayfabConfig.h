#pragma once

// A slot for reloading the second configuration source (ZorvexRemoteConfig::playfabConfig);
// the game has no such source.
class ReloadPlayfabConfig final {};
