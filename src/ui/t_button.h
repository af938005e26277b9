#pragma once
// TButton: a two-picture menu button with an orange, outlined caption.

#include "stage/menu.h"

#include <memory>
#include <string>

class TButton : public stage::MenuItemSprite {
public:
    // The pressed picture is frameName + "_light" when withLight, else a second copy of the
    // normal one. With a text, the button is named after the caption it shows (the catalogue's
    // text for the id unless textIsLiteral) and the caption is its child "label1", drawn in
    // "arial.ttf" when useArial, else "comic.ttf". labelOffset moves the caption sideways by
    // that fraction of the picture width. No callback is set.
    static std::shared_ptr<TButton> create(const std::string& frameName, const std::string& text,
                                           bool withLight, float labelOffset, bool textIsLiteral,
                                           bool useArial);

    using stage::MenuItemSprite::MenuItemSprite;
};
