#include "engine/graphics/picture_use.hpp"

#include "engine/core/engine.hpp"
#include "engine/graphics/gl.hpp"
#include "engine/graphics/impl/picture_sweep.hpp"
#include "engine/time/time.hpp"

#include <algorithm>
#include <mutex>
#include <set>

namespace kelmora {
namespace {

/// The sweep's own, on the main thread but for the pictures that arrive from workers.
struct Swept {
    std::mutex ArrivalsMutex;
    std::vector<std::weak_ptr<Texture>> Arrivals;
    std::atomic<int64_t> Frame = 0;

    std::vector<std::weak_ptr<Texture>> Pictures;
    std::vector<std::shared_ptr<void>> Dropping;
    size_t HeldBytes = 0;
};

Swept& State() {
    static Swept swept;
    return swept;
}

} // namespace

void PictureSweep::Arrive(const std::shared_ptr<Texture>& picture) {
    if (!picture) {
        return;
    }
    Swept& swept = State();
    const std::lock_guard lock(swept.ArrivalsMutex);
    // Not yet shared with another thread when a worker makes it; else the main thread's.
    if (!std::exchange(picture->_isSwept, true)) {
        swept.Arrivals.push_back(picture);
    }
}

int64_t PictureSweep::Frame() {
    return State().Frame.load(std::memory_order_relaxed);
}

bool PictureSweep::IsReadying(const Texture& picture) {
    return picture._holds > 0 && picture._stampedAt < picture._readiedAt;
}

bool PictureSweep::IsKept(const Texture& picture, double now, int64_t frame) {
    if (IsReadying(picture)) {
        return true;
    }
    const double untouched = now - picture._touchedAt;
    switch (picture._residency) {
    case Residency::Decoded:
    case Residency::Preparing:
    case Residency::Prepared:
        return untouched < PictureUse::DECODED_PATIENCE || frame - picture._touchedFrame < PictureUse::DECODED_FRAMES;
    // Whether one on the device goes is for the sweep to weigh.
    case Residency::Uploading:
    case Residency::Resident: return true;
    case Residency::Encoded: return false;
    }
    return false;
}

void PictureSweep::Run() {
    Swept& swept = State();
    {
        const std::lock_guard lock(swept.ArrivalsMutex);
        std::ranges::move(swept.Arrivals, std::back_inserter(swept.Pictures));
        swept.Arrivals.clear();
    }
    // The frame just drawn, whose stamps carry its number; the next one counts on from here.
    const int64_t frame = swept.Frame.fetch_add(1, std::memory_order_relaxed);
    const double now = Time::Real();
    bool hasLetGo = false;
    const auto letGo = [&hasLetGo](Texture& picture) {
        picture.LetGo();
        picture._detail.Forget();
        picture._isSwept = false;
        hasLetGo = true;
    };
    size_t held = 0;
    std::vector<std::shared_ptr<Texture>> unused;
    std::erase_if(swept.Pictures, [&](const std::weak_ptr<Texture>& entry) {
        const std::shared_ptr<Texture> picture = entry.lock();
        if (!picture) {
            return true;
        }
        if (picture->_residency == Residency::Preparing) {
            picture->TakeHandoff();
        }
        if (picture->_residency == Residency::Encoded) {
            picture->_isSwept = false;
            return true;
        }
        if (!IsKept(*picture, now, frame)) {
            letGo(*picture);
            return true;
        }
        held += picture->SweptBytes();
        if (picture->_touchedFrame < frame && !IsReadying(*picture)) {
            unused.push_back(picture);
        }
        return false;
    });
    // The most recently touched first: what is kept of the unused, and what goes first when all is over budget.
    std::ranges::sort(unused, std::ranges::greater{},
                      [](const std::shared_ptr<Texture>& picture) { return picture->_touchedAt; });
    size_t kept = 0;
    for (const auto& picture : unused) {
        const size_t bytes = picture->SweptBytes();
        const bool isOnDevice =
            picture->_residency == Residency::Uploading || picture->_residency == Residency::Resident;
        const double untouched = now - picture->_touchedAt;
        const bool isPatient = !isOnDevice || untouched < PictureUse::DEVICE_PATIENCE;
        if (isPatient || (kept + bytes <= PictureUse::UNUSED_BUDGET && untouched < PictureUse::UNUSED_PATIENCE)) {
            kept += isPatient ? 0 : bytes;
            continue;
        }
        held -= std::min(held, bytes);
        letGo(*picture);
    }
    for (auto picture = unused.rbegin(); picture != unused.rend() && held > PictureUse::BUDGET; ++picture) {
        if ((*picture)->_residency != Residency::Encoded) {
            held -= std::min(held, (*picture)->SweptBytes());
            letGo(**picture);
        }
    }
    swept.HeldBytes = held;
    swept.Dropping.clear();
    Gl::LetGoOfProgramsUnusedSince(now - PictureUse::UNUSED_PATIENCE);
    if (hasLetGo && Engine::Exists()) {
        // Most pictures are small enough to lie in the heap, whose pages stay resident when they are freed.
        Engine::Current().GiveBackFreePagesSoon();
    }
}

void PictureSweep::DropAfterNextDraw(std::shared_ptr<void> held) {
    State().Dropping.push_back(std::move(held));
}

size_t PictureSweep::HeldBytes() {
    return State().HeldBytes;
}

void PictureUse::Sweep() {
    PictureSweep::Run();
}

void PictureUse::DropAfterNextDraw(std::shared_ptr<void> held) {
    PictureSweep::DropAfterNextDraw(std::move(held));
}

size_t PictureUse::HeldBytes() {
    return PictureSweep::HeldBytes();
}

namespace {

Task<> AllOf(std::vector<Task<>> tasks) {
    for (const Task<>& each : tasks) {
        co_await each;
    }
}

} // namespace

ReadiedPictures::ReadiedPictures(std::vector<std::shared_ptr<Texture>> pictures) {
    // The sprites of an atlas share its picture.
    std::set<Texture*> seen;
    std::erase_if(pictures, [&](const auto& picture) { return !picture || !seen.insert(picture.get()).second; });
    std::vector<Task<>> preparing;
    for (const auto& picture : pictures) {
        ++picture->_holds;
        preparing.push_back(Texture::Ready(picture));
    }
    _pictures = std::move(pictures);
    _prepared = AllOf(std::move(preparing));
}

ReadiedPictures::ReadiedPictures(ReadiedPictures&& other) noexcept
    : _pictures(std::exchange(other._pictures, {})), _prepared(std::move(other._prepared)) {}

ReadiedPictures& ReadiedPictures::operator=(ReadiedPictures&& other) noexcept {
    if (this != &other) {
        Release();
        _pictures = std::exchange(other._pictures, {});
        _prepared = std::move(other._prepared);
    }
    return *this;
}

ReadiedPictures::~ReadiedPictures() {
    Release();
}

void ReadiedPictures::Release() {
    for (const auto& picture : std::exchange(_pictures, {})) {
        // Readied for nothing: it is as untouched as it was before, and goes unless it was used a moment ago.
        if (--picture->_holds == 0 && picture->_stampedAt < picture->_readiedAt) {
            picture->_touchedAt = picture->_stampedAt;
            picture->_touchedFrame = picture->_stampedFrame;
        }
    }
}

} // namespace kelmora
