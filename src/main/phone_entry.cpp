// The phone's entry: what the engine's platform layer calls once when the library starts, on
// the Java thread that loaded it. The game then runs beside the host activity.
#include "app/android/native_entry.h"
#include "app/android/system_android.h"
#include "app/start_up.h"
#include "main/game_app.h"

extern "C" JNIEXPORT void vav_android_app_init() {
    setSystemFactory([] { return std::make_unique<SystemANDROID>(javaVM()); });
    startNativeApplication(std::make_unique<GameApp>(GameOptions{}));
}
