#pragma once
// The native side's entry points on the phone: the VM that loads the library, the first log
// line, and the holder of the application delegate.

#include <jni.h>
#include <memory>

namespace stage {
class Application;
}

// The VM cached when the library was loaded; null before.
JavaVM* javaVM();

// What the engine's platform layer calls once when the library starts: writes a debug line
// naming itself under the tag "main", then makes `app` the application (a previous one, if
// any, is destroyed first).
void startNativeApplication(std::unique_ptr<stage::Application> app);
