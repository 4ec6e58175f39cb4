/*
 * Opens the plugin's dialogs, taps through them and checks the answers given, the links opened and
 * the feedback posted. Each test begins with a restarted app. Recorder clears the earlier answers
 * and hands out a callback that collects new ones, so a list of one entry also proves that the
 * callback ran just once.
 */
#include "platform/mobile_services.h"
#include "plugin/dialogs/consent_dialog.h"
#include "support/plugin_fixture.h"

namespace Quorlin {
namespace {

using namespace VantorPlugin;
using testing::ElementsAre;
using testing::IsEmpty;

struct DialogsTest : PluginTest {
    DialogsTest() { Restart(); }

    UI::BoolHandler Recorder() {
        answers.clear();
        return [this](bool answer) { answers.push_back(answer); };
    }
    std::vector<bool> answers;
};

TEST_F(DialogsTest, TheRatePromptAnswersOnceInTheAssignedLanguage) {
    Host().UI.ShowRateUsDialog(Recorder());
    Run(1);
    EXPECT_EQ(TextOf("RateNow"), "Ok");
    Shot("rate");
    Tap("RateNow");
    EXPECT_THAT(answers, ElementsAre(true));

    Host().Localization.emplace(*Host().Resources->Localization, "French");
    Host().UI.ShowRateUsDialog(Recorder());
    EXPECT_EQ(TextOf("Later"), "Plus tard");
    Run(1);
    Tap("Later");
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(World::Find("RateUsDialog"));
}

TEST_F(DialogsTest, StarsLeadToTheStoreOrToTheFeedbackForm) {
    for (int stars = 1; stars <= 5; ++stars) {
        SCOPED_TRACE(stars);
        Host().UI.ShowRateUsWithFeedback(Recorder());
        EXPECT_FALSE(World::Find("Submit")->Get<Button>()->m_Interactable);
        // Submit is dead until a star is tapped. Star 5 goes first so that the final choice has to
        // replace an earlier one.
        Tap("Star 5");
        Tap(fmt::format("Star {}", stars));
        if (stars == 3) Shot("stars");
        Tap("Submit");
        EXPECT_THAT(answers, ElementsAre(stars >= 4));
        // The links are not cleared between rounds, so the count goes 0, 0, 0, 1, 2. Three stars
        // lead neither to the store nor to the form.
        EXPECT_EQ(openedLinks.size(), std::max(stars - 3, 0));
        EXPECT_FALSE(World::Find("RateUsStar"));
        ASSERT_EQ(World::Find("Feedback") != nullptr, stars <= 2);
        if (stars <= 2) Tap("CloseFeedback");
    }

    Host().UI.ShowRateUsWithFeedback(Recorder());
    Tap("Star 5");
    Tap("NotNow");
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(DialogsTest, FeedbackIsPostedWithTheDeviceAndNeverEmpty) {
    // Lets the requests of the start finish and discards them, so that only the feedback is
    // counted.
    Settle();
    server.TakeRequests();
    Host().UI.ShowFeedbackDialog();
    Tap("Send");
    // The backspace must remove the whole é, which is two bytes in UTF-8, for the message to read
    // owls.
    Input::Get().ReportText("More cats & owlé\bs");
    Run(0.1f);
    Shot("feedback");
    Tap("Send");
    Settle();

    const auto posts = server.TakeRequests();
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts[0].path, "/hw_feedback.php");
    EXPECT_EQ(posts[0].form.at("mail"), Host().Config.FEEDBACK_MAIL);
    EXPECT_THAT(posts[0].form.at("message"),
                testing::StartsWith("More cats & owls\n\n\nApp Name - Quorlin\nDevice Model - "));
    EXPECT_FALSE(World::Find("Feedback")) << "also after an error answer";

    Network::Get().m_Reachable = false;
    Host().UI.ShowFeedbackDialog();
    EXPECT_FALSE(World::Find("Feedback"));
}

TEST_F(DialogsTest, TheGateClearsAWrongAnswerAndPassesOnlyTheRightOne) {
    Host().UI.showParentalDialog(3, 4, Recorder());
    // The right answer is 3 x 4 = 12. One digit alone is not judged, even after two seconds; once
    // there are two the check is due, and the extra 2 tapped below is ignored.
    Tap("1");
    Run(2);
    Shot("gate");
    Tap("3");
    Tap("2");
    EXPECT_EQ(TextOf("Answer"), "13") << "digits wait for the check";
    Run(2);
    EXPECT_EQ(TextOf("Answer"), "");
    EXPECT_THAT(answers, IsEmpty());

    Tap("1");
    Tap("2");
    Run(1.1f);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(World::Find("ParentalGate"));
}

TEST_F(DialogsTest, ConsentNeedsTheTickAndKeepsOneAdChoiceOn) {
    int confirmed = 0;
    Host().UI.showConsentDialog([&] { ++confirmed; });
    const auto& dialog = *World::FindComponent<ConsentDialog>();
    // Each choice is tapped twice, because a second tap must not switch it off and leave neither
    // on.
    for (const std::string choice : {"Personalized", "Personalized", "NonPersonalized", "NonPersonalized"}) {
        Tap(choice);
        EXPECT_EQ(dialog.personalized->IsOn(), choice == "Personalized");
        EXPECT_NE(dialog.personalized->IsOn(), dialog.nonPersonalized->IsOn());
    }
    Tap("PrivacyLink");
    EXPECT_THAT(openedLinks, IsEmpty());
    PassGate();
    EXPECT_THAT(openedLinks, ElementsAre(Host().Config.PRIVACY_POLICY_URL));

    EXPECT_FALSE(World::Find("Confirm")->Get<Button>()->m_Interactable);
    Tap("Agreement");
    Shot("consent");
    Tap("Confirm");
    Run(1.1f);
    EXPECT_EQ(confirmed, 1);
    // The last choice tapped was NonPersonalized, so confirming leaves the consent revoked.
    EXPECT_TRUE(MobileServices::Get().IsDataPrivacyConsentRevoked());
    EXPECT_FALSE(World::FindComponent<ConsentDialog>());

    Restart();
    Host().Localization.emplace(*Host().Resources->Localization, "French");
    Host().UI.showConsentDialog(nullptr);
    Run(0.1f);
    Shot("consent_french");
    // The agreement given before the restart is remembered, so the new dialog opens with it
    // ticked.
    EXPECT_TRUE(World::FindComponent<ConsentDialog>()->privacyPolicy->IsOn());
}

}  // namespace
}  // namespace Quorlin
