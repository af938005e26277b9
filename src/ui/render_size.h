#pragma once
// The render size, the director's visible size in whole pixels, as the floats the layout works
// in. The halves are whole-pixel halves, as the platform services give them.

#include "stage/director.h"

namespace render {
inline int wholeWidth() {
    return static_cast<int>(stage::Director::getInstance()->getVisibleSize().width);
}
inline int wholeHeight() {
    return static_cast<int>(stage::Director::getInstance()->getVisibleSize().height);
}
inline float width() {
    return static_cast<float>(wholeWidth());
}
inline float height() {
    return static_cast<float>(wholeHeight());
}
inline float halfWidth() {
    return static_cast<float>(wholeWidth() / 2);
}
inline float halfHeight() {
    return static_cast<float>(wholeHeight() / 2);
}
} // namespace render
