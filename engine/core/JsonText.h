#pragma once
// JsonText: writing JSON string literals fast, for the stores that build their files by hand.
#include <string>
#include <string_view>

namespace engine {

// Appends `text` as a JSON string literal: quotes, backslashes and control characters
// escaped, invalid UTF-8 replaced. Plain ASCII (nearly every key and value) is copied as is.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace engine
