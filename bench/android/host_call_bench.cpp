// host-call-bench: what one host call through JNI costs, in a real JVM against the recording
// stub activity: the median and worst of 10 000 calls of hasExternalPermission (every save of
// the store makes one).
#include "app/android/system_android.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

int main() {
    std::string classPath = std::string("-Djava.class.path=") + VAV_STUB_CLASSES;
    JavaVMOption options[] = {{classPath.data(), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 1;
    args.options = options;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &args) != JNI_OK) {
        std::fprintf(stderr, "host-call-bench: no JVM\n");
        return 1;
    }
    SystemANDROID host(vm, "stub/AppActivity");
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (int i = 0; i < 10000; ++i) {
        const auto start = Clock::now();
        const bool answer = host.hasExternalPermission();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (answer) std::puts("unexpected permission");
    }
    std::sort(times.begin(), times.end());
    std::printf("hasExternalPermission through JNI: median %.2f us, worst %.2f us over %zu calls\n",
                times[times.size() / 2], times.back(), times.size());
    return 0;
}
