/*
 * Starts one JVM for the whole test program and gives the tests small JNI helpers that set and
 * read the static state of stub.AppActivity. main registers an environment whose SetUp fills s_vm
 * and s_env before the first test, so the helpers work only from then on. s_env belongs to the
 * thread that created the JVM, and the helpers must be called on that thread.
 */
#include "jvm_stub.h"

#include "app/android/modified_utf8.h"

#include <gtest/gtest.h>

namespace jvm_test {

JavaVM* s_vm = nullptr;
JNIEnv* s_env = nullptr;

namespace {

// There is no TearDown, so the JVM lives until the process ends.
class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The option keeps a bare pointer into this string, so it must outlive the
        // JNI_CreateJavaVM call.
        std::string classPath = std::string("-Djava.class.path=") + VAV_STUB_CLASSES;
        JavaVMOption options[] = {{classPath.data(), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        void* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&s_vm, &env, &args), JNI_OK);
        s_env = static_cast<JNIEnv*>(env);
    }
};

} // namespace

// Returns a local reference, which the caller has to delete.
jclass stubClass() {
    return s_env->FindClass("stub/AppActivity");
}

void resetStub(bool permission, const char* external) {
    jclass c = stubClass();
    jmethodID m = s_env->GetStaticMethodID(c, "reset", "(ZLjava/lang/String;)V");
    // A null external reaches Java as null, which is a different answer from an empty string.
    jstring ext = external ? s_env->NewStringUTF(external) : nullptr;
    s_env->CallStaticVoidMethod(c, m, static_cast<jboolean>(permission), ext);
    EXPECT_FALSE(s_env->ExceptionCheck());
    if (ext) s_env->DeleteLocalRef(ext);
    s_env->DeleteLocalRef(c);
}

std::string stubText(const char* method) {
    jclass c = stubClass();
    jmethodID m = s_env->GetStaticMethodID(c, method, "()Ljava/lang/String;");
    auto text = static_cast<jstring>(s_env->CallStaticObjectMethod(c, m));
    EXPECT_FALSE(s_env->ExceptionCheck());
    const char* chars = s_env->GetStringUTFChars(text, nullptr);
    // JNI hands out modified UTF-8, so the text is converted, and copied, before the characters
    // are released.
    const std::string out = fromModifiedUtf8(chars);
    s_env->ReleaseStringUTFChars(text, chars);
    s_env->DeleteLocalRef(text);
    s_env->DeleteLocalRef(c);
    return out;
}

// The name must be that of a static boolean field of the stub, since the field ID is passed on
// unchecked.
void setStubField(const char* name, bool value) {
    jclass c = stubClass();
    s_env->SetStaticBooleanField(c, s_env->GetStaticFieldID(c, name, "Z"), value);
    EXPECT_FALSE(s_env->ExceptionCheck());
    s_env->DeleteLocalRef(c);
}

void setStubBanner(int height) {
    jclass c = stubClass();
    s_env->SetStaticIntField(c, s_env->GetStaticFieldID(c, "banner", "I"), height);
    EXPECT_FALSE(s_env->ExceptionCheck());
    s_env->DeleteLocalRef(c);
}

} // namespace jvm_test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new jvm_test::JvmEnvironment);
    return RUN_ALL_TESTS();
}
