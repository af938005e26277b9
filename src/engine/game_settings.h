#pragma once
// Settings records handed to a new game and to a move calculation.

#include <cstdint>

#include "engine_types.h"

class CGenericGameSettings {
public:
    virtual ~CGenericGameSettings() = default;
    virtual void ResetSpecific() = 0;
};

// What a new game is: its seed, the engine board type (0..7) and the rule flags
// (bit 0: double-three ban; bit 1: lines longer than the winning length also win).
class CNewGameSettings : public CGenericGameSettings {
public:
    CNewGameSettings() { ResetSpecific(); }
    CNewGameSettings(std::uint32_t seed, int type, int flags)
        : newGameSeed(seed), boardType(type), ruleFlags(flags) {}
    void ResetSpecific() override; // clock seed, 15x15, the double-three ban

    std::uint32_t newGameSeed = 0;
    int boardType = 6;
    int ruleFlags = kRuleDoubleThreeBan;
};

class CGenericEvaluationSettings {
public:
    virtual ~CGenericEvaluationSettings() = default;
    virtual void ResetSpecific() {}
};

class CEvaluationSettings : public CGenericEvaluationSettings {
public:
    int evalMode = 2;
    int secondValue = 1; // carried for the record; nothing reads it
};
