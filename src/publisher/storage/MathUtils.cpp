/*
 * Turns number texts from differing locales into doubles or floats. Parse does the work: it strips
 * signs, marks and white space, rewrites the number in plain form and hands that to
 * std::from_chars, which ignores the locale. ParseTolerant chooses the formats: a text with both a
 * point and a comma is tried in the device's format, then the remembered one, then the known list,
 * while other texts have each comma turned into a point. The device format and the remembered
 * format are shared static state without a lock.
 */
#include "src/publisher/storage/MathUtils.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace hairsalon {
namespace {

struct Options {
    bool trailingSign = false;
    bool parentheses = false;
    std::string_view currency;  // empty: none
};

// Filled when a format from the known list fits, and tried before that list the next time.
std::optional<NumberFormat>& remembered() {
    static std::optional<NumberFormat> f;
    return f;
}

std::optional<NumberFormat>& device() {
    static std::optional<NumberFormat> f;
    return f;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool Eat(std::string_view& s, std::string_view token) {
    // An empty token never matches. Without this check an empty groupMark would match forever in
    // Parse's digit loop without consuming anything.
    if (token.empty() || s.substr(0, token.size()) != token) return false;
    s.remove_prefix(token.size());
    return true;
}

bool EatBack(std::string_view& s, std::string_view token) {
    if (token.empty() || s.size() < token.size() || s.substr(s.size() - token.size()) != token) return false;
    s.remove_suffix(token.size());
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Builds `normal`, a text std::from_chars can read, while consuming `s`; success needs `s` to be
// used up. In de-DE, "1.234,5" drops the group point, turns the comma into a point and gives
// "1234.5". In en-US the same text stops at the comma after 1.234 and fails. `out` is written on
// success only.
bool Parse(std::string_view text, const NumberFormat& f, const Options& o, double& out, std::string& error) {
    auto fail = [&] {
        error = "'" + std::string(text) + "' is not a number in the " + (f.name.empty() ? "invariant" : f.name) +
                " format";
        return false;
    };
    std::string_view s = Trim(text);
    bool negative = false;
    if (o.parentheses && !s.empty() && s.front() == '(' && s.back() == ')' && s.size() >= 2) {
        // "(5)" means -5; a minus inside the parentheses flips the sign back.
        negative = true;
        s = Trim(s.substr(1, s.size() - 2));
    }
    bool currency = Eat(s, o.currency) || EatBack(s, o.currency);
    s = Trim(s);
    bool sign = false;
    if (Eat(s, "-")) {
        negative = !negative;
        sign = true;
    } else if (Eat(s, "+")) {
        sign = true;
    }
    // A trailing sign counts only when there was no leading one, so "5-" is -5 but "-5-" fails on
    // the leftover minus.
    if (!sign && o.trailingSign) {
        if (EatBack(s, "-")) negative = !negative;
        else EatBack(s, "+");
    }
    // Second chance for a currency sign that stood behind the number's sign, as in "-¤5".
    if (!currency) currency = Eat(s, o.currency) || EatBack(s, o.currency);
    s = Trim(s);

    // A plus is left out because std::from_chars rejects a leading one.
    std::string normal = negative ? "-" : "";
    int digits = 0;
    while (!s.empty()) {
        if (IsDigit(s.front())) {
            normal += s.front();
            s.remove_prefix(1);
            ++digits;
        } else if (digits > 0 && Eat(s, f.groupMark)) {
            // Group marks are skipped after the first digit without checking that groups have
            // three digits.
            continue;
        } else {
            break;
        }
    }
    if (Eat(s, f.decimalMark)) {
        normal += '.';
        while (!s.empty() && IsDigit(s.front())) {
            normal += s.front();
            s.remove_prefix(1);
            ++digits;
        }
    }
    // Digits on either side of the decimal mark count: ".5" and "5." pass, a lone "." does not.
    if (digits == 0) return fail();
    if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
        normal += 'e';
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
            normal += s.front();
            s.remove_prefix(1);
        }
        if (s.empty() || !IsDigit(s.front())) return fail();
        while (!s.empty() && IsDigit(s.front())) {
            normal += s.front();
            s.remove_prefix(1);
        }
    }
    if (!s.empty()) return fail();
    double value = 0;
    auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    // The syntax was checked above, so what fails here is the magnitude, for example "1e999".
    if (ec != std::errc() || end != normal.data() + normal.size()) {
        error = "'" + std::string(text) + "' is out of range";
        return false;
    }
    out = value;
    return true;
}

NumberFormat FromEnvironment() {
    NumberFormat f{"device", ".", ""};
    // An empty locale name makes newlocale take the numeric locale from the environment; if that
    // fails, the point without grouping stays.
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (!loc) return f;
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    const char* group = nl_langinfo_l(THOUSEP, loc);
    if (radix && *radix) f.decimalMark = radix;
    if (group) f.groupMark = group;
    // The marks were copied into strings above, since the texts from nl_langinfo_l may not outlive
    // the locale.
    freelocale(loc);
    return f;
}

template <class T>
T ParseTolerant(std::string_view text, T default_val, const char* prefix) {
    auto log = [&](const std::string& message) { engine::Log::Info(prefix + message); };
    std::string error;
    auto accept = [&](double v, T& out) {
        out = static_cast<T>(v);
        // A double that fits no float becomes infinity; refuse it rather than answer inf.
        if (std::isfinite(out) || !std::isfinite(v)) return true;
        error = "'" + std::string(text) + "' is out of range";
        return false;
    };
    double value = 0;
    T result{};
    // With both marks present, one must be grouping and the other decimal, so the format matters.
    // With one kind it is taken as the decimal mark: "1,5" gives 1.5 and "1,234" gives 1.234.
    const bool both = text.find('.') != std::string_view::npos && text.find(',') != std::string_view::npos;
    if (both) {
        if (MathUtils::TryParse(text, MathUtils::DeviceFormat(), value, error) && accept(value, result))
            return result;
        log(error);
        if (remembered()) {
            if (MathUtils::TryParse(text, *remembered(), value, error) && accept(value, result)) return result;
            log(error);
        }
        for (const NumberFormat& f : MathUtils::KnownFormats()) {
            if (MathUtils::TryParse(text, f, value, error) && accept(value, result)) {
                // On a point-decimal device "1.234,5" fails there and in en-US, then fits de-DE as
                // 1234.5; de-DE is remembered.
                remembered() = f;
                return result;
            }
            log(error);
        }
        return default_val;
    }
    std::string dotted(text);
    for (char& c : dotted) {
        if (c == ',') c = '.';
    }
    // A repeated mark does not survive the replacement: "1,234,567" becomes "1.234.567", fails at
    // the second point and gives the default.
    if (MathUtils::TryParseInvariantAny(dotted, value, error) && accept(value, result)) return result;
    log(error);
    return default_val;
}

}  // namespace

