#include "ui/pop_scene_with_transition.h"

#include "stage/director.h"
#include "stage/transition.h"

void popSceneWithTransition(float duration) {
    stage::Director* director = stage::Director::getInstance();
    auto& stack = director->getSceneStack();
    // 1. The leaving scene goes off the stack; the director lets go of it when the slide ends.
    if (!stack.empty()) stack.pop_back();
    // 2. Nothing left to go back to.
    if (stack.empty()) return director->end();
    // 3. The transition holds the scene underneath and stands in its place until it has run.
    auto transition = stage::TransitionSlideInL::create(duration, stack.back());
    stack.back() = transition;
    director->setNextScene(std::move(transition));
}
