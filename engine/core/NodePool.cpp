/*
 * Hands out fixed-size node slots from blocks of 512, with one bit per slot marking it free.
 * Blocks stay sorted by address, which lets Free find a pointer's block by binary search.
 * Allocation takes the lowest free slot of the first block with room, so nodes made in a row tend
 * to be neighbours. Emptied blocks are kept for reuse.
 */
#include "engine/core/NodePool.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>
#include <vector>

namespace engine {
namespace {
constexpr size_t kSlotsPerBlock = 512;
constexpr size_t kWords = kSlotsPerBlock / 64;
constexpr size_t kAlign = 64;  // a cache line

struct Block {
    std::byte* base;
    uint64_t freeBits[kWords];  // 1: free
    size_t freeCount;
};

struct Pool {
    size_t slotSize = 0;
    std::vector<Block> blocks;  // by address
    size_t firstWithRoom = 0;   // no block before this one has a free slot
    size_t live = 0;
};

// Never destroyed: scenes held by statics free their nodes at exit, after this file's statics.
Pool& pool() {
    static Pool& p = *new Pool;
    return p;
}

// The block holding p, or blocks.size().
size_t BlockOf(const Pool& p, const void* ptr) {
    auto* b = static_cast<const std::byte*>(ptr);
    auto it = std::upper_bound(p.blocks.begin(), p.blocks.end(), b,
                               [](const std::byte* x, const Block& blk) { return x < blk.base; });
    if (it == p.blocks.begin()) return p.blocks.size();
    // upper_bound gives the first block starting above the pointer, so the one before it is the
    // only candidate; its end is checked next.
    --it;
    if (b >= it->base + p.slotSize * kSlotsPerBlock) return p.blocks.size();
    return static_cast<size_t>(it - p.blocks.begin());
}

size_t AddBlock(Pool& p) {
    Block blk{};
    blk.base = static_cast<std::byte*>(::operator new(p.slotSize * kSlotsPerBlock, std::align_val_t{kAlign}));
    std::fill(std::begin(blk.freeBits), std::end(blk.freeBits), ~uint64_t{0});
    blk.freeCount = kSlotsPerBlock;
    auto at = std::upper_bound(p.blocks.begin(), p.blocks.end(), blk.base,
                               [](const std::byte* x, const Block& b) { return x < b.base; });
    const size_t index = static_cast<size_t>(at - p.blocks.begin());
    p.blocks.insert(at, blk);
    // The new block may sort ahead of others, so the hint must drop to its index if that is lower.
    p.firstWithRoom = std::min(p.firstWithRoom, index);
    return index;
}
}  // namespace

void* NodePool::Allocate(size_t size) {
    Pool& p = pool();
    // The first request fixes the slot size for good, rounded up to whole cache lines: 200 bytes
    // become 256.
    if (p.slotSize == 0) p.slotSize = (size + kAlign - 1) / kAlign * kAlign;
    // Larger requests go to the global heap; Free recognises them by their lying in no block.
    if (size > p.slotSize) return ::operator new(size);
    size_t bi = p.firstWithRoom;
    while (bi < p.blocks.size() && p.blocks[bi].freeCount == 0) ++bi;
    if (bi == p.blocks.size()) bi = AddBlock(p);
    p.firstWithRoom = bi;
    Block& blk = p.blocks[bi];
    for (size_t w = 0; w < kWords; ++w) {
        if (!blk.freeBits[w]) continue;
        const auto bit = static_cast<size_t>(std::countr_zero(blk.freeBits[w]));
        blk.freeBits[w] &= ~(uint64_t{1} << bit);
        --blk.freeCount;
        ++p.live;
        // Word 1, bit 3 is slot 67, at 67 slot sizes from the base.
        return blk.base + (w * 64 + bit) * p.slotSize;
    }
    return nullptr;  // unreachable: the block had room
}

void NodePool::Free(void* ptr) {
    if (!ptr) return;
    Pool& p = pool();
    const size_t bi = BlockOf(p, ptr);
    if (bi == p.blocks.size()) {
        ::operator delete(ptr);
        return;
    }
    Block& blk = p.blocks[bi];
    const auto slot = static_cast<size_t>(static_cast<std::byte*>(ptr) - blk.base) / p.slotSize;
    blk.freeBits[slot / 64] |= uint64_t{1} << (slot % 64);
    ++blk.freeCount;
    --p.live;
    // Lowers the hint so that the freed slot is found again before later blocks are tried.
    p.firstWithRoom = std::min(p.firstWithRoom, bi);
}

size_t NodePool::liveCount() { return pool().live; }

}  // namespace engine
