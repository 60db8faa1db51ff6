#pragma once

#include "engine/core/CommandLine.h"

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>

namespace devtools {

// What one run of the tool was asked: the command, its subject (a level, a chest, a scene) and
// the options, over an assets folder.
struct DevRequest {
    std::string command;
    std::string subject;
    engine::CommandLine options;
    std::filesystem::path assets;
};

// Every option the tool takes, one a line; the usage is made from it.
std::span<const engine::CommandLine::Option> DevOptions();
std::string DevUsage();

// The commands; each prints its results to `out`, its refusals to `err`, and returns the exit
// status (0 done, 1 refused or failed, 2 a fault of the command line). None writes a file
// unless its options ask for it.
int RunLayout(const DevRequest& request, std::ostream& out, std::ostream& err);
int RunDifficult(const DevRequest& request, std::ostream& out, std::ostream& err);
int RunStone(const DevRequest& request, std::ostream& out, std::ostream& err);
int RunChest(const DevRequest& request, std::ostream& out, std::ostream& err);
int RunScene(const DevRequest& request, std::ostream& out, std::ostream& err);

} // namespace devtools
