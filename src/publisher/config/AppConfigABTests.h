#pragma once
// AppConfigABTests: the A/B tests of the configuration and the countries they run in.
#include <string>
#include <vector>

#include "src/publisher/config/AppConfigABTest.h"

namespace hairsalon {

struct AppConfigABTests {
    std::string enabled_countries;
    std::vector<AppConfigABTest> tests;

    template <class Fields>
    void Visit(Fields& fields) {
        fields("enabled_countries", enabled_countries);
        fields("tests", tests);
    }
};

}  // namespace hairsalon
