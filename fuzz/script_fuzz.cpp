// Any text given to the automation script parser either parses or is refused with an
// error naming a line; it never throws, and every number it keeps is finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/app/AutomationScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = engine::AutomationScript::Parse(text, error);
    if (!script) {
        if (error.rfind("line ", 0) != 0) std::abort();
        return 0;
    }
    for (const engine::ScriptStep& step : script->steps()) {
        if (step.line < 1) std::abort();
        for (float v : step.numbers)
            if (!std::isfinite(v)) std::abort();
    }
    return 0;
}
