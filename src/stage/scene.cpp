/*
 * Gives scenes and layers their size, read once from the director on construction, so the visible
 * size must be set before they are made.
 */
#include "stage/scene.h"

#include "stage/director.h"

namespace stage {

std::shared_ptr<Scene> Scene::create() {
    return std::make_shared<Scene>();
}

Scene::Scene() {
    setContentSize(Director::getInstance()->getVisibleSize());
}

std::shared_ptr<Layer> Layer::create() {
    return std::make_shared<Layer>();
}

Layer::Layer() {
    setContentSize(Director::getInstance()->getVisibleSize());
}

} // namespace stage