const NumberFormat& MathUtils::DeviceFormat() {
    // Reading the environment is skipped when SetDeviceFormat has already supplied a format.
    if (!device()) device() = FromEnvironment();
    return *device();
}

void MathUtils::SetDeviceFormat(NumberFormat format) { device() = std::move(format); }

const std::vector<NumberFormat>& MathUtils::KnownFormats() {
    // The first format that fits wins, so the order decides which name is remembered among formats
    // with equal marks, such as de-DE and es-ES.
    static const std::vector<NumberFormat> formats = {
        {"en-US", ".", ","},
        {"de-DE", ",", "."},
        {"fr-FR", ",", "\u202F"},
        {"fr-FR (space)", ",", " "},
        {"de-CH", ".", "\u2019"},
        {"es-ES", ",", "."},
        {"hi-IN", ".", ","},
    };
    return formats;
}

const std::optional<NumberFormat>& MathUtils::culture_info() { return remembered(); }

void MathUtils::ForgetCulture() { remembered().reset(); }

bool MathUtils::TryParse(std::string_view text, const NumberFormat& format, double& out, std::string& error) {
    return Parse(text, format, Options{}, out, error);
}

bool MathUtils::TryParseInvariantAny(std::string_view text, double& out, std::string& error) {
    static const NumberFormat invariant{"", ".", ","};
    return Parse(text, invariant, Options{true, true, "\u00A4"}, out, error);
}

double MathUtils::ParseDouble(std::string_view text, double default_val) {
    return ParseTolerant<double>(text, default_val, "ParseDouble parse failed with error: ");
}

float MathUtils::ParseFloat(std::string_view text, float default_val) {
    float result = ParseTolerant<float>(text, default_val, "ParseFloat parse failed with error: ");
    return std::isnan(result) ? default_val : result;
}

}  // namespace hairsalon
