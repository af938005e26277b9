// The sound effects in the content root: every file the screens and the board designs name is
// there, is a real MP3 stream, and decodes into a short effect that neither clips nor ends in a
// click.

#include "content_paths.h"
#include "decoded_sound.h"
#include "mp3_frames.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// The effects the screens play by name.
const char* const kScreenSounds[] = {"select.mp3",   "toggle.mp3",    "new_game.mp3", "hint.mp3",
                                     "game_win.mp3", "lose_game.mp3", "success.mp3",  "swap.mp3"};

const char* const kBoardDesignFiles[] = {"graphics.xml", "graphics-gomoku.xml"};

std::string contentPath(const std::string& relative) {
    return std::string(content_paths::kContentRoot) + "/" + relative;
}

std::vector<unsigned char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The "soundx" and "soundo" files of every board design; fails the test when a design file names
// none, so an unreadable file cannot pass as "nothing to check".
std::set<std::string> boardDesignSounds() {
    std::set<std::string> sounds;
    for (const char* name : kBoardDesignFiles) {
        TiXmlDocument document(contentPath(std::string("globals/") + name).c_str());
        EXPECT_TRUE(document.LoadFile()) << name << ": " << document.ErrorDesc();
        TiXmlElement* graphics = document.FirstChildElement("graphics");
        int named = 0;
        for (TiXmlElement* board = graphics ? graphics->FirstChildElement("board") : nullptr; board;
             board = board->NextSiblingElement("board")) {
            for (const char* attribute : {"soundx", "soundo"}) {
                const char* file = board->Attribute(attribute);
                EXPECT_TRUE(file && *file) << name << ": a board without " << attribute;
                if (file && *file) sounds.insert(file), ++named;
            }
        }
        EXPECT_GT(named, 0) << name << " names no piece sounds";
    }
    return sounds;
}

std::set<std::string> everyNamedSound() {
    std::set<std::string> sounds = boardDesignSounds();
    sounds.insert(std::begin(kScreenSounds), std::end(kScreenSounds));
    return sounds;
}

TEST(SoundFiles, EveryNamedSoundIsAnMp3Stream) {
    for (const std::string& name : everyNamedSound()) {
        SCOPED_TRACE(name);
        std::vector<unsigned char> bytes = readBytes(contentPath("audio/" + name));
        ASSERT_FALSE(bytes.empty()) << "missing or empty";
        Mp3Stream stream = scanMp3(bytes);
        EXPECT_TRUE(stream.valid) << stream.problem;
        EXPECT_EQ(stream.sampleRate, 44100);
        EXPECT_EQ(stream.channels, 1);
    }
}

TEST(SoundFiles, EveryNamedSoundDecodesToAShortUnclippedEffect) {
    for (const std::string& name : everyNamedSound()) {
        SCOPED_TRACE(name);
        DecodedSound sound = decodeWithMixer(contentPath("audio/" + name));
        ASSERT_TRUE(sound.decoded) << sound.problem;
        // The encoder's gapless tag lets the decoder drop its lead-in and padding, so the effect
        // lasts exactly as long as it was synthesised.
        EXPECT_GE(sound.seconds, 0.1);
        EXPECT_LE(sound.seconds, 1.5);
        EXPECT_LT(sound.peak, 0.98) << "clips";
        EXPECT_GT(sound.peak, 0.05) << "too quiet to hear over the game";
        EXPECT_LT(sound.tailPeak, 0.01) << "stops abruptly: a click at the end";
    }
}

// The frame walk is what tells an MP3 from another file with the right name, so it must notice
// damage anywhere in the stream.
TEST(SoundFiles, FrameWalkRejectsDamagedStreams) {
    std::vector<unsigned char> good = readBytes(contentPath("audio/select.mp3"));
    Mp3Stream intact = scanMp3(good);
    ASSERT_TRUE(intact.valid) << intact.problem;
    ASSERT_GT(intact.frames, 2);

    std::size_t secondFrame = 144000u * 96 / 44100 + ((good[2] >> 1) & 1);
    struct Damage {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<Damage> cases = {
        {"cut short by one byte", {good.begin(), good.end() - 1}},
        {"one byte too many",
         [&] {
             auto b = good;
             b.push_back(0);
             return b;
         }()},
        {"second frame's sync broken",
         [&] {
             auto b = good;
             b[secondFrame] = 0;
             return b;
         }()},
        {"a WAV header in front",
         [&] {
             std::vector<unsigned char> b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
             b.insert(b.end(), good.begin(), good.end());
             return b;
         }()},
        {"empty", {}},
    };
    for (const Damage& damage : cases) {
        EXPECT_FALSE(scanMp3(damage.bytes).valid) << damage.what;
    }
}

} // namespace
