#pragma once
// What opened the statistics screen (the options menu, or the options inside a match): told
// to come back when the screen closes, and told when the results it may hold were erased.

class StatsOpener {
public:
    virtual ~StatsOpener() = default;
    // The statistics screen is leaving; the opener brings its own buttons back.
    virtual void returnReset() = 0;
    // The page's results were erased.
    virtual void resultsErased() {}
};
