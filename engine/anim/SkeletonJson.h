#pragma once
// SkeletonJson: reads our skeleton format. A document is an object:
//   "bones":   [{"name", "parent"?, "x"?, "y"?, "rotation"?, "scaleX"?, "scaleY"?}]  parents first
//   "slots":   [{"name", "bone", "attachment"?, "color"? "rrggbbaa", "order"?}]
//   "skins":   [{"name", "attachments": {slot: {attachment name: {"sprite", "x"?, "y"?, "rotation"?,
//                "scaleX"?, "scaleY"?}}}}]                                   the first is the base skin
//   "events":  [{"name", "int"?, "float"?, "string"?}]
//   "animations": [{"name", "duration"?,
//                "bones": {bone: {"rotate": [{"time", "value"}], "translate"|"scale": [{"time", "x", "y"}]}},
//                "slots": {slot: {"attachment": [{"time", "name"|null}], "color": [{"time", "color"}]}},
//                "events": [{"time", "name"}]}]
// Every key may carry "curve": "linear" (default), "stepped" or [cx1, cy1, cx2, cy2].
// Sprites are found in Resources by name. Rotations are degrees; translations are added to the
// set-up pose and scales multiply it.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SkeletonData;

struct SkeletonLoadResult {
    std::shared_ptr<SkeletonData> data;  // null on failure
    // "<file>: <path in the document>: <what was expected>" on failure.
    std::string error;
};

class SkeletonJson {
public:
    // Parses `text`; `file` only names the source in errors.
    static SkeletonLoadResult Read(std::string_view text, std::string_view file);
    // The skeleton stored in Resources as a TextAsset named `name`, parsed once and kept there
    // as SkeletonData; errors are logged once and give null.
    static std::shared_ptr<SkeletonData> Load(const std::string& name);
};

}  // namespace engine
