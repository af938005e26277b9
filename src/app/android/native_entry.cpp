/*
 * Keeps the two things the native side needs for its whole life: the VM, cached at load time, and
 * the application.
 */
#include "app/android/native_entry.h"

#include "app/android/host_log.h"
#include "stage/application.h"

namespace {

JavaVM* s_vm = nullptr;

std::unique_ptr<stage::Application>& applicationHolder() {
    static std::unique_ptr<stage::Application> holder;
    return holder;
}

} // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    s_vm = vm;
    return JNI_VERSION_1_6;
}

JavaVM* javaVM() {
    return s_vm;
}

void startNativeApplication(std::unique_ptr<stage::Application> app) {
    hostLog("startNativeApplication");
    // Emptied first, so that the old application's destructor runs before the new one is in the
    // holder.
    applicationHolder().reset();
    applicationHolder() = std::move(app);
}
