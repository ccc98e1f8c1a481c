#pragma once
// Shared fixture: a clean scene and physics world per test, frames driven by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "support/FrameDriver.h"

namespace physics_test {

using namespace engine;

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ResetEngine();
        logId_ = Log::AddListener([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override {
        Log::RemoveListener(logId_);
        testing_support::ResetEngine();
    }

    // One frame of the loop as far as physics is concerned; returns the steps taken.
    static int Frame(float dt) {
        Time::BeginFrame(dt);
        return Physics2D::Simulate(dt);
    }
    // Runs whole fixed steps.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Frame(Time::fixedDeltaTime());
    }

    static RigidBody2D* Body(Node* n, RigidBody2D::Settings s = {}) { return n->AddComponent<RigidBody2D>(s); }
    static RigidBody2D::Settings Floating(float mass = 1.0f) {
        RigidBody2D::Settings s;
        s.mass = mass;
        s.gravityScale = 0;
        s.angularDrag = 0;
        s.allowSleep = false;
        return s;
    }

    std::vector<std::string> warnings;

private:
    int logId_ = 0;
};

}  // namespace physics_test
