#pragma once
// AppConfigABTest: one A/B test: the share of users in it and its variants.
#include <vector>

#include "src/publisher/config/AppConfigABTestVariant.h"

namespace hairsalon {

struct AppConfigABTest {
    int test_id = 0;
    double percentage = 0;
    std::vector<AppConfigABTestVariant> variants;

    template <class Fields>
    void Visit(Fields& fields) {
        fields("test_id", test_id);
        fields("percentage", percentage);
        fields("variants", variants);
    }
};

}  // namespace hairsalon
