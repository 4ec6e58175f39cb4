// Makes the intro clip: the logo's letters drawing themselves in glow strokes behind a travelling sparkle.
//
//     quorlin-make-intro content/menu/logo.svg content/video/intro.ogv

#include <theora/theoraenc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <numbers>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Theora wants frame sizes in multiples of 16, and 720 is 45 of them. The writer also takes pixels
// in pairs, so the size must be even.
constexpr int kSize = 720;
constexpr int kFramesPerSecond = 30;
// 6.5 s in all: the pen is done at 4.5 s, its sparkle at 4.8 s and the last sparks by 5.6 s, so
// the clip ends on a still picture.
constexpr int kFrames = 195;
constexpr int kQuality = 58;  // Of 63.

constexpr float kDrawStart = 0.3f;
constexpr float kDrawEnd = 4.5f;
constexpr float kHeadFadeSeconds = 0.3f;
constexpr float kSparkSeconds = 1.1f;

// The size of the logo's own coordinate space. Scaled by 0.7 it is 700 by 280 pixels, which leaves
// 10 pixels free at the left and right.
constexpr float kLogoWidth = 1000.0f;
constexpr float kLogoHeight = 400.0f;
constexpr float kLogoScale = 0.7f;

// In pixels of the clip.
constexpr float kCoreRadius = 3.0f;
constexpr float kBodyRadius = 8.2f;
constexpr float kHaloRadius = 44.0f;
constexpr float kHeadRadius = 50.0f;
// Steps are evenly timed, so their spacing is the pen's speed: lifted, it travels about 2.5 times
// as fast as it draws.
constexpr float kPenStep = 1.0f;
constexpr float kLiftedPenStep = 2.5f;
constexpr std::size_t kStepsPerSpark = 22;

struct Point {
    float x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator*(float factor) const { return {x * factor, y * factor}; }
};

float Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
Point Between(Point a, Point b, float t) { return a * (1 - t) + b * t; }
float Saturate(float value) { return std::clamp(value, 0.0f, 1.0f); }

using Color = std::array<float, 3>;
using Image = std::vector<Color>;
constexpr Color kWhite{1, 1, 1};
/// The app's night-sky top (theme::kIntroGround), so that the clip and the window around it are one ground.
constexpr Color kGround{0x1a / 255.0f, 0x0f / 255.0f, 0x45 / 255.0f};

Color Between(Color a, Color b, float t) {
    return {std::lerp(a[0], b[0], t), std::lerp(a[1], b[1], t), std::lerp(a[2], b[2], t)};
}

/// Adds light the way two projectors do: it nears white but never passes it.
void AddLight(Color& pixel, Color light, float amount) {
    // Each channel gains a share of what it lacks to 1: 0.5 lit by 0.5 becomes 0.75. The clamp
    // keeps a strong light from overshooting.
    for (std::size_t i = 0; i < pixel.size(); ++i) pixel[i] += (1 - pixel[i]) * Saturate(light[i] * amount);
}

/// Calls `visit(index, point)` for each pixel of the clip in the square that reaches `radius` from `centre`.
void ForPixelsAround(Point centre, float radius, auto visit) {
    // Clamping keeps the indices inside the picture when the centre is near an edge or beyond it.
    const auto limit = [](float value) { return std::clamp(static_cast<int>(value), 0, kSize - 1); };
    for (int y = limit(centre.y - radius); y <= limit(centre.y + radius); ++y) {
        for (int x = limit(centre.x - radius); x <= limit(centre.x + radius); ++x) {
            visit(static_cast<std::size_t>(y) * kSize + x, Point{static_cast<float>(x), static_cast<float>(y)});
        }
    }
}

struct Stroke {
    std::vector<Point> points;
    Color color;
};

