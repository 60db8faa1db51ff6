#pragma once

#include "battle/bullets/VlyBaseShot.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A picture drawn in bullets from a text asset: one line of the file per line of bullets,
// "*" for a bullet, anything else for a gap, lines starting with "#" skipped. The file's last
// line fires first; columns are m_betweenAngle apart round m_paintCenterAngle. Lines end at
// "\n", "\r" or "\r\n", and empty lines are dropped.
class VlyPaintShot : public VlyBaseShot {
public:
    using PaintData = std::vector<std::vector<int>>;

    // The text asset's path under assets/.
    std::string m_paintDataText;
    float m_paintCenterAngle = 180.f;
    float m_betweenAngle = 3.f;
    float m_nextLineDelay = 0.1f;

    void Shoot() override;
    // The picture as rows of 0/1 cells, last line of the file first; none for an empty file.
    std::optional<PaintData> LoadPaintData() const;
    static PaintData ParsePaintData(std::string_view text);

private:
    engine::Routine ShotCoroutine();
};
