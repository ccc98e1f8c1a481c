#pragma once
// AdPreferences: how a banner should look, handed to every load request.
namespace hairsalon {

class AdPreferences {
public:
    enum BannerSize { SMALL = 0, LARGE = 1, SMART = 2 };
    enum BannerPosition { TOP = 0, BOTTOM = 1 };

    BannerSize banner_size = SMALL;
    BannerPosition banner_position = TOP;
};

}  // namespace hairsalon
