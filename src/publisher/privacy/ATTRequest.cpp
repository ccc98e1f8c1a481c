/*
 * Both calls store into the one callback slot, so a later request or query replaces the callback
 * held before it; the registered reset empties the slot.
 */
#include "src/publisher/privacy/ATTRequest.h"

#include "engine/core/ResetRegistry.h"

namespace hairsalon {

void ATTRequest::Request(Callback callback) { callback_ = std::move(callback); }
void ATTRequest::GetStatus(Callback callback) { callback_ = std::move(callback); }
bool ATTRequest::HasPendingCallback() { return static_cast<bool>(callback_); }
void ATTRequest::Reset() { callback_ = nullptr; }

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("ATTRequest", [] { ATTRequest::Reset(); });
}  // namespace

}  // namespace hairsalon
