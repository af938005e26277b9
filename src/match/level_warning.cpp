// The overline warning opened over the match.

#include "match/level.h"

#include "match/level_warn_layer.h"
#include "ui/t_layer.h"

bool level::openWarnDialog() {
    m_layer->addChild(std::make_shared<levelWarnLayer>(), 2, "warnlayer");
    return true;
}
