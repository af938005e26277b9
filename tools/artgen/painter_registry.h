#pragma once

#include "canvas.h"

#include <map>
#include <string>

namespace art {

// Frame name -> the painter that draws it. Every art module adds the exact names it can draw.
class PainterRegistry {
public:
    void add(const std::string& name, Painter painter);
    const Painter* find(const std::string& name) const;
    const std::map<std::string, Painter>& all() const { return m_painters; }

private:
    std::map<std::string, Painter> m_painters;
};

// Fills the registry with every picture of the game (one function per art module).
void registerAllArt(PainterRegistry& registry);

void registerBackgrounds(PainterRegistry& registry);
void registerButtons(PainterRegistry& registry);
void registerHud(PainterRegistry& registry);
void registerClouds(PainterRegistry& registry);
void registerPeople(PainterRegistry& registry);
void registerLogos(PainterRegistry& registry);
void registerPenPieces(PainterRegistry& registry);
void registerChalkPieces(PainterRegistry& registry);
void registerDigitalPieces(PainterRegistry& registry);
void registerStonePieces(PainterRegistry& registry);
void registerPlainPieces(PainterRegistry& registry);
void registerSandPieces(PainterRegistry& registry);
void registerZenPieces(PainterRegistry& registry);

} // namespace art
