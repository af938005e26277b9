#pragma once
// A screen that another is opened over. The screen that opens another hands itself over
// (`TLayer::openedBy`); the one above wakes it as it closes, and tells it when it erased
// results the one below may show.

class ScreenBelow {
public:
    virtual ~ScreenBelow() = default;
    // The screen above is leaving: this one brings its own buttons back.
    virtual void returnReset() = 0;
    // The screen above erased results.
    virtual void resultsErased() {}
};
