#pragma once
// The front end headless: the title run as the first screen over the match tests' game, the
// scripted host's answers changed as the story goes on, and taps on the buttons of whatever
// screen is on top.

#include "app/scripted_system.h"
#include "match_fixture.h"

#include <string>

namespace menus_test {

class MenusTest : public match_test::MatchTest {
protected:
    // Start-up over the store written so far, then the title as the first screen.
    void openTitle();
    // The store, then the title with the questions settled: no adverts and "askedExternal".
    void openSettledTitle(std::map<std::string, std::string> entries = {});
    // The running screen's visible node of that name, tapped as a finger would.
    void tapNode(const std::string& name);
    stage::Node* topNode(const std::string& name) const;
    void pressBack();
    // The screens on the stack, bottom first, by their layer's kind.
    std::vector<std::string> screens() const;
    ScriptedSystem& host();
    int callsOf(const std::string& call) const;
};

} // namespace menus_test
