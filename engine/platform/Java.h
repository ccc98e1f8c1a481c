#pragma once
// Java: calls into the Java classes of an Android application (through JNI there), by class,
// method and boxed values. Where no Java runs, a stand-in may serve some classes; a class or
// method nobody serves throws JavaError, as a missing class does on a device.
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A Java object; 0 is null.
struct JavaObject {
    long long handle = 0;
    explicit operator bool() const { return handle != 0; }
    bool operator==(const JavaObject&) const = default;
};

// A value boxed for a Java call (Boolean, Integer, String or an object).
using JavaValue = std::variant<bool, int, std::string, JavaObject>;

class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What serves the classes: JNI on Android, a stand-in elsewhere.
class JavaClasses {
public:
    virtual ~JavaClasses() = default;
    virtual JavaObject GetStaticObject(const std::string& class_name, const std::string& field) = 0;
    virtual JavaObject CallStaticObject(const std::string& class_name, const std::string& method,
                                        const std::vector<JavaValue>& args) = 0;
    virtual void CallStatic(const std::string& class_name, const std::string& method,
                            const std::vector<JavaValue>& args) = 0;
    virtual JavaObject CallObject(JavaObject object, const std::string& method) = 0;
};

class Java {
public:
    // Whether anything serves Java classes here.
    static bool available();
    // The classes' server; throws JavaError when there is none.
    static JavaClasses& classes();
    // Installs the server (a stand-in); null removes it.
    static void SetClasses(std::shared_ptr<JavaClasses> classes);
};

}  // namespace engine
