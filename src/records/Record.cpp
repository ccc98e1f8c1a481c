/*
 * Helpers for record conversion: one turns a float into the double its shortest text names, the
 * other gathers a field's adjustment counts into one line, handed to the current collector if
 * there is one and otherwise logged as a warning.
 */
#include "src/records/Record.h"

#include <charconv>

#include "engine/core/Log.h"
#include "src/records/RecordReportCollector.h"

namespace hairsalon::record_detail {

double ShortFloat(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double out = value;
    if (ec == std::errc()) std::from_chars(buffer, end, out);
    return out;
}

void Report(const char* type, const char* field, const Adjustments& a) {
    if (a.clamped == 0 && a.defaulted == 0 && a.nonFinite == 0) return;
    std::string text = std::string(type) + "." + field + ":";
    auto add = [&](int count, const char* what) {
        if (count > 0) text += " " + std::to_string(count) + " " + what + ";";
    };
    add(a.clamped, "number(s) outside the field's range read as its nearest end");
    add(a.defaulted, "null or non-number value(s) read as the default");
    add(a.nonFinite, "non-finite number(s) written as the default");
    // Each part ends in ";", so the last one is cut; the early return guarantees at least one
    // part.
    text.pop_back();
    if (std::vector<std::string>* lines = RecordReportCollector::Current()) lines->push_back(std::move(text));
    else engine::Log::Warning(text);
}

}  // namespace hairsalon::record_detail
