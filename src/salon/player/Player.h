#pragma once
// Player: the player's progress, one record ("player_data"). Fields in this
// order are the member order of the stored text.
#include <cstdint>
#include <tuple>
#include <vector>

#include "src/records/Record.h"

namespace hairsalon {

struct Player {
    static constexpr const char* kTypeName = "Player";
    static constexpr int kTiles = 50;
    // The last quest's tile: finishing it never moves tileReached further.
    static constexpr int kMaxTileReached = 20;
    static constexpr int kMaxStarsPerTile = 3;
    // Themes urban 0 ... unicorn 6.
    static constexpr int kLastTheme = 6;

    std::vector<int32_t> toolsOwned;
    std::vector<double> timesSinceLastCollection;
    std::vector<int32_t> objectStickersOwned;
    std::vector<int32_t> textStickersOwned;
    std::vector<int32_t> filtersOwned;
    // Stars collected on each progress-map tile, by tile number.
    std::vector<int32_t> tilesStars;
    // The farthest tile reached.
    int32_t tileReached = 0;
    // The salon theme (urban 0 ... unicorn 6).
    int32_t selectedTheme = 0;
    // Fill levels 0..1 of the consumable tools.
    float coloringConsumableLeft = 0;
    float shampoo1ConsumableLeft = 0;
    float shampoo2ConsumableLeft = 0;
    float shampoo3ConsumableLeft = 0;
    float particles1ConsumableLeft = 1.0f;
    float particles2ConsumableLeft = 1.0f;
    float particles3ConsumableLeft = 1.0f;
    // Coin balance.
    int32_t money = 0;
    bool refundReceived = false;

    // The record of a player who has none yet.
    static Player NewPlayer() {
        Player p;
        p.timesSinceLastCollection.assign(kTiles, 0.0);
        p.tilesStars.assign(kTiles, 0);
        p.coloringConsumableLeft = p.shampoo1ConsumableLeft = p.shampoo2ConsumableLeft = p.shampoo3ConsumableLeft = 1.0f;
        p.money = 50;
        return p;
    }

    static constexpr Range kFillLevel{0, 1};
    static constexpr auto Fields() {
        return std::tuple{Field{"toolsOwned", &Player::toolsOwned},
                          Field{"timesSinceLastCollection", &Player::timesSinceLastCollection},
                          Field{"objectStickersOwned", &Player::objectStickersOwned},
                          Field{"textStickersOwned", &Player::textStickersOwned},
                          Field{"filtersOwned", &Player::filtersOwned},
                          Field{"tilesStars", &Player::tilesStars, Range{0, kMaxStarsPerTile}},
                          Field{"tileReached", &Player::tileReached, Range{0, kMaxTileReached}},
                          Field{"selectedTheme", &Player::selectedTheme, Range{0, kLastTheme}},
                          Field{"coloringConsumableLeft", &Player::coloringConsumableLeft, kFillLevel},
                          Field{"shampoo1ConsumableLeft", &Player::shampoo1ConsumableLeft, kFillLevel},
                          Field{"shampoo2ConsumableLeft", &Player::shampoo2ConsumableLeft, kFillLevel},
                          Field{"shampoo3ConsumableLeft", &Player::shampoo3ConsumableLeft, kFillLevel},
                          Field{"particles1ConsumableLeft", &Player::particles1ConsumableLeft, kFillLevel},
                          Field{"particles2ConsumableLeft", &Player::particles2ConsumableLeft, kFillLevel},
                          Field{"particles3ConsumableLeft", &Player::particles3ConsumableLeft, kFillLevel},
                          Field{"money", &Player::money, Range{0}},
                          Field{"refundReceived", &Player::refundReceived}};
    }
};

}  // namespace hairsalon
