/*
 * Holds one process-wide flag, true until set otherwise; being atomic, it needs no lock.
 */
#include "engine/services/Network.h"

#include <atomic>

namespace engine::services {
namespace {

std::atomic<bool> reachable{true};

} // namespace

bool Network::internetReachable() { return reachable.load(); }
void Network::setInternetReachable(bool value) { reachable.store(value); }

} // namespace engine::services
