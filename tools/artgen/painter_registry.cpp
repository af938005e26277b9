/*
 * Stores painters by exact frame name; a registry has to be filled before buildSheet looks names
 * up in it, since a name without a painter ends that sheet with an error.
 */
#include "painter_registry.h"

namespace art {

void PainterRegistry::add(const std::string& name, Painter painter) {
    // Adding a name again replaces its earlier painter.
    m_painters[name] = std::move(painter);
}

const Painter* PainterRegistry::find(const std::string& name) const {
    const auto it = m_painters.find(name);
    // The pointer leads into the map and survives later adds of other names.
    return it == m_painters.end() ? nullptr : &it->second;
}

void registerAllArt(PainterRegistry& registry) {
    registerBackgrounds(registry);
    registerButtons(registry);
    registerHud(registry);
    registerClouds(registry);
    registerPeople(registry);
    registerLogos(registry);
    registerPenPieces(registry);
    registerChalkPieces(registry);
    registerDigitalPieces(registry);
    registerStonePieces(registry);
    registerPlainPieces(registry);
    registerSandPieces(registry);
    registerZenPieces(registry);
}

} // namespace art
