#pragma once

#include "stage/node.h"
#include "stage/sprite_frame.h"

#include <memory>
#include <string>

namespace stage {

// A picture from a sprite frame; anchored in its middle; its content size is the frame's
// original size. Tint and opacity modulate the picture.
class Sprite : public Node {
public:
    static std::shared_ptr<Sprite> create();
    // Null when no loaded sheet has the frame.
    static std::shared_ptr<Sprite> createWithSpriteFrameName(const std::string& name);
    static std::shared_ptr<Sprite> createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    Sprite();

    void setSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    // False (and the frame unchanged) when no loaded sheet has the frame.
    bool setSpriteFrame(const std::string& name);
    const std::shared_ptr<SpriteFrame>& getSpriteFrame() const { return m_frame; }
    // Nearest keeps hard pixel edges when scaled; linear smooths them.
    void setSampling(Sampling sampling);
    Sampling getSampling() const { return m_sampling; }

    void draw(GraphicsBackend& graphics, const DrawItem& item) override;
    void markPicturesShown() override;

private:
    std::shared_ptr<SpriteFrame> m_frame;
    Sampling m_sampling = Sampling::Linear;
};

} // namespace stage
