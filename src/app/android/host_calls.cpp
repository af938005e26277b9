/*
 * Calls static Java methods of one named class over JNI and turns each failure into a plain
 * result: nothing done, the caller's fallback or an empty optional. Every call first has find look
 * up the environment, class and method, then makes the call and passes any Java exception to threw
 * before going on. That order matters because most JNI functions must not be called while an
 * exception is pending. The class reference from a successful find belongs to the calling method,
 * which deletes it at the end.
 */
#include "app/android/host_calls.h"

#include "app/android/host_log.h"
#include "app/android/modified_utf8.h"

HostCalls::HostCalls(JavaVM* vm, std::string className)
    : m_vm(vm), m_className(std::move(className)) {}

// Clears the exception before logging, so later JNI calls are legal again. Only the method name
// reaches the log; the exception's own details are dropped.
bool HostCalls::threw(JNIEnv* env, const char* method) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    hostLog((std::string("host call failed: ") + method).c_str());
    return true;
}

// A null method in the result means failure, and type is then null too, leaving the caller nothing
// to release.
HostCalls::Target HostCalls::find(const char* method, const char* signature) {
    Target target;
    void* env = nullptr;
    // GetEnv does not attach the thread, so a call from an unattached one ends here without a log
    // line.
    if (!m_vm || m_vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK || !env) return target;
    target.env = static_cast<JNIEnv*>(env);
    target.type = target.env->FindClass(m_className.c_str());
    if (threw(target.env, method) || !target.type) {
        target.type = nullptr;
        return target;
    }
    target.method = target.env->GetStaticMethodID(target.type, method, signature);
    if (threw(target.env, method) || !target.method) {
        // Callers return at once on a null method, so the class reference has to be released here.
        target.env->DeleteLocalRef(target.type);
        target.type = nullptr;
        target.method = nullptr;
    }
    return target;
}

void HostCalls::callVoid(const char* method) {
    const Target t = find(method, "()V");
    if (!t.method) return;
    t.env->CallStaticVoidMethod(t.type, t.method);
    threw(t.env, method);
    t.env->DeleteLocalRef(t.type);
}

void HostCalls::callVoid(const char* method, const std::string& argument) {
    const Target t = find(method, "(Ljava/lang/String;)V");
    if (!t.method) return;
    // NewStringUTF expects modified UTF-8, where a character beyond U+FFFF takes six bytes instead
    // of four.
    jstring text = t.env->NewStringUTF(toModifiedUtf8(argument).c_str());
    if (!threw(t.env, method) && text) {
        t.env->CallStaticVoidMethod(t.type, t.method, text);
        threw(t.env, method);
    }
    if (text) t.env->DeleteLocalRef(text);
    // On a natively attached thread, local references would otherwise pile up until it detaches.
    t.env->DeleteLocalRef(t.type);
}

bool HostCalls::callBoolean(const char* method, bool fallback) {
    const Target t = find(method, "()Z");
    if (!t.method) return fallback;
    const jboolean answer = t.env->CallStaticBooleanMethod(t.type, t.method);
    const bool failed = threw(t.env, method);
    t.env->DeleteLocalRef(t.type);
    // After an exception the returned value means nothing, so the fallback replaces it.
    return failed ? fallback : answer != JNI_FALSE;
}

int HostCalls::callInt(const char* method, int fallback) {
    const Target t = find(method, "()I");
    if (!t.method) return fallback;
    const jint answer = t.env->CallStaticIntMethod(t.type, t.method);
    const bool failed = threw(t.env, method);
    t.env->DeleteLocalRef(t.type);
    return failed ? fallback : static_cast<int>(answer);
}

// Gives nullopt for a failed lookup, an exception or a Java null alike.
std::optional<std::string> HostCalls::callString(const char* method) {
    const Target t = find(method, "()Ljava/lang/String;");
    if (!t.method) return std::nullopt;
    jobject answer = t.env->CallStaticObjectMethod(t.type, t.method);
    std::optional<std::string> text;
    if (!threw(t.env, method) && answer) {
        auto* string = static_cast<jstring>(answer);
        if (const char* chars = t.env->GetStringUTFChars(string, nullptr)) {
            // Converted before the release, since chars is invalid afterwards.
            text = fromModifiedUtf8(chars);
            t.env->ReleaseStringUTFChars(string, chars);
        } else {
            // A null here normally comes with a pending OutOfMemoryError, which must not outlive
            // this call.
            threw(t.env, method);
        }
    }
    if (answer) t.env->DeleteLocalRef(answer);
    t.env->DeleteLocalRef(t.type);
    return text;
}
