#pragma once
// A screen's scene: a new scene holding its layer, the layer published in the screen's global.

#include "stage/scene.h"

#include <memory>

template <class Layer>
std::shared_ptr<stage::Scene> sceneWith(std::shared_ptr<Layer> layer, Layer*& published) {
    auto scene = stage::Scene::create();
    published = layer.get();
    scene->addChild(std::move(layer));
    return scene;
}
