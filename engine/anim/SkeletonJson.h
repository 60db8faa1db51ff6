#pragma once

#include "engine/anim/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Reads skeleton assets (assets/Skeletons/<name>.json). The format, all fields optional unless
// marked, lengths in world units, angles in degrees counter-clockwise, colours "#RRGGBB" or
// "#RRGGBBAA":
//
// {
//   "bones": [                                   required, parents before their children
//     { "name": "root" },                        name required and unique
//     { "name": "body", "parent": "root", "length": 0.8, "width": 0.4,
//       "x": 0, "y": 0.5, "rotation": 90, "scaleX": 1, "scaleY": 1,
//       "color": "#3366CCFF", "sprite": "Heroes/body" }
//   ],
//   "skins": {                                   look overrides per bone
//     "default": { "body": { "color": "#3366CC" } },
//     "fire":    { "body": { "color": "#CC3333", "sprite": "Heroes/body_fire" } }
//   },
//   "animations": {
//     "attack1": {
//       "duration": 0.6,                         default: the last key or event time
//       "bones": {
//         "body": {
//           "rotate":    [ { "time": 0, "value": 0 }, { "time": 0.3, "value": -40, "curve": "stepped" } ],
//           "translate": [ { "time": 0, "x": 0, "y": 0 } ],
//           "scale":     [ { "time": 0, "x": 1, "y": 1 } ],
//           "color":     [ { "time": 0, "color": "#FFFFFFFF" } ]
//         }
//       },
//       "events": [ { "name": "start_attack", "time": 0.2, "int": 1, "float": 0.5, "string": "slash" } ]
//     }
//   }
// }
//
// Keys run in strictly increasing time and blend linearly to the next unless "stepped".
// Rotate and translate add to the set-up pose, scale multiplies it, colour replaces the
// bone's colour (which multiplies the skin colour). A bone is drawn along its x axis as a
// length × width quad of its colour, or of its sprite tinted by the colour; a sprite bone
// without a length or width takes the sprite's own size. Bones draw in file order.
//
// Bad records (an unknown parent or bone, a negative duration, keys out of order, a wrong
// type) are logged with the file and field and skipped; a file with no usable bones gives the
// fallback skeleton.
class SkeletonJson final {
public:
    static std::shared_ptr<const SkeletonData> parse(const nlohmann::json& json, std::string name, std::string_view source);
    // The placeholder for missing or broken assets: one visible magenta bone and a looping
    // one-second "idle", so everything that plays it keeps working.
    static std::shared_ptr<const SkeletonData> fallback(std::string name);
};

} // namespace engine
