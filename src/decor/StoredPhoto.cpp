/*
 * Takes a photo from PNG bytes to a texture through a background job. After StartDecoding the
 * owner calls Poll until it returns true, or Wait to block for the result. The job is held only in
 * the Loading state, which is why Poll and Wait test the state before they touch it.
 */
#include "src/decor/StoredPhoto.h"

#include "engine/render/PngCodec.h"
#include "engine/render/PngJob.h"
#include "engine/render/Texture.h"

namespace hairsalon {

bool StoredPhoto::ReadWrittenBytes(std::string_view text, std::vector<uint8_t>& out) {
    constexpr std::string_view head = "{\"bytes\":[", tail = "]}";
    if (text.size() < head.size() + tail.size() || !text.starts_with(head) || !text.ends_with(tail)) return false;
    out.clear();
    // A number with its comma takes at most four characters; shorter numbers make the vector grow
    // past this.
    out.reserve(text.size() / 4);
    size_t i = head.size();
    const size_t end = text.size() - tail.size();
    if (i == end) return true;
    while (true) {
        // Stopping at four digits keeps value from overflowing: 1234 is still read, then refused
        // as over 255. On failure out may hold the numbers read so far.
        int value = 0, digits = 0;
        while (i < end && text[i] >= '0' && text[i] <= '9' && digits < 4) value = value * 10 + (text[i++] - '0'), ++digits;
        // No sign, no leading zero before more digits, nothing past 255.
        if (digits == 0 || value > 255 || (digits > 1 && text[i - static_cast<size_t>(digits)] == '0')) return false;
        out.push_back(static_cast<uint8_t>(value));
        if (i == end) return true;
        if (text[i++] != ',') return false;
    }
}

void StoredPhoto::StartDecoding(std::vector<uint8_t> png, int displayWidth) {
    std::string why;
    if (!engine::PngCodec::LooksLikePng(png, why)) {
        Fail(why);
        return;
    }
    png_ = std::move(png);
    job_ = engine::PngJob::Decode(png_, displayWidth);
    state_ = State::Loading;
}

bool StoredPhoto::Poll() {
    if (state_ != State::Loading || !job_->done()) return false;
    if (job_->ok()) {
        picture_ = job_->MakeTexture();
        state_ = State::Ready;
    } else {
        Fail(job_->error());
        png_.clear();
    }
    job_ = nullptr;
    return true;
}

void StoredPhoto::Wait() {
    if (state_ != State::Loading) return;
    job_->Wait();
    Poll();
}

void StoredPhoto::SetReady(std::vector<uint8_t> png, std::shared_ptr<engine::Texture> picture) {
    // Drops a decode still under way, so its result cannot replace this picture.
    job_ = nullptr;
    png_ = std::move(png);
    picture_ = std::move(picture);
    state_ = State::Ready;
}

void StoredPhoto::Fail(const std::string& why) {
    state_ = State::Broken;
    engine::Log::Warning(what_ + " is not a photo that can be shown (" + why +
                         "); its place stays empty and the file is kept");
}

}  // namespace hairsalon
