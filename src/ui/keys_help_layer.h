#pragma once
// KeysHelpLayer: the keys of the desktop game (F1), over whatever screen is up. It lists what
// each key does in the player's language and goes with the next touch (its owner takes the
// next key).

#include "ui/t_layer.h"

#include <vector>

namespace stage {
class Label;
}

class KeysHelpLayer : public TLayer {
public:
    KeysHelpLayer();

    void layoutScreen() override;
    // The focus ring stays off the screen under it.
    bool isModal() const override { return true; }
    // Hidden at once; its owner takes it from the scene outside the touch that closed it.
    void close();
    bool isClosed() const { return m_closed; }

private:
    bool m_closed = false;
    // A key on the left, what it does on the right.
    struct Row {
        stage::Label* keys;
        stage::Label* does;
    };
    stage::Sprite* m_veil = nullptr;
    stage::Label* m_title = nullptr;
    std::vector<Row> m_rows;
};
