#pragma once

namespace engine {

class CommandLine;
class Runtime;

// Puts the game in a window, or leaves it headless:
//   --headless             no window (also when there is no display or SDL fails, with a notice)
//   --window WxH           window size in points (default 1280x720, landscape)
//   --fullscreen           desktop-sized fullscreen
//   --screenshot PATH      save the frame drawn after --frames N frames (default 1) as a PNG,
//                          then quit
// Returns whether a window opened.
class SdlApp final {
public:
    static bool configure(Runtime& runtime, const CommandLine& args);
};

} // namespace engine
