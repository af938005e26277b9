#pragma once
// The one JVM of the Android tests, started with -Xcheck:jni on the compiled host stubs, and
// the recording stub's own helpers.

#include <jni.h>
#include <string>

namespace jvm_test {

extern JavaVM* s_vm;
extern JNIEnv* s_env;

jclass stubClass();
// Empties the stub's record and sets its answers: permission, and the external folder.
void resetStub(bool permission, const char* external);
// The text a static String method of the stub returns.
std::string stubText(const char* method);
void setStubField(const char* name, bool value);
void setStubBanner(int height);

} // namespace jvm_test
