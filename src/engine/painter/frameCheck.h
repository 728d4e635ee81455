// Whether a canvas shows what drawing its frame whole from nothing gives. The painter keeps much from frame to frame
// to be quick; a player who sees one stale number stops trusting the game, so the tools hold every frame to this.
#pragma once

#include <QImage>
#include <QRect>

#include <filesystem>
#include <optional>
#include <string>

namespace pikora {

struct FrameDifference {
    qint64 pixels = 0;
    /// The most that one channel of one pixel differs by, out of 255.
    int largest = 0;
    /// Where all the differing pixels lie.
    QRect box;
    /// For a person: each differing pixel, the brighter the more it differs, over a dim copy of the fresh frame.
    QImage picture;
};

/// How `shown` differs from `fresh`, of the same size; nothing when every pixel is equal.
std::optional<FrameDifference> differenceOf(const QImage& shown, const QImage& fresh);

/// Saves the two frames and their difference beside `stem`, as its "-shown.png", "-fresh.png" and
/// "-difference.png", and answers what a person is to be told: how many pixels differ, by how much and where.
std::string report(const FrameDifference& difference, const QImage& shown, const QImage& fresh,
                   const std::filesystem::path& stem);

} // namespace pikora
