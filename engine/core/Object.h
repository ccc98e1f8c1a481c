#pragma once
// Object: base of every scene object (nodes and components). Each one holds a
// slot in a generational table, so a Ref can tell when its target is gone.
#include <cstdint>

namespace engine {

struct ObjectHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectHandle&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle handle() const { return handle_; }
    // Unique for the run; never reused.
    uint64_t instanceId() const { return instanceId_; }
    // True once Destroy was called; the object itself goes at the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

    // The live object behind a handle, or null when it has been destroyed.
    static Object* Resolve(ObjectHandle h);

protected:
    bool destroyRequested_ = false;
    friend class World;

private:
    ObjectHandle handle_;
    uint64_t instanceId_;
};

}  // namespace engine
