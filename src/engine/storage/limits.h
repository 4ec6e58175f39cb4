#pragma once

#include <cstddef>

/// The bounds of what the app accepts from its own stored files. Each lies far beyond anything that the app itself
/// writes, so that only a file that no screen could use is refused; a file beyond one is set aside as damaged.
namespace Quorlin::Limits {

constexpr size_t kMiB = size_t{1} << 20;

// Sizes of whole files, in bytes.
/// A drawing page: pretty JSON of at most `kMaxPagePoints` points, at about 100 bytes each.
constexpr size_t kMaxPageBytes = 256 * kMiB;
/// A line record of the car or of the figures: compact JSON of at most `kMaxRecordPoints` points.
constexpr size_t kMaxRecordBytes = 32 * kMiB;
/// The tracing file: compact JSON of at most `kMaxPagePoints` points.
constexpr size_t kMaxTracingBytes = 128 * kMiB;
/// The key-value store holds a few hundred short keys.
constexpr size_t kMaxPreferencesBytes = 4 * kMiB;
/// The settings file is written by hand, a few dozen lines.
constexpr size_t kMaxSettingsBytes = 1 * kMiB;
/// The content catalogue lists a few hundred addresses, one a line.
constexpr size_t kMaxCatalogueBytes = 4 * kMiB;
/// One piece of the app's own content: an outline, a text, a clip.
constexpr size_t kMaxContentBytes = 64 * kMiB;
/// A 512 x 512 thumbnail is under 1 MiB even unpacked.
constexpr size_t kMaxThumbnailBytes = 4 * kMiB;
/// A picture from the network or the user's: a packed picture of `kMaxForeignSide` is some tens of MiB at worst.
constexpr size_t kMaxForeignPictureBytes = 64 * kMiB;
/// A cached feed or web text: a few kilobytes of XML or JSON.
constexpr size_t kMaxFeedBytes = 4 * kMiB;
/// A small text of the system's (the user's folder names).
constexpr size_t kMaxSystemTextBytes = 1 * kMiB;

// Sides of pictures, in pixels; a picture that claims a longer side is refused from its header.
/// Every thumbnail is written at 512 x 512.
constexpr int kMaxThumbnailSide = 512;
/// A picture that the app did not make: the feed's, the thumb's, the strip's icons. They are shown a few hundred
/// pixels wide, so 4096 keeps every sensible picture and refuses one that would take more than 64 MiB to decode.
constexpr int kMaxForeignSide = 4096;

// Values of pages, tracing files and line records. The app draws within a view about 16 world units high.
/// Points of one page or tracing file. A finger adds at most one point a frame to each of at most eight mirrored
/// lines, so this is over an hour of drawing without a pause.
constexpr size_t kMaxPagePoints = 2'000'000;
/// Points of one line record (the car's lines, the figures of one page), which are drawn in a few minutes.
constexpr size_t kMaxRecordPoints = 250'000;
/// Any position or point, in world units, on either axis: the view spans about 16.
constexpr float kMaxCoordinate = 1000;
/// A line's width in world units: the widest brush is 0.4.
constexpr float kMaxLineWidth = 10;
/// A sticker's scale on any axis: the largest the app lets a child make is 1.8.
constexpr float kMaxStickerScale = 50;
/// Stickers of one page or tracing file: the panel refuses the 51st.
constexpr size_t kMaxStickers = 50;
/// How far a car's line may lie outside the body that it was drawn on, where a finger may only draw.
constexpr float kMaxOffBody = 0.05f;
/// A colour's channel; glowing colours go a little above 1.
constexpr float kMaxColorChannel = 64;
/// A colour's intensity, which multiplies it when it glows.
constexpr float kMaxIntensity = 64;

/// Pages of one list, each added by a tap on the plus tile. A list shows once its first screenful is made and makes
/// the rest a few tiles a frame, so 10,000 pages open at once and are all there within half a minute; a count beyond
/// that comes from a damaged store, not from a child, and would only fill memory with tiles.
constexpr int kMaxPageCount = 10'000;

}  // namespace Quorlin::Limits
