#pragma once
// URLStackItem: a web-analytics hit waiting for the configuration, with the time it has
// waited (milliseconds of frame time), sent along as the hit's queue time.
#include <string>

namespace hairsalon {

struct URLStackItem {
    std::string url;
    double time = 0;
};

}  // namespace hairsalon
