#pragma once

// A slot for a notice that a rewarded video became available; the provider's ready action
// plays that part today.
class RewardReady final {};
