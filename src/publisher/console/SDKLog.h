#pragma once
// SDKLog: one line an outside SDK's adapter wrote to its debug channel, waiting for the
// developer console's SDK debugging page.
#include <string>

#include "src/publisher/console/SDKDebug.h"

namespace hairsalon {

struct SDKLog {
    SDKDebug::ServiceName service_name = SDKDebug::ServiceName::PellimoAds;
    std::string message;
};

}  // namespace hairsalon
