// Any bytes given to the envelope decoder either decode or throw DataFileError; what decodes
// encodes back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/salon/state/DataFileError.h"
#include "src/salon/state/StringEnvelope.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        const std::string text = hairsalon::StringEnvelope::Decode(bytes);
        if (hairsalon::StringEnvelope::Encode(text) != bytes) std::abort();
    } catch (const hairsalon::DataFileError&) {
    }
    return 0;
}
