// Any text sealed opens as itself, verified; any bytes opened never fail, and what opens as
// verified seals back to the very same bytes (so no other text passes as sealed).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/salon/state/RecordChecksum.h"

using hairsalon::RecordChecksum;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const RecordChecksum::Opened opened = RecordChecksum::Open(bytes);
    if (opened.status == RecordChecksum::Status::Verified && RecordChecksum::Seal(opened.text) != bytes) std::abort();
    if (opened.status == RecordChecksum::Status::Unsealed && opened.text != bytes) std::abort();
    // Seal takes a record's JSON object text.
    const std::string object = "{" + bytes + "}";
    const RecordChecksum::Opened again = RecordChecksum::Open(RecordChecksum::Seal(object));
    if (again.status != RecordChecksum::Status::Verified || again.text != object) std::abort();
    return 0;
}
