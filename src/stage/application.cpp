/*
 * Keeps one process-wide pointer to the latest constructed application; a destructor clears it
 * only if it still points to that object.
 */
#include "stage/application.h"

namespace stage {

namespace {
Application* s_current = nullptr;
}

Application::Application() {
    s_current = this;
}

Application::~Application() {
    if (s_current == this) s_current = nullptr;
}

Application* Application::getInstance() {
    return s_current;
}

} // namespace stage
