#pragma once

#include <QImage>

#include <array>
#include <cstdint>
#include <memory>

inline constexpr int kPictureCount = 44;

// The ball pictures every window shows, by picture index (0 is the blank
// ball): made when the main window is built, replaced by the picture view
// and the sets, released when the main window closes.
struct PictureSet {
    std::unique_ptr<std::array<QImage, kPictureCount>> Pictures;
    std::unique_ptr<QImage> BlankPicture;
    std::array<std::uint8_t, kPictureCount> ReplacedFlags{};

    // Picture `index`; valid until released.
    const QImage &picture(int index) const { return Pictures->at(static_cast<std::size_t>(index)); }
    bool released() const { return !Pictures && !BlankPicture; }
    void release()
    {
        BlankPicture.reset();
        Pictures.reset();
    }
};
