// The consent and storage-permission panel over the title, every path with the scripted host:
// a phone's, whose own dialog answers the storage question, and the desktop's, which asks it
// itself in the player's language.

#include "menus_fixture.h"

#include "app/catalogue_text.h"
#include "app/globals.h"
#include "data/config_manager.h"
#include "menus/gdpr_menu_layer.h"
#include "menus/hello_world.h"
#include "stage/director.h"
#include "stage/label.h"

#include <filesystem>
#include <fstream>

namespace menus_test {
namespace {

// Takes the panel through its phases by tapping its left and right buttons and playing the
// system's replies through flags on the scripted host. Flags set before the title opens describe
// the device at the start, and those set through host() arrive while it runs and are acted on in a
// following frame. When the panel is settled its layer goes, the play button is enabled and the
// demo level starts. The caption helper reads the left button, whose meaning changes with the
// phase, and gives an empty text when there is no panel or label.
std::string leftCaption() {
    stage::Node* left =
        g_GDPRLayer ? g_GDPRLayer->getChildByName("menu")->getChildByName("left") : nullptr;
    auto* caption = left ? dynamic_cast<stage::Label*>(left->getChildByName("label1")) : nullptr;
    return caption ? caption->getString() : "";
}

std::string textOf(const char* name) {
    auto* text =
        g_GDPRLayer ? dynamic_cast<stage::Label*>(g_GDPRLayer->getChildByName(name)) : nullptr;
    return text ? text->getString() : "";
}

class ConsentTest : public MenusTest {
protected:
    void openEuTitleWithAds() {
        answers.desktopEdition = false;
        answers.hasAds = true;
        answers.isEU = true;
        openTitle();
        frame();
    }
};

TEST_F(ConsentTest, ConsentThenTwoRefusalsStartTheTitleAndAreNotAskedAgain) {
    openEuTitleWithAds();
    EXPECT_FALSE(playButton->isEnabled());
    EXPECT_EQ(playButton->getOpacity(), 64);
    EXPECT_EQ(s_level, nullptr) << "no demo before consent";
    ASSERT_NE(g_GDPRLayer, nullptr);
    EXPECT_EQ(m_gdprPhase, GDPR_INTRO);
    screenshot("consent-intro");
    tapNode("right"); // accept
    frame();
    EXPECT_EQ(m_gdprPhase, GDPR_EXTERNAL_1);
    screenshot("consent-storage");
    tapNode("left"); // okay: the first system request
    frame();
    EXPECT_EQ(m_gdprPhase, GDPR_WAIT_1);
    // An answer without the permission being set is a refusal. A grant sets hasExternalPermission
    // as well, as in the last test.
    host().answers().answeredExternalPermission = true; // refused
    frame();
    EXPECT_EQ(m_gdprPhase, GDPR_EXTERNAL_2);
    screenshot("consent-are-you-sure");
    tapNode("left"); // okay: asked again
    // No new answer is given during this wait. If the first one were still standing, the second
    // request would be settled at once.
    waitMs(3000);
    EXPECT_EQ(m_gdprPhase, GDPR_WAIT_2) << "the first answer does not count for the second";
    EXPECT_NE(g_GDPRLayer, nullptr);
    host().answers().answeredExternalPermission = true; // refused again
    frame();
    frame();
    EXPECT_EQ(g_GDPRLayer, nullptr);
    EXPECT_EQ(topNode("gdprMenu"), nullptr);
    frame();
    EXPECT_TRUE(playButton->isEnabled());
    EXPECT_NE(s_level, nullptr) << "the demo starts";
    const auto saved = storedFile();
    EXPECT_EQ(saved.at("agreedGDPR"), "1");
    EXPECT_EQ(saved.at("askedExternal"), "1");
    EXPECT_EQ(callsOf("showMopubPopup"), 1);
    // The permission was refused twice, so the external folder must not be asked for.
    EXPECT_EQ(callsOf("retrieveExternalDir"), 0);
    shutDown();
    // Starts again on what the first run stored, where both questions are marked as settled.
    openEuTitleWithAds();
    EXPECT_EQ(g_GDPRLayer, nullptr) << "settled: not asked again";
    EXPECT_TRUE(playButton->isEnabled());
}

TEST_F(ConsentTest, RefusingConsentOffersThePaidEditionAndThenOnlyExit) {
    openEuTitleWithAds();
    EXPECT_EQ(leftCaption(), catalogueText("no"));
    tapNode("left"); // no
    frame();
    EXPECT_EQ(m_gdprPhase, GDPR_DECLINED);
    screenshot("consent-declined");
    tapNode("left"); // the paid edition
    frame();
    EXPECT_EQ(callsOf("launchURL(market://details?id=com.quenra.vavirazav.paid)"), 1);
    EXPECT_EQ(m_gdprPhase, GDPR_DECLINED) << "the screen stays";
    tapNode("right"); // back
    frame();
    EXPECT_EQ(m_gdprPhase, GDPR_INTRO);
    // The same button said "no" before. After one refusal it offers to leave instead, and the next
    // tap on it ends the program.
    EXPECT_EQ(leftCaption(), catalogueText("exit"));
    screenshot("consent-intro-exit");
    tapNode("left"); // exit
    EXPECT_TRUE(stage::Director::getInstance()->isEnded());
    EXPECT_FALSE(storedFile().contains("agreedGDPR"));
}

TEST_F(ConsentTest, APermissionAlreadyHeldReadsTheExternalCopyOnlyWhenThereIsNoOwnStore) {
    // No store of its own, an external copy from an earlier installation, permission held.
    answers.hasAds = true;
    answers.isEU = true;
    answers.hasExternalPermission = true;
    answers.externalFileLocation = folder.file("external");
    std::filesystem::create_directories(folder.file("external/Quenra Stats"));
    // The stream is a temporary that closes at the end of the statement, so the copy is complete
    // on disk before the title opens.
    std::ofstream(folder.file("external/Quenra Stats/VavIraZav.stats"))
        << "4_opponent5_beat=3\nopponent5_beat=3\n";
    openTitle();
    frame();
    ASSERT_NE(g_GDPRLayer, nullptr);
    tapNode("right"); // accept: completes at once
    frame();
    frame();
    EXPECT_EQ(g_GDPRLayer, nullptr);
    EXPECT_EQ(g_confMan->getInt("opponent5_beat"), 3) << "the earlier progress is back";
    EXPECT_EQ(g_confMan->getInt("agreedGDPR"), 1);
    // Marked as asked although no storage screen was shown, since the permission was already held.
    EXPECT_EQ(g_confMan->getInt("askedExternal"), 1);
    shutDown();

    // With a store of its own (consent withdrawn meanwhile), the older copy is not read over it.
    store({{"opponent5_beat", "7"}, {"askedExternal", "1"}});
    // Written again so that the copy holds 3 whatever the first run did with it.
    std::ofstream(folder.file("external/Quenra Stats/VavIraZav.stats"))
        << "4_opponent5_beat=3\nopponent5_beat=3\n";
    openTitle();
    frame();
    ASSERT_NE(g_GDPRLayer, nullptr);
    tapNode("right");
    frame();
    EXPECT_EQ(g_confMan->getInt("opponent5_beat"), 7);
    // This key is only in the copy. Its absence shows that nothing was merged in, not just that
    // the count of 7 was kept.
    EXPECT_FALSE(g_confMan->exists("4_opponent5_beat"));
}

TEST_F(ConsentTest, OutsideTheEuWithThePermissionTheDemoStartsAtOnce) {
    // Adverts and the EU are left off and the permission is held, so neither question applies and
    // the title is ready without a further frame.
    answers.hasExternalPermission = true;
    openTitle();
    EXPECT_EQ(g_GDPRLayer, nullptr);
    EXPECT_TRUE(playButton->isEnabled());
    EXPECT_NE(s_level, nullptr);
    pressBack();
    EXPECT_TRUE(stage::Director::getInstance()->isEnded());
}

// A browser keeps no copy outside the game's folder: there is nothing to ask, and the title
// starts as one whose question was answered, asking again nothing on the next start.
TEST_F(ConsentTest, WithoutACopyOutsideTheStorageQuestionNeverArises) {
    answers.offersExternalCopy = false;
    for (int start = 0; start < 2; ++start) {
        openTitle();
        EXPECT_EQ(g_GDPRLayer, nullptr);
        EXPECT_TRUE(playButton->isEnabled());
        EXPECT_NE(s_level, nullptr) << "the demo plays at once";
        shutDown();
    }
    EXPECT_EQ(callsOf("showAskEXternalPermission"), 0);
    EXPECT_FALSE(storedFile().contains("askedExternal"));
}

TEST_F(ConsentTest, WithoutAdvertsTheStorageQuestionComesFirst) {
    answers.desktopEdition = false;
    openTitle();
    ASSERT_NE(g_GDPRLayer, nullptr);
    EXPECT_EQ(m_gdprPhase, GDPR_EXTERNAL_1);
    tapNode("left");
    host().answers().answeredExternalPermission = true;
    host().answers().hasExternalPermission = true; // granted
    frame();
    frame();
    EXPECT_EQ(g_GDPRLayer, nullptr);
    EXPECT_EQ(callsOf("retrieveExternalDir"), 1);
    EXPECT_EQ(callsOf("showMopubPopup"), 0) << "no consent was given, so no advert popup";
    EXPECT_FALSE(storedFile().contains("agreedGDPR"));
    EXPECT_EQ(storedFile().at("askedExternal"), "1");
}

// The desktop asks itself, in the player's language, what is true on a desktop; one answer
// settles it, and the host keeps it.
TEST_F(ConsentTest, TheDesktopAsksAboutItsCopyItselfAndOneAnswerSettlesIt) {
    const struct {
        const char* language;
        const char* button;
        bool allowed;
    } cases[] = {{"0", "right", true}, {"5", "left", false}};
    for (const auto& answer : cases) {
        SCOPED_TRACE(answer.button);
        store({{"language", answer.language}});
        openTitle();
        ASSERT_NE(g_GDPRLayer, nullptr);
        EXPECT_EQ(m_gdprPhase, GDPR_EXTERNAL_1);
        EXPECT_EQ(textOf("label1"), catalogueText("storage_copy"));
        EXPECT_EQ(textOf("label2"), catalogueText("storage_copy_question"));
        EXPECT_EQ(leftCaption(), catalogueText("dont_allow"));
        screenshot(std::string("desktop-storage-question-") + answer.language);
        tapNode(answer.button);
        frame();
        frame();
        EXPECT_EQ(g_GDPRLayer, nullptr) << "one answer settles it";
        EXPECT_EQ(callsOf("showAskEXternalPermission"), 0) << "no dialog of the system's";
        EXPECT_EQ(callsOf(answer.allowed ? "answerExternalPermission(allow)"
                                         : "answerExternalPermission(deny)"),
                  1);
        EXPECT_EQ(callsOf("retrieveExternalDir"), answer.allowed ? 1 : 0);
        EXPECT_EQ(storedFile().at("askedExternal"), "1");
        shutDown();
    }
}

// The consent page of a desktop build with adverts in the EU reads in the player's language,
// its link light enough to read on the dark panel.
TEST_F(ConsentTest, TheDesktopsConsentPageIsInThePlayersLanguage) {
    answers.hasAds = true;
    answers.isEU = true;
    store({{"language", "5"}});
    openTitle();
    frame();
    ASSERT_EQ(m_gdprPhase, GDPR_INTRO);
    EXPECT_EQ(textOf("label1"), catalogueText("consent_adverts"));
    auto* link = dynamic_cast<stage::Label*>(
        g_GDPRLayer->getChildByName("menu")->getChildByName("urlButton")->getChildByName("label3"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getString(), "Политика конфиденциальности");
    screenshot("desktop-consent-russian");
}

} // namespace
} // namespace menus_test
