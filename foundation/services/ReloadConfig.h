#pragma once

// A slot of the remote configuration for reloading it during a run; the game does not reload.
class ReloadConfig final {};
