#pragma once

#include "stage/sprite.h"

namespace stage {

// A frame stretched to any size without stretching its border: the corners keep their size, the
// edges stretch along their length and the middle both ways (a frame around buttons of every
// shape). The border is `inset` pixels of the frame on every side. Only a frame stored whole and
// upright can be sliced (the art generator stores every frame so); any other is drawn as a
// plain sprite.
class SlicedSprite : public Sprite {
public:
    // Null when no loaded sheet has the frame.
    static std::shared_ptr<SlicedSprite> create(const std::string& frameName, float inset);

    void setInset(float inset) {
        if (inset == m_inset) return;
        m_inset = inset;
        lookChanged();
    }
    float getInset() const { return m_inset; }

    void draw(GraphicsBackend& graphics, const DrawItem& item) override;

private:
    float m_inset = 0;
};

} // namespace stage
