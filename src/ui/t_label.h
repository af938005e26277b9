#pragma once
// TLabel: the game's text label, a TTF label of the 2D layer.

#include "stage/label.h"

#include <memory>
#include <string>

class TLabel : public stage::Label {
public:
    // No fixed dimensions, left/top alignment. Nothing when the font cannot be set up.
    static std::shared_ptr<TLabel> createWithTTF(const std::string& text,
                                                 const std::string& fontFile, float size);
    // Writes "~TLABEL!!" to the game's log, so a run's log shows captions going away.
    ~TLabel() override;
};

// A label wider than `width` is drawn smaller, on one line, within that width (centred on its
// height), rather than over what stands beside it; a label that fits is left as it is.
void shrinkToWidth(stage::Label& label, float width);