/// Turns path data (one absolute M, then absolute C commands) into closely spaced points in the clip's pixels.
std::vector<Point> Flatten(const std::string& data) {
    // Equal steps of t are not equal lengths, so curves are sampled finely here and PlanJourney
    // thins the points to an even spacing.
    constexpr int kPointsPerCurve = 800;
    std::istringstream in(data);
    const auto readPoint = [&] {
        Point point;
        if (!(in >> point.x >> point.y)) throw std::runtime_error("a number is missing in the path " + data);
        // Moves the logo's centre to the origin, scales, then moves it to the clip's centre: (0,
        // 0) becomes (-500, -200), then (-350, -140), then (10, 220).
        return (point + Point{-kLogoWidth / 2, -kLogoHeight / 2}) * kLogoScale + Point{kSize / 2.0f, kSize / 2.0f};
    };
    std::vector<Point> points;
    for (char command = 0; in >> command;) {
        // M must come first, so that each curve has a point to start from. Each curve needs its
        // own C: further numbers after a finished one are taken for a command and throw.
        if (command != (points.empty() ? 'M' : 'C')) throw std::runtime_error("unsupported command in " + data);
        if (command == 'M') {
            points.push_back(readPoint());
            continue;
        }
        // The three reads happen from left to right, as the path lists them. The start is a copy,
        // so the pushes below may move the vector's storage.
        const Point a = points.back(), b = readPoint(), c = readPoint(), d = readPoint();
        // Starts at 1 because t = 0 is the point already in the list; the last step has t = 1 and
        // lands on the curve's end.
        for (int i = 1; i <= kPointsPerCurve; ++i) {
            const float t = static_cast<float>(i) / kPointsPerCurve, u = 1 - t;
            points.push_back(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
        }
    }
    return points;
}

/// The paths of the logo's group "letters", in the order in which they are drawn.
std::vector<Stroke> ReadLetters(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    std::string line;
    // Skips to the line that opens the group. Without one this reads to the end of the file, and
    // the check for empty strokes throws.
    while (std::getline(in, line) && line.find("id=\"letters\"") == std::string::npos) {
    }
    // Expects the path data and the stroke colour side by side on one line, in this order. Groups
    // 2 to 4 are the colour's hex pairs.
    const std::regex path(R"re(<path d="(M[^"]+)" stroke="#(\w\w)(\w\w)(\w\w)")re");
    std::vector<Stroke> strokes;
    // Ends at the first line without such a path, so the letters must follow the group's opening
    // line directly, one to a line.
    for (std::smatch match; std::getline(in, line) && std::regex_search(line, match, path);) {
        const auto channel = [&](std::size_t i) { return static_cast<float>(std::stoi(match[i], nullptr, 16)) / 255; };
        strokes.push_back({Flatten(match[1]), {channel(2), channel(3), channel(4)}});
    }
    if (strokes.empty()) throw std::runtime_error("no letters in " + file);
    return strokes;
}

/// Where the pen is at one of the evenly timed steps of its journey.
struct PenStep {
    Point at;
    Color color;
    bool down;
};

// Joins the strokes into one list of steps, with lifted steps across the gaps in the colour of the
// stroke to come. MovePen spreads the drawing time evenly over this list. Each stroke must have at
// least one point, which Flatten ensures for path data that starts with M.
std::vector<PenStep> PlanJourney(const std::vector<Stroke>& strokes) {
    std::vector<PenStep> steps;
    for (const Stroke& stroke : strokes) {
        const Point start = stroke.points.front();
        if (!steps.empty()) {
            const Point from = steps.back().at;
            const float gap = Distance(from, start);
            // A gap of 10 gives lifted steps at 0, 2.5, 5 and 7.5; the stroke's start itself is
            // pushed below. A gap of 0 gives none, so the division by it is not reached.
            for (int step = 0; step < static_cast<int>(std::ceil(gap / kLiftedPenStep)); ++step) {
                const float moved = static_cast<float>(step) * kLiftedPenStep;
                steps.push_back({Between(from, start, moved / gap), stroke.color, false});
            }
        }
        steps.push_back({start, stroke.color, true});
        for (Point point : stroke.points) {
            // Measured from the last step kept, not from the point before, so that many tiny
            // distances add up to a step.
            if (Distance(point, steps.back().at) >= kPenStep) steps.push_back({point, stroke.color, true});
        }
    }
    return steps;
}

/// What the pen has drawn so far. Shading by the distance to the nearest ink leaves no seams where strokes meet.
class Page {
public:
    void Touch(const PenStep& step) {
        // The halo reaches farthest; body and core lie well inside its radius, so this square
        // covers whatever a step can change.
        ForPixelsAround(step.at, kHaloRadius, [&](std::size_t index, Point point) {
            Pixel& pixel = m_Pixels[index];
            const float distance = Distance(point, step.at);
            // The nearest ink gives the body its colour; at equal distance the earlier ink keeps
            // it.
            if (distance < pixel.distance) {
                pixel.distance = distance;
                pixel.body = step.color;
            }
            // Falls from 0.62 at the pen to 0 at 44 pixels; halfway, at 22, about 0.1 is left.
            const float halo = 0.62f * std::pow(Saturate(1 - distance / kHaloRadius), 2.6f);
            for (std::size_t i = 0; i < pixel.halo.size(); ++i) {
                // Takes the brighter value instead of the sum, since steps lie about a pixel apart
                // and their halos would pile up to white.
                pixel.halo[i] = std::max(pixel.halo[i], step.color[i] * halo);
            }
        });
    }

    Image Shade() const {
        Image image;
        image.reserve(m_Pixels.size());
        for (const Pixel& pixel : m_Pixels) {
            // Soft edges instead of steps: the body is full up to 7.4 pixels from the ink and gone
            // at 9, the core full up to 1.8 and gone at 4.2.
            const float body = Saturate((kBodyRadius - pixel.distance) / 1.6f + 0.5f);
            const float core = Saturate((kCoreRadius - pixel.distance) / 2.4f + 0.5f);
            Color shade = kGround;
            // The body covers the halo, and the core whitens the body. Where no ink is near, the
            // light is black and the ground stays as it is.
            AddLight(shade, Between(Between(pixel.halo, pixel.body, body), kWhite, 0.94f * core), 1);
            image.push_back(shade);
        }
        return image;
    }

private:
    struct Pixel {
        // Stands for no ink within reach: at this distance body and core both come out as 0.
        float distance = kHaloRadius;
        Color body{};
        Color halo{};
    };
    std::vector<Pixel> m_Pixels = std::vector<Pixel>(kSize * kSize);
};

/// A four-pointed white star in a glow of the given colour.
void DrawSparkle(Image& image, Point centre, float radius, float angle, Color color) {
    // Also keeps the division by the radius away from 0, which the pen's sparkle has at the start
    // and again after its fade.
    if (radius < 1) return;
    const float cosine = std::cos(angle), sine = std::sin(angle);
    ForPixelsAround(centre, radius, [&](std::size_t index, Point point) {
        const Point offset = (point + centre * -1) * (1 / radius);
        // Turns the offset into the star's own axes, as fractions of the radius; the absolute
        // values fold the four points into one.
        const float along = std::abs(offset.x * cosine + offset.y * sine);
        const float across = std::abs(offset.y * cosine - offset.x * sine);
        const float glow = Saturate(1 - std::hypot(along, across));
        // Positive where the two roots add up to less than 1. Along an axis that reaches the full
        // radius, but on the diagonal only 0.25 each way, which makes the points slender.
        const float star = Saturate(3.5f * (1 - std::sqrt(along) - std::sqrt(across)));
        AddLight(image[index], color, 1.3f * glow * glow + 2 * star);
        AddLight(image[index], kWhite, star);
    });
}

/// The clip's frames, one after the other.
class Animation {
public:
    // The journey must not be empty, as FrameAt reads a step from it even before the pen moves.
    explicit Animation(std::vector<PenStep> journey) : m_Journey(std::move(journey)) {}

    /// `time` must not go back between calls.
    Image FrameAt(float time) {
        MovePen(time);
        // The sparkles go onto this fresh picture and not onto the page, so they leave no trace in
        // later frames.
        Image image = m_Page.Shade();
        for (const Spark& spark : m_Sparks) {
            const float age = (time - spark.born) / kSparkSeconds;
            if (age >= 1) continue;
            // Flies out fast and slows down while it falls ever faster: at half its life a spark
            // has 0.75 of its travel behind it and has dropped 9 pixels.
            const Point at = spark.from + spark.travel * (age * (2 - age)) + Point{0, kSparkFall * age * age};
            DrawSparkle(image, at, spark.radius * (1 - age * age), age, spark.color);
        }
        // Once the pen is done, the count equals the size, and the minimum holds the sparkle at
        // the last step.
        const PenStep& head = m_Journey[std::min(m_Done, m_Journey.size() - 1)];
        // Grows during the first 0.3 s while the pen waits at its start, stays full until 4.5 s
        // and is gone at 4.8 s.
        const float presence = Saturate(time / kDrawStart) * Saturate(1 - (time - kDrawEnd) / kHeadFadeSeconds);
        const float twinkle = 1 + 0.12f * std::sin(time * 17);
        DrawSparkle(image, head.at, kHeadRadius * presence * twinkle, time * 1.5f, head.color);
        return image;
    }

private:
    static constexpr float kSparkFall = 36.0f;

    struct Spark {
        Point from, travel;
        float born, radius;
        Color color;
    };

    void MovePen(float time) {
        const float progress = Saturate((time - kDrawStart) / (kDrawEnd - kDrawStart));
        // At 2.4 s the progress is 0.5, so half of the steps are due; the loop catches up on those
        // added since the last frame.
        const auto due = static_cast<std::size_t>(progress * static_cast<float>(m_Journey.size()));
        for (; m_Done < due; ++m_Done) {
            const PenStep& step = m_Journey[m_Done];
            if (step.down) m_Page.Touch(step);
            // Lifted steps count as well, so the pen also throws sparks on its way between
            // strokes.
            if (m_Done % kStepsPerSpark != 0) continue;
            const float angle = Chance(0, 2 * std::numbers::pi_v<float>);
            // Thrown less far sideways, so that none is cut off by the clip's edge.
            const Point travel = Point{0.45f * std::cos(angle), std::sin(angle)} * Chance(50, 130);
            m_Sparks.push_back({step.at, travel, time, Chance(8, 17), step.color});
        }
    }

    // The standard distributions differ between libraries, and the clip should not.
    float Chance(float low, float high) { return std::lerp(low, high, static_cast<float>(m_Random() % 1000) / 1000); }

    std::vector<PenStep> m_Journey;
    std::size_t m_Done = 0;
    Page m_Page;
    std::vector<Spark> m_Sparks;
    std::mt19937 m_Random{7};
};

/// Writes images to an Ogg Theora file: 4:2:0, with the BT.601 matrix and video range.
class ClipWriter {
public:
    // Opens the file, sets up the encoder and writes the stream's headers, which must come before
    // the first frame.
    explicit ClipWriter(const std::string& file) : m_File(file, std::ios::binary) {
        if (!m_File) throw std::runtime_error("cannot write " + file);
        th_info info;
        th_info_init(&info);
        info.frame_width = info.frame_height = info.pic_width = info.pic_height = kSize;
        info.fps_numerator = kFramesPerSecond;
        info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
        info.pixel_fmt = TH_PF_420;
        info.quality = kQuality;
        m_Encoder.reset(th_encode_alloc(&info));
        // Cleared before the check, so that it is released whether or not the encoder was made.
        th_info_clear(&info);
        if (!m_Encoder) throw std::runtime_error("the encoder refused its settings");

        ogg_stream_init(&m_Stream, 1);
        th_comment comment;
        th_comment_init(&comment);
        for (ogg_packet packet; th_encode_flushheader(m_Encoder.get(), &comment, &packet) > 0;) Write(packet);
        th_comment_clear(&comment);
    }
    ClipWriter(const ClipWriter&) = delete;
    ClipWriter& operator=(const ClipWriter&) = delete;
    ~ClipWriter() { ogg_stream_clear(&m_Stream); }

    // Converts one picture, encodes it and writes its packets. The flag must be set for the final
    // frame alone, as it marks the end of the stream.
    void Add(const Image& image, bool last) {
        constexpr int kHalf = kSize / 2;
        const auto luma = [](Color c) { return 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2]; };
        const auto byte = [](float value) { return static_cast<unsigned char>(std::lround(value)); };
        std::vector<unsigned char> y, cb, cr;
        // Black becomes 16 and white 235, the limits of video range.
        for (Color pixel : image) y.push_back(byte(16 + 219 * luma(pixel)));
        for (std::size_t row = 0; row < kSize; row += 2) {
            // Steps through a pair of rows two pixels at a time; adding kSize gives the pixel
            // below. The mean of each block of four makes one chroma sample.
            for (std::size_t i = row * kSize; i < (row + 1) * kSize; i += 2) {
                const Color upper = Between(image[i], image[i + 1], 0.5f);
                const Color lower = Between(image[i + kSize], image[i + kSize + 1], 0.5f);
                const Color mean = Between(upper, lower, 0.5f);
                // 1.772 is twice 1 - 0.114, which keeps the difference within half a unit either
                // way: pure blue gives 128 + 112 = 240. 1.402 does the same for red.
                cb.push_back(byte(128 + 224 * (mean[2] - luma(mean)) / 1.772f));
                cr.push_back(byte(128 + 224 * (mean[0] - luma(mean)) / 1.402f));
            }
        }
        th_ycbcr_buffer planes{
            {kSize, kSize, kSize, y.data()}, {kHalf, kHalf, kHalf, cb.data()}, {kHalf, kHalf, kHalf, cr.data()}};
        if (th_encode_ycbcr_in(m_Encoder.get(), planes) != 0) throw std::runtime_error("the encoder refused a frame");
        for (ogg_packet packet; th_encode_packetout(m_Encoder.get(), last, &packet) > 0;) Write(packet);
        if (!m_File.flush()) throw std::runtime_error("cannot write the clip");
    }

private:
    // Headers must end their pages; treating every packet alike costs only a few bytes a frame.
    void Write(ogg_packet& packet) {
        ogg_stream_packetin(&m_Stream, &packet);
        // Flushing closes a page even when it is not full, so each packet reaches the file at
        // once.
        for (ogg_page page; ogg_stream_flush(&m_Stream, &page) != 0;) {
            m_File.write(reinterpret_cast<const char*>(page.header), page.header_len);
            m_File.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ofstream m_File;
    std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)> m_Encoder{nullptr, th_encode_free};
    ogg_stream_state m_Stream{};
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quorlin-make-intro LOGO.svg CLIP.ogv\n";
        return 2;
    }
    try {
        // The logo is read before the clip is opened, so a bad logo does not wipe an existing
        // clip.
        Animation animation(PlanJourney(ReadLetters(argv[1])));
        ClipWriter clip(argv[2]);
        for (int frame = 0; frame < kFrames; ++frame) {
            // Times rise from frame to frame, as FrameAt requires.
            clip.Add(animation.FrameAt(static_cast<float>(frame) / kFramesPerSecond), frame == kFrames - 1);
        }
    } catch (const std::exception& error) {
        std::cerr << "quorlin-make-intro: " << error.what() << '\n';
        return 1;
    }
}
