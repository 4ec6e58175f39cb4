/*
 * Plays the app at random and collects the scenes that this reaches. Player::Monkey makes a
 * Toddler with a seed and lets it act a given number of times; each act rolls dice for a tap, a
 * scribble, a step back or a pause. Touches go through the player, so frames pass while it plays.
 */
#include "engine/core/text.h"
#include "engine/ui/event_system.h"
#include "frame/scene_transition_manager.h"
#include "play/player.h"

namespace Quorlin {
namespace {

/// Does what a toddler does, faster.
class Toddler {
public:
    Toddler(Player& player, uint64_t seed) : m_Player(player), m_Dice(seed) {}

    void Act() {
        // Mostly the toddler waits for the black to pass; sometimes not.
        if (Chance(80))
            m_Player.WaitFor([] { return SceneTransitionManager::Instance->IsIdle() || World::Find("Close"); },
                             "a reveal");
        if (Chance(30)) LetAGrownUpAnswer();
        // The bounds below are running totals: 45 in 100 for a control, 7 for any place, 22 and 8
        // for scribbles, 3 for back, and the rest for waiting.
        const int roll = m_Dice.Range(0, 100);
        if (roll < 45) return TapControl();
        if (roll < 52) return m_Player.TapAt(Anywhere());
        if (roll < 74) return Scribble(1);
        if (roll < 82) return Scribble(m_Dice.Range(2, 5));
        if (roll < 85) return m_Player.Back();
        m_Player.Wait(m_Dice.Range(0.0f, 1.2f));
    }

private:
    bool Chance(int percent) { return m_Dice.Range(0, 100) < percent; }
    Vec2 Anywhere() { return {m_Dice.Range(0.0f, Screen::Width()), m_Dice.Range(0.0f, Screen::Height())}; }

    /// Otherwise the settings screen would hardly ever be reached.
    void LetAGrownUpAnswer() {
        const Object* question = World::Find("Sum");
        if (!question) return;
        int sum = 0;
        // Words that are no number count as 0, so "3 + 4" gives 7.
        for (const std::string& word : Split(question->Get<Label>()->m_Text, ' '))
            sum += ParseNumber<int>(word).value_or(0);
        for (const char digit : std::to_string(sum)) {
            // Looked up anew for each digit, since a tap runs frames and the keys may be gone.
            if (const Object* key = World::Find(std::string(1, digit))) m_Player.TapAt(Player::ScreenPositionOf(*key));
        }
    }

    /// A random control that can be pressed, or failing that any place.
    Vec2 SomeControl() {
        std::vector<Object*> controls;
        World::Root().Walk([&](Object& object) {
            if (object.IsActive() && object.Get<PointerListener>()) controls.push_back(&object);
        });
        // Long lists would crowd out the way back.
        const auto isWayOut = [](const Object* control) {
            return control->m_Name == "Back" || control->m_Name == "Yes";
        };
        // Without the check for a way out, the erasure would empty the list.
        if (Chance(12) && std::ranges::any_of(controls, isWayOut)) std::erase_if(controls, std::not_fn(isWayOut));
        while (!controls.empty()) {
            const auto control = controls.begin() + m_Dice.Range(0, static_cast<int>(controls.size()));
            Player::ScrollTo(**control);
            if (!Player::ObstacleTo(**control)) return Player::ScreenPositionOf(**control);
            // A control that cannot be touched is dropped and another drawn, so the search ends
            // after at most one look at each.
            controls.erase(control);
        }
        return Anywhere();
    }

    void TapControl() {
        const Vec2 position = SomeControl();
        // The place is chosen once, so repeated taps hit it even if the first one changed the
        // screen.
        for (int taps = Chance(15) ? 3 : 1; taps > 0; --taps) m_Player.TapAt(position);
    }

    void Scribble(int fingers) {
        std::vector<Vec2> places;
        for (int finger = 0; finger < fingers; ++finger) {
            // Remembers where each finger is, so that its moves go on from there.
            m_Player.Down(finger, places.emplace_back(fingers > 1 && Chance(50) ? SomeControl() : Anywhere()));
        }
        for (int moves = m_Dice.Range(0, 16); moves > 0; --moves) {
            const int finger = m_Dice.Range(0, fingers);
            m_Player.Move(finger, places[finger] += Direction(m_Dice.Range(0.0f, 360.0f)) * m_Dice.Range(0.0f, 160.0f));
        }
        // Fingers leave in turn from a random one: of three, starting with 2, the order is 2, 0,
        // 1. Each is lifted or cancelled, so none stays down for the next act.
        const int first = m_Dice.Range(0, fingers);
        for (int i = 0; i < fingers; ++i)
            Chance(12) ? m_Player.Cancel((first + i) % fingers) : m_Player.Up((first + i) % fingers);
    }

    Player& m_Player;
    Dice m_Dice;
};

}  // namespace

std::set<std::string> Player::Monkey(int acts) {
    m_Visited.clear();
    Frame();
    // The seed moves on, so a second call plays differently, yet the whole run can be repeated
    // from the same first seed.
    Toddler toddler(*this, m_Seed++);
    for (int act = 0; act < acts; ++act) toddler.Act();
    // An act may have asked the app to quit; the request must not outlast the play.
    Application::Get().m_QuitRequested = false;
    return m_Visited;
}

}  // namespace Quorlin
