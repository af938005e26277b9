/*
 * Measures how well each text on a screen stands out from what lies behind it. The texts are
 * collected from the node tree, the screen is drawn once with all of them and then once more for
 * each text with that text hidden. The pixels that differ are its ink, and the second picture
 * shows the ground under them. The ink's contrast with the ground's middle brightness gives one
 * ratio per text. The drawing must show the same scene each time, since any other change inside
 * the text's box would count as ink.
 */
#include "text_contrast.h"

#include "stage/label.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace contrast_check {

namespace {

// A pixel that changes by less than this (summed over its channels) is antialiasing noise.
constexpr int kInkChange = 60;
// Fewer ink pixels than this is a text hidden under something else.
constexpr std::size_t kFewestInk = 12;
// The share of the ink that must stand out.
constexpr float kCarryingShare = 0.25f;

// Turns one sRGB channel into linear light from 0 to 1. Only the low eight bits are used, so
// callers shift without masking. The value 10 still takes the straight part of the curve, 11 the
// power.
float channel(unsigned value) {
    const float c = static_cast<float>(value & 0xFF) / 255.0f;
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Red is in bits 16 to 23, green in 8 to 15 and blue in the lowest eight. The weights add up to 1,
// so black gives 0 and white 1.
float luminance(unsigned rgb) {
    return 0.2126f * channel(rgb >> 16) + 0.7152f * channel(rgb >> 8) + 0.0722f * channel(rgb);
}

// The lighter one always goes on top, so the order does not matter. The result runs from 1 for
// equal colours to 1.05 / 0.05 = 21 for black and white.
float ratioOf(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

// The sum runs from 0 to 765. A grey that changes by 20 in each channel gives 60, which is just
// enough to count as ink.
int change(unsigned a, unsigned b) {
    int sum = 0;
    for (int shift : {16, 8, 0})
        sum +=
            std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return sum;
}

// A text faded for being out of use (a button not yet live) is not one to read.
constexpr std::uint8_t kReadableOpacity = 200;

// Opacity is judged as displayed, and a hidden parent hides the node too.
bool shown(const stage::Node* node) {
    for (const stage::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node->getDisplayedOpacity() >= kReadableOpacity;
}

// A text: a label, or a glyph of the board's reading aids (a move number, a coordinate).
struct Text {
    // Not const, because measure hides the node and shows it again.
    stage::Node* node;
    std::string words;
    stage::Rect box; // in the node's own space
};

// A hidden node ends the search below it, while a faded one is only left out itself and its
// children are still looked at.
void collectTexts(stage::Node* node, std::vector<Text>& out) {
    if (!node->isVisible()) return;
    if (auto* label = dynamic_cast<stage::Label*>(node)) {
        if (!label->getString().empty() && shown(label))
            out.push_back({label, label->getString(), label->getLayout().textBox});
    } else if (node->getName() == "glyph" && shown(node)) {
        const stage::Rect box{{0, 0}, node->getContentSize()};
        const stage::Rect seen = stage::transformRect(box, node->getNodeToWorldTransform());
        // A glyph has no string to give, so it is named after its centre in the world, which also
        // tells one glyph from another.
        out.push_back({node,
                       "the glyph at " +
                           std::to_string(static_cast<int>((seen.minX() + seen.maxX()) / 2)) + "," +
                           std::to_string(static_cast<int>((seen.minY() + seen.maxY()) / 2)),
                       box});
    }
    for (const auto& child : node->getChildren()) collectTexts(child.get(), out);
}

bool sameBox(const stage::Rect& a, const stage::Rect& b) {
    constexpr float kNear = 2;
    return std::fabs(a.minX() - b.minX()) < kNear && std::fabs(a.minY() - b.minY()) < kNear &&
           std::fabs(a.maxX() - b.maxX()) < kNear && std::fabs(a.maxY() - b.maxY()) < kNear;
}

} // namespace

float ratio(unsigned colourA, unsigned colourB) {
    return ratioOf(luminance(colourA), luminance(colourB));
}

// Expects draw to give width * height pixels, row by row from the top. A text with too little ink
// gets no entry, so the result can be shorter than the list of texts.
std::vector<TextContrast> measure(stage::Node* root, stage::Size window, DrawScreen draw) {
    std::vector<Text> texts;
    collectTexts(root, texts);
    const std::vector<unsigned> with = draw();
    const int width = static_cast<int>(window.width);
    const int height = static_cast<int>(window.height);
    std::vector<TextContrast> measured;
    const auto worldBox = [](const Text& text) {
        return stage::transformRect(text.box, text.node->getNodeToWorldTransform());
    };
    for (const Text& text : texts) {
        const stage::Rect box = worldBox(text);
        // A text drawn twice in one place (the banners that part when they leave) goes whole.
        std::vector<stage::Node*> copies;
        // The text matches itself here, so it is always among the copies. Hiding it alone would
        // leave its twin drawn in the same place, and no ink would be found.
        for (const Text& other : texts)
            if (other.words == text.words && sameBox(worldBox(other), box))
                copies.push_back(other.node);
        for (stage::Node* copy : copies) copy->setVisible(false);
        const std::vector<unsigned> without = draw();
        // Setting all of them visible restores the tree, because only visible nodes were
        // collected.
        for (stage::Node* copy : copies) copy->setVisible(true);
        std::vector<float> ink, ground;
        const int left = std::max(0, static_cast<int>(std::floor(box.minX())) - 2);
        const int right = std::min(width, static_cast<int>(std::ceil(box.maxX())) + 2);
        // World heights grow upwards and pixel rows downwards. In a window 960 high, a box from
        // 100 to 140 covers rows 818 up to 862, with two pixels added at each end.
        const int top = std::max(0, height - static_cast<int>(std::ceil(box.maxY())) - 2);
        const int bottom = std::min(height, height - static_cast<int>(std::floor(box.minY())) + 2);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const std::size_t at = static_cast<std::size_t>(y * width + x);
                if (change(with[at], without[at]) < kInkChange) continue;
                ink.push_back(luminance(with[at]));
                ground.push_back(luminance(without[at]));
            }
        // This also keeps the empty case away from the medians below, which need at least one
        // value.
        if (ink.size() < kFewestInk) continue;
        // The median is used so that a few odd pixels behind the text do not shift the background.
        std::nth_element(ground.begin(), ground.begin() + static_cast<long>(ground.size() / 2),
                         ground.end());
        const float background = ground[ground.size() / 2];
        std::vector<float> ratios;
        for (float l : ink) ratios.push_back(ratioOf(l, background));
        // Of 100 ratios this is index 75, so the 25 from there up reach at least the reported
        // value. Soft letter edges, which contrast less, fall below it.
        const auto carrying =
            static_cast<long>(static_cast<float>(ratios.size()) * (1 - kCarryingShare));
        std::nth_element(ratios.begin(), ratios.begin() + carrying, ratios.end());
        measured.push_back({text.words, ratios[static_cast<std::size_t>(carrying)]});
    }
    return measured;
}

} // namespace contrast_check
