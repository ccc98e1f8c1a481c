#include "engine/render/Drawable.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"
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
}

void Drawable::OnDisable() { Unlist(); }

// Swap-remove: order in the list does not matter, the serial carries it.
void Drawable::Unlist() {
    auto& list = List();
    if (listIndex_ >= list.size() || list[listIndex_] != this) {
        listIndex_ = SIZE_MAX;
        return;
    }
    Drawable* last = list.back();
    list[listIndex_] = last;
    last->listIndex_ = listIndex_;
    list.pop_back();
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
    if (sharedMaterial_ && sharedMaterial_->hasTint()) {
        out.hasTint = true;
        out.tint = sharedMaterial_->tint32();
    }
}

}  // namespace engine
