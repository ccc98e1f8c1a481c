/*
 * Keeps a strand's path lying on its chain of rigid points. Each Update runs MovePoints, which
 * builds a chain for a strand without children, adopts the stored chain when none is listed yet,
 * and otherwise copies the points' positions into the path's anchors; then HairCreator updates the
 * hair. rigidPoints links these steps: building or adopting fills it, and moving reads it index
 * for index against the anchors.
 */
#include "src/hair/HairPointsPlacer.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairPathCreator.h"

namespace hairsalon {

using engine::Node;

void HairPointsPlacer::InitializeComponents() {
    if (hairCreator && hairPathCreator) return;
    hairCreator = GetComponent<HairCreator>();
    hairPathCreator = GetComponent<HairPathCreator>();
}

void HairPointsPlacer::Start() { InitializeComponents(); }

void HairPointsPlacer::Update() { MovePoints(); }

void HairPointsPlacer::MovePoints() {
    InitializeComponents();
    Node& strand = node();
    anchorIndex = 0;
    HairPathCreator* creator = hairPathCreator.get();
    HairPath* path = creator ? creator->path.get() : nullptr;
    // The list and the children together choose the case. Children with an empty list mean a
    // stored chain that still has to be read, which normally happens once, on the first call.
    if (strand.childCount() > 0 && !rigidPoints.empty()) {
        if (path && !invalidChain_) {
            // Anchors from the root to the tip, all moved in one pass.
            anchorPositions_.clear();
            // Anchors are every third path point: 37 points give i = 0, 3, ..., 36, so 13 anchors.
            // For an adopted chain, ValidateChain has made sure that anchorIndex stays inside
            // rigidPoints. A point that is gone leaves its anchor where it is.
            for (int i = 0; i < path->NumPoints(); i += 3) {
                Node* point = rigidPoints[static_cast<size_t>(anchorIndex)].get();
                anchorPositions_.push_back(point ? point->transform().position().xy() : (*path)[i]);
                anchorIndex += 1;
            }
            path->MoveAnchors(anchorPositions_.data(), static_cast<int>(anchorPositions_.size()));
        }
    } else if (strand.childCount() == 0) {
        InstantiatePoints();
    } else {
        InitializePoints();
        EnsureRoot();
        ValidateChain();
    }
    if (HairCreator* hc = hairCreator.get()) hc->UpdateHair();
}

void HairPointsPlacer::ClearPoints() {
    Node& strand = node();
    // The points are nested, so destroying the first child takes the rest of the chain with it.
    // With no child left, the next MovePoints goes to InstantiatePoints.
    if (strand.childCount() > 0) engine::DestroyImmediate(strand.GetChild(0));
    rigidPoints.clear();
    invalidChain_ = false;
    chainError_.clear();
}

void HairPointsPlacer::InitializePoints() {
    Node* cur = node().childCount() > 0 ? node().GetChild(0) : nullptr;
    // "Root" is stepped over so that rigidPoints[0] is the point for anchor 0, whether or not the
    // stored chain already has a root.
    if (cur && cur->name == "Root") cur = cur->childCount() > 0 ? cur->GetChild(0) : nullptr;
    while (cur) {
        rigidPoints.emplace_back(cur);
        cur = cur->childCount() > 0 ? cur->GetChild(0) : nullptr;
    }
}

bool HairPointsPlacer::ValidateChain() {
    HairPathCreator* creator = hairPathCreator.get();
    // The inverse of the step by three: (37 - 1) / 3 + 1 = 13 anchors. Without a path the count is
    // 0 and any chain passes; surplus points are accepted too.
    int anchors = creator && creator->path ? (creator->path->NumPoints() - 1) / 3 + 1 : 0;
    if (static_cast<int>(rigidPoints.size()) >= anchors) return true;
    // Moving anchors would read past the chain; the strand is left as stored.
    invalidChain_ = true;
    chainError_ = "Strand \"" + node().name + "\" has " + std::to_string(rigidPoints.size()) +
                  " rigid points but its path has " + std::to_string(anchors) + " anchors";
    engine::Log::Error(chainError_);
    return false;
}

void HairPointsPlacer::EnsureRoot() {
    Node& strand = node();
    if (strand.childCount() == 0) return;
    Node* first = strand.GetChild(0);
    if (first->name == "Root") return;
    Node* root = engine::Resources::Instantiate("Root", first);
    if (!root) return;
    root->name = "Root";
    // The root goes under the strand first and takes the old first point second, which gives
    // strand > "Root" > first point.
    root->SetParent(&strand);
    root->SetSiblingIndex(0);
    first->SetParent(root);
    if (auto* joint = root->GetComponent<engine::HingeJoint2D>()) {
        engine::HingeJoint2D::Settings s = joint->settings();
        s.connectedBody = first->GetComponent<engine::RigidBody2D>();
        s.autoConfigureConnectedAnchor = false;
        joint->Configure(s);
    }
    root->transform().SetLocalScale({1, 1, 1});
}

void HairPointsPlacer::InstantiatePoints() {
    if (!rigidPoint) {
        rigidPoint = engine::Resources::LoadTemplate("RigidPoint");
        if (!rigidPoint) engine::Log::Error("No template named \"RigidPoint\"");
        // The call that loads the template builds nothing. The strand still has no child, so the
        // next MovePoints comes back here and builds the chain.
        return;
    }
    HairPathCreator* creator = hairPathCreator.get();
    if (!creator) return;
    engine::Vec3 origin = transform().position();
    const int hairLayer = engine::Physics2D::NameToLayer("Hair");
    for (int i = 0; i < creator->anchorPointsCount; ++i) {
        // With a spacing of 0.35 and an origin at x = 2 the points lie at x = 2, 2.35, 2.7 and so
        // on, all at the strand's height and at z = 0.
        engine::Vec3 at{origin.x + static_cast<float>(i) * creator->distanceBetweenAnchorPoints, origin.y, 0};
        Node* point = engine::Resources::Instantiate(*rigidPoint, at, {0, 0, 0});
        rigidPoints.emplace_back(point);
        if (hairLayer >= 0) point->layer = hairLayer;
        // Named after the append, so the count starts at "1".
        point->name = std::to_string(rigidPoints.size());
    }
    // Parents come first: SetHingeJoints reads each point's first child and that child's local
    // position.
    SetParents();
    SetHingeJoints();
}

void HairPointsPlacer::SetParents() {
    Node* previous = &node();
    for (auto& ref : rigidPoints) {
        Node* point = ref.get();
        point->SetParent(previous);
        previous = point;
    }
}

void HairPointsPlacer::SetHingeJoints() {
    if (rigidPoints.empty()) return;
    // The last point has no child to hold, so its joint is removed.
    if (auto* last = rigidPoints.back().get())
        if (auto* joint = last->GetComponent<engine::HingeJoint2D>()) engine::DestroyImmediate(joint);
    // Stops one short of the end, because the last point has no child to read.
    for (size_t i = 0; i + 1 < rigidPoints.size(); ++i) {
        rigidPoints.front()->transform().SetLocalScale({1, 1, 0});
        Node* point = rigidPoints[i].get();
        Node* child = point->GetChild(0);
        if (auto* joint = point->GetComponent<engine::HingeJoint2D>()) {
            engine::HingeJoint2D::Settings s = joint->settings();
            s.connectedBody = child->GetComponent<engine::RigidBody2D>();
            // The child's local position is its place in this point's own space. Paired with a
            // connected anchor of zero, it puts the hinge exactly at the child's origin.
            s.anchor = child->transform().localPosition().xy();
            s.connectedAnchor = {0, 0};
            joint->Configure(s);
        }
    }
    // Laid out towards +x, the chain hangs down once turned.
    transform().SetLocalEulerAngles({0, 0, -90});
}

}  // namespace hairsalon
