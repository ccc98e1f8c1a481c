/*
 * Keeps one process-wide list of the enabled drawables and works out, for each, what decides its
 * place in the drawing order and how it is tinted. OnEnable adds the drawable and gives it a fresh
 * serial; OnDisable and the destructor both take it out through Unlist. The drawable stores its
 * own list index, so removal needs no search, but the index and the list must change together.
 */
#include "engine/render/Drawable.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"

namespace engine {

namespace {
std::vector<Drawable*>& List() {
    static std::vector<Drawable*> list;
    return list;
}
}  // namespace

const std::vector<Drawable*>& Drawable::all() { return List(); }

uint64_t Drawable::NextSerial() {
    static uint64_t next = 1;
    return next++;
}

Drawable::~Drawable() { Unlist(); }

void Drawable::OnEnable() {
    if (listIndex_ == SIZE_MAX) {
        listIndex_ = List().size();
        List().push_back(this);
    }
    serial_ = NextSerial();
    // Forgets the cached group chain, so the next sortingGroups() call walks the parents again.
    groupsVersion_ = 0;
}

const Drawable::GroupChain& Drawable::sortingGroups() {
    const uint64_t version = SortingGroup::chainVersion();
    if (groupsVersion_ == version) return groups_;
    groupsVersion_ = version;
    // Walk up innermost first; when full, drop the innermost to keep the outermost.
    const SortingGroup* inner[GroupChain::kMaxGroups];
    int found = 0;
    bool truncated = false;
    for (const Node* n = &node(); n; n = n->parent()) {
        auto* g = n->GetComponent<SortingGroup>();
        if (!g || !g->isActiveAndEnabled()) continue;
        if (found < GroupChain::kMaxGroups) {
            inner[found++] = g;
        } else {
            // With groups A, B, C, D from the inside out and three slots, D pushes A out and
            // leaves B, C, D; `found` stays 3.
            std::memmove(inner, inner + 1, sizeof(inner[0]) * static_cast<size_t>(found - 1));
            inner[found - 1] = g;
            truncated = true;
        }
    }
    groups_.count = found;
    groups_.truncated = truncated;
    // Reverses the walk's order: B, C, D is stored as D, C, B, outermost first.
    for (int i = 0; i < found; ++i) groups_.groups[i] = inner[found - 1 - i];
    return groups_;
}

void Drawable::OnDisable() { Unlist(); }

// Swap-remove: order in the list does not matter, the serial carries it.
void Drawable::Unlist() {
    auto& list = List();
    // Makes a second call harmless, as when the destructor follows OnDisable: SIZE_MAX is past any
    // list size.
    if (listIndex_ >= list.size() || list[listIndex_] != this) {
        listIndex_ = SIZE_MAX;
        return;
    }
    Drawable* last = list.back();
    list[listIndex_] = last;
    last->listIndex_ = listIndex_;
    list.pop_back();
    // Must come after the swap: when this drawable is itself the last entry, the line above has
    // just written its old index back.
    listIndex_ = SIZE_MAX;
}

const std::string& Drawable::sortingLayerName() const { return SortingLayers::NameOf(sortingLayerID); }

void Drawable::SetSortingLayerName(std::string_view name) {
    const int id = SortingLayers::IdOf(name);
    if (id < 0) {
        Log::Warning("Drawable on '" + node().name + "': no sorting layer '" + std::string(name) + "'");
        return;
    }
    sortingLayerID = id;
}

void Drawable::SetSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterial_ = std::move(m);
    // Clears ownership even if `m` is the drawable's own earlier copy, so material() will clone
    // before handing out something to edit.
    ownsMaterial_ = false;
}

Material* Drawable::material() {
    if (!ownsMaterial_) {
        sharedMaterial_ = sharedMaterial_ ? sharedMaterial_->Clone() : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return sharedMaterial_.get();
}

void Drawable::ApplyMaterialTint(DrawGeometry& out) const {
    // Without a tint `out` is left as it came, so its defaults (no tint, neutral) stand.
    if (sharedMaterial_ && sharedMaterial_->hasTint()) {
        out.hasTint = true;
        out.tint = sharedMaterial_->tint32();
    }
}

}  // namespace engine
