/*
 * Pairs the id of an SDK callback with its text, so that subscribers of every kind of event take
 * the same type.
 */
#pragma once
// PellimoAdsEvent: one callback of the publisher's native ad SDK: which one, and the string
// the SDK sent with it.
#include <string>

namespace hairsalon {

struct PellimoAdsEvent {
    // Ids run without gaps in blocks: interstitial 0 to 5, interstitial video 6 to 12, rewarded
    // video 13 to 19, panel 20 to 24. The two video blocks share one order, 7 apart: completed is
    // 9 and 16.
    enum eventId {
        INTERSTITIAL_LOADED = 0,
        INTERSTITIAL_OPENED = 1,
        INTERSTITIAL_CLICKED = 2,
        INTERSTITIAL_CLOSED = 3,
        INTERSTITIAL_NOFILL = 4,
        INTERSTITIAL_ERROR = 5,
        INTERSTITIAL_VIDEO_LOADED = 6,
        INTERSTITIAL_VIDEO_OPENED = 7,
        INTERSTITIAL_VIDEO_CLOSED = 8,
        INTERSTITIAL_VIDEO_COMPLETED = 9,
        INTERSTITIAL_VIDEO_CLICKED = 10,
        INTERSTITIAL_VIDEO_NOFILL = 11,
        INTERSTITIAL_VIDEO_ERROR = 12,
        REWARDED_VIDEO_LOADED = 13,
        REWARDED_VIDEO_OPENED = 14,
        REWARDED_VIDEO_CLOSED = 15,
        REWARDED_VIDEO_COMPLETED = 16,
        REWARDED_VIDEO_CLICKED = 17,
        REWARDED_VIDEO_NOFILL = 18,
        REWARDED_VIDEO_ERROR = 19,
        PANEL_LOADED = 20,
        PANEL_SHOW = 21,
        PANEL_CLICK = 22,
        PANEL_NOFILL = 23,
        PANEL_ERROR = 24,
        PODUCTION_APP_ID_REQUEST = 25,
    };

    eventId id = INTERSTITIAL_LOADED;
    std::string data;

    // The text is taken by value and moved into the event; it is not parsed or checked.
    static PellimoAdsEvent parseEvent(eventId id, std::string message) { return {id, std::move(message)}; }
};

}  // namespace hairsalon
