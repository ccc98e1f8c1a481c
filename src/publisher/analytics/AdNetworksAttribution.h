#pragma once
// AdNetworksAttribution: the ad-network attribution registration of the phones that have
// one; nothing to do on this platform.
namespace hairsalon {

class AdNetworksAttribution {
public:
    static void Register() {}
    static void UpdateConversionValue(int) {}
};

}  // namespace hairsalon
