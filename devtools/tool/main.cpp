/*
 * Runs one developer command per launch. The first argument picks a function from a table, the
 * rest is packed into a DevRequest, and the function's return value becomes the exit status. A
 * faulty command line never reaches a command: it ends here with status 2 and a message on stderr.
 */
#include "devtools/tool/DevCommands.h"
#include "engine/core/Paths.h"

#include <cstdio>
#include <iostream>
#include <map>
#include <string_view>
#include <vector>

// The developer tools beside the game: zorvex_devtools COMMAND [SUBJECT] [options].
int main(int argc, char** argv) {
    using Command = int (*)(const devtools::DevRequest&, std::ostream&, std::ostream&);
    // The keys view string literals, which outlive the map, and argv[1] is matched by its
    // characters.
    const std::map<std::string_view, Command> commands = {{"layout", devtools::RunLayout},
                                                          {"difficult", devtools::RunDifficult},
                                                          {"stone", devtools::RunStone},
                                                          {"chest", devtools::RunChest},
                                                          {"scene", devtools::RunScene}};
    const std::string usage = devtools::DevUsage();
    // argc is tested first, so argv[1] is read only when it exists. A bare launch counts as a
    // fault (stderr, 2), a request for help does not (stdout, 0).
    if (argc < 2 || std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h") {
        std::fputs(usage.c_str(), argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    const auto command = commands.find(argv[1]);
    if (command == commands.end()) {
        std::fprintf(stderr, "zorvex_devtools: unknown command '%s'\n\n%s", argv[1], usage.c_str());
        return 2;
    }
    devtools::DevRequest request;
    request.command = argv[1];
    // The option reader skips its first argument: the command stands in for the program.
    std::vector<const char*> rest = {argv[1]};
    int next = 2;
    // The subject is optional and must directly follow the command. "chest gold --x" gives the
    // subject "gold"; "chest --x gold" leaves it empty and hands both words to the option reader.
    if (next < argc && !std::string_view(argv[next]).starts_with("-")) request.subject = argv[next++];
    for (; next < argc; ++next) rest.push_back(argv[next]);
    request.options = engine::CommandLine(static_cast<int>(rest.size()), rest.data(), devtools::DevOptions());
    if (!request.options.ok()) {
        std::fprintf(stderr, "zorvex_devtools: %s\n\n%s", request.options.error().c_str(), usage.c_str());
        return 2;
    }
    if (request.options.helpRequested()) {
        std::fputs(usage.c_str(), stdout);
        return 0;
    }
    request.assets = request.options.value("--assets").value_or(engine::Paths::assetsDir());
    return command->second(request, std::cout, std::cerr);
}
