#pragma once
// HostCalls: static methods of the phone's host activity, called through JNI with one
// discipline for all of them. Every lookup and every call is followed by an exception check
// (a pending exception is cleared and logged), every local reference is released, strings go
// in as modified UTF-8 and come back as standard UTF-8, and any failure (no class, no method,
// a throwing call, a null string) gives the caller's default.
//
// Thread rule: the game's main thread only; its JNIEnv is looked up, never attached.

#include <jni.h>
#include <optional>
#include <string>

class HostCalls {
public:
    // `className` in slash form, e.g. "com/quenra/vavirazav/AppActivity".
    HostCalls(JavaVM* vm, std::string className);

    void callVoid(const char* method);
    void callVoid(const char* method, const std::string& argument);
    bool callBoolean(const char* method, bool fallback);
    int callInt(const char* method, int fallback);
    // Nothing for a failed call or a null string.
    std::optional<std::string> callString(const char* method);

private:
    // The environment and the method, or nulls (with everything released) when either is
    // missing.
    struct Target {
        JNIEnv* env = nullptr;
        jclass type = nullptr;
        jmethodID method = nullptr;
    };
    Target find(const char* method, const char* signature);
    // True when the last call threw; the exception is then cleared.
    bool threw(JNIEnv* env, const char* method);

    JavaVM* m_vm;
    std::string m_className;
};
