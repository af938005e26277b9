/*
 * Turns the text of a script into a list of steps, checking every word before anything is run.
 * parseScript splits each line with wordsOf and hands the words to parseStep, which fills in one
 * step or returns the reason it cannot. The first bad line ends the parse, with the steps before
 * it still in the list, so a caller must look at the error before running them.
 */
#include "main/script.h"

#include "base/decimal_number.h"
#include "stage/event_listener.h"
#include "stage/sdl/host_options.h"

#include <charconv>
#include <sstream>

namespace {

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The number must use up the whole word, so "0.5x" is refused. Both ends of the range count: 0 and
// 1 are the window's edges.
bool readFraction(const std::string& text, float& value) {
    const char* end = base::readDecimal(text.data(), text.data() + text.size(), value);
    return end == text.data() + text.size() && value >= 0 && value <= 1;
}

// from_chars takes no leading plus sign and reports a number too large for int, so "+5" and
// "99999999999" are refused; "250ms" fails because reading stops at the m.
bool readMilliseconds(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

// Only the form is checked, a letter from a to o and one or two digits, since the board is not
// known while parsing: "c99" passes here.
bool isCellName(const std::string& text) {
    if (text.size() < 2 || text.size() > 3 || text[0] < 'a' || text[0] > 'o') return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// A window's sides in a resize step: a real window's range, and a picture that fits in memory.
constexpr float kSmallestSide = 80;
constexpr float kLargestSide = 4096;

// The step of one line, or the reason it is none.
std::string parseStep(const std::vector<std::string>& w, ScriptStep& step) {
    using Kind = ScriptStep::Kind;
    // The caller skips lines without words, so the first word exists.
    const std::string& verb = w[0];
    // The verb is not counted: "tap 0.5 0.5" is three words and two arguments.
    const auto arguments = [&](std::size_t count) { return w.size() == count + 1; };
    if (verb == "wait") {
        step.kind = Kind::Wait;
        if (!arguments(1) || !readMilliseconds(w[1], step.milliseconds))
            return "wait takes a number of milliseconds";
    } else if (verb == "wait-turn" && arguments(0)) {
        step.kind = Kind::WaitTurn;
    } else if (verb == "tap") {
        step.kind = Kind::Tap;
        if (!arguments(2) || !readFraction(w[1], step.x) || !readFraction(w[2], step.y))
            return "tap takes two fractions of the window, 0 to 1";
    } else if (verb == "tap-cell") {
        step.kind = Kind::TapCell;
        if (!arguments(1) || !isCellName(w[1])) return "tap-cell takes a cell such as c3";
        step.text = w[1];
    } else if (verb == "tap-node") {
        step.kind = Kind::TapNode;
        if (!arguments(1)) return "tap-node takes a node's name";
        step.text = w[1];
    } else if (verb == "locate") {
        step.kind = Kind::Locate;
        if (!arguments(1)) return "locate takes a cell such as c3 or a node's name";
        step.text = w[1];
    } else if (verb == "key") {
        step.kind = Kind::Key;
        // The name is looked up only to check it; the step keeps the text.
        if (!arguments(1) || stage::keyByName(w[1]) == stage::KeyCode::None)
            return "key takes a key's name: back, enter, space, tab, shift+tab, left, right, up, "
                   "down, home, end, w, a, s, d, u, h, r, n, c, ctrl+n, ctrl+z, ctrl+q or f1";
        step.text = w[1];
    } else if (verb == "resize") {
        step.kind = Kind::Resize;
        // With a wrong number of words the size stays empty and w[1] is not read, so one message
        // covers a missing size and a bad one.
        const auto size = arguments(1) ? stage::sdl::parseWindowSize(w[1]) : std::nullopt;
        if (!size || size->width < kSmallestSide || size->height < kSmallestSide ||
            size->width > kLargestSide || size->height > kLargestSide)
            return "resize takes a window size from 80x80 to 4096x4096, such as 1366x768";
        step.width = static_cast<int>(size->width);
        step.height = static_cast<int>(size->height);
    } else if (verb == "background" && arguments(0)) {
        step.kind = Kind::Background;
    } else if (verb == "foreground" && arguments(0)) {
        step.kind = Kind::Foreground;
    } else if (verb == "screenshot") {
        step.kind = Kind::Screenshot;
        if (!arguments(1)) return "screenshot takes a file name";
        step.text = w[1];
    } else if (verb == "quit" && arguments(0)) {
        step.kind = Kind::Quit;
    } else {
        // Verbs without arguments test the word count in their own condition, so "quit now" also
        // ends here, reported as "not a step: quit". The cut at 40 characters keeps the message
        // short.
        return "not a step: " + verb.substr(0, 40);
    }
    return {};
}

} // namespace

ParsedScript parseScript(const std::string& text) {
    ParsedScript script;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and comments are counted too, so the number in an error matches the line
        // seen in an editor.
        ++number;
        const std::vector<std::string> words = wordsOf(line);
        // A # starts a comment only at the beginning of the first word; later in a line it is part
        // of an argument.
        if (words.empty() || words[0][0] == '#') continue;
        ScriptStep step;
        step.line = number;
        const std::string why = parseStep(words, step);
        if (!why.empty()) {
            script.error = "line " + std::to_string(number) + ": " + why;
            return script;
        }
        script.steps.push_back(step);
    }
    return script;
}
