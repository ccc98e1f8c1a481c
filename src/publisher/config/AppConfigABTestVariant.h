#pragma once
// AppConfigABTestVariant: one variant of an A/B test and the parameters it sets.
#include <string>

namespace hairsalon {

struct AppConfigABTestVariant {
    int variant_id = 0;
    std::string parameters;

    template <class Fields>
    void Visit(Fields& fields) {
        fields("variant_id", variant_id);
        fields("parameters", parameters);
    }
};

}  // namespace hairsalon
