/*
 * Plays a script by turning each line into one call on the player. A line loses what follows its
 * `#`, its first word picks a closure from a table, and that closure takes its operands from a
 * cursor shared with the rest of the command. Parsing and playing both report failure as
 * `std::runtime_error`, which ends the script with the line's number and text in front of the
 * reason.
 */
#include <istream>
#include <sstream>

#include "engine/core/text.h"
#include "play/player.h"

namespace Quorlin {
namespace {

/// The words after a command, taken one by one.
class Arguments {
public:
    // Only a view is kept, so the text must outlive this object.
    explicit Arguments(std::string_view text) : m_Rest(Trim(text)) {}

    bool IsEmpty() const { return m_Rest.empty(); }
    std::string Rest() { return Take(m_Rest.size()); }
    // The last word has no blank after it, so the search gives `npos` and the minimum cuts that to
    // what is left.
    std::string Word() { return Take(std::min(m_Rest.find_first_of(" \t"), m_Rest.size())); }
    // Braces evaluate from left to right, so x is read before y.
    Vec2 Point() { return {Number<float>(), Number<float>()}; }

    template <class T>
    T Number() {
        constexpr double kLargest = 1e6;
        const std::string word = Word();
        const auto number = ParseNumber<T>(word);
        // The comparison is negated so that NaN, which compares false with everything, is refused
        // too.
        if (!number || !(std::abs(*number) <= kLargest))
            throw std::runtime_error(fmt::format("\"{}\" is not a usable number", word));
        return *number;
    }

private:
    // Keeps `m_Rest` trimmed after each step, so `IsEmpty` is true as soon as no word is left,
    // even with trailing blanks.
    std::string Take(size_t length) {
        if (length == 0) throw std::runtime_error("an argument is missing");
        std::string taken(m_Rest.substr(0, length));
        m_Rest = Trim(m_Rest.substr(length));
        return taken;
    }
    std::string_view m_Rest;
};

// Takes a category, a word that loses its hyphens ("a-b" becomes "ab"), and optionally the rest of
// the line, which may contain spaces.
void ChoosePage(Arguments& arguments) {
    const auto category = SpritesData::ParseCategory(arguments.Word());
    if (!category) throw std::runtime_error("there is no such category");
    AppData::SelectedCategory = *category;
    AppData::MainCategory = ReplaceAll(arguments.Word(), "-", "");
    AppData::SelectedScrivelImage = arguments.IsEmpty() ? "" : arguments.Rest();
}

}  // namespace

void Player::RunScript(std::istream& script, std::ostream& out) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            RunCommand(Before(line, '#'), out);
        } catch (const std::runtime_error& error) {
            // Blank and comment lines count too, so the number matches the script as an editor
            // shows it.
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, Trim(line), error.what()));
        }
        out.flush();
    }
}

void Player::RunCommand(const std::string& line, std::ostream& out) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) return;
    const auto withFinger = [&](void (Player::*act)(int, Vec2)) {
        // Read in its own statement because the order in which call arguments are evaluated is
        // unspecified, and the finger comes before the point.
        const int finger = arguments.Number<int>();
        (this->*act)(finger, arguments.Point());
    };
    const std::map<std::string, std::function<void()>> commands{
        {"wait", [&] { Wait(arguments.Number<float>()); }},
        {"until", [&] { Until(arguments.Rest()); }},
        {"settle", [&] { Settle(); }},
        {"tap", [&] { Tap(arguments.Rest()); }},
        {"down", [&] { withFinger(&Player::Down); }},
        {"move", [&] { withFinger(&Player::Move); }},
        {"up", [&] { Up(arguments.Number<int>()); }},
        {"cancel", [&] { Cancel(arguments.Number<int>()); }},
        {"stroke",
         [&] {
             // All points are read before the finger goes down, so an odd count of numbers fails
             // without drawing anything.
             std::vector<Vec2> points{arguments.Point()};
             while (!arguments.IsEmpty()) points.push_back(arguments.Point());
             DrawStroke(points);
         }},
        {"back", [&] { Back(); }},
        {"quit", [&] { App::Quit(); }},
        {"orbit", [&] { m_App.GetWindow().m_Orbit.Raise(arguments.Point()); }},
        {"page", [&] { ChoosePage(arguments); }},
        {"open", [&] { Open(arguments.Rest()); }},
        {"shot",
         [&] {
             if (!Files::Write(arguments.Rest(), Shot().EncodePng()))
                 throw std::runtime_error("the file cannot be written");
         }},
        {"tree", [&] { out << Tree(); }},
        {"stats", [&] { out << TakeStats() << '\n'; }},
        {"idle", [&] { out << Idle(arguments.Number<float>()) << '\n'; }},
        {"monkey",
         [&] {
             const auto scenes = Monkey(arguments.Number<int>());
             out << "visited";
             for (const std::string& scene : scenes) out << ' ' << scene;
             out << '\n';
         }},
    };
    const auto command = commands.find(arguments.Word());
    if (command == commands.end()) throw std::runtime_error("there is no such command");
    if (Scenes::CurrentName().empty()) Frame();
    command->second();
    // Known only once the command has taken its share, so a line with surplus words acts first and
    // then fails.
    if (!arguments.IsEmpty()) throw std::runtime_error("there are too many arguments");
}

}  // namespace Quorlin
