/*
 * Holds one photo together with the background PNG job started for it. Set starts the job and
 * remembers its picture weakly. EncodeToPng uses the job only while that picture is still the
 * current texture; otherwise it encodes during the call.
 */
#include "src/salon/state/SelectedPicture.h"

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/render/PngJob.h"
#include "engine/render/Texture.h"

namespace hairsalon {

void SelectedPicture::Set(std::shared_ptr<engine::Texture> picture) {
    texture = std::move(picture);
    encoding_ = texture ? engine::PngJob::Encode(*texture) : nullptr;
    encoded_ = texture;
}

void SelectedPicture::Clear() {
    texture = nullptr;
    encoding_ = nullptr;
    encoded_.reset();
}

std::vector<uint8_t> SelectedPicture::EncodeToPng() {
    if (!texture) return {};
    // A direct assignment to texture leaves the previous photo's job in place, so the job's
    // picture must be compared too.
    if (encoding_ && encoded_.lock() == texture) {
        encoding_->Wait();
        if (encoding_->ok()) return encoding_->png();
        engine::Log::Error("SelectedPicture: the photo could not be encoded: " + encoding_->error());
        return {};
    }
    return texture->EncodePNG();
}

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("SelectedPicture", [] { SelectedPicture::Clear(); });
}  // namespace

}  // namespace hairsalon
