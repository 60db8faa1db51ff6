/*
 * Draws a text picture with bullets: the text becomes rows of 1 and 0, and each row is fired as a
 * fan in which a 1 is a bullet and a 0 a gap. Rows go out one after another, with a pause between
 * them when one is set.
 */
#include "battle/bullets/VlyPaintShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <algorithm>

void VlyPaintShot::Shoot() { startRoutine(ShotCoroutine()); }

VlyPaintShot::PaintData VlyPaintShot::ParsePaintData(std::string_view text) {
    PaintData rows;
    std::size_t at = 0;
    // The position may equal the size after a closing line break; the last piece is then empty and
    // dropped.
    while (at <= text.size()) {
        // "\r\n", "\r" and "\n" all end a line; the empty pieces between them are dropped.
        const std::size_t end = text.find_first_of("\r\n", at);
        const std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        // Lines starting with '#' are comments. A blank row inside the picture needs some
        // character, such as a space, to be kept.
        if (!line.empty() && line.front() != '#') {
            std::vector<int> row;
            row.reserve(line.size());
            for (char c : line) row.push_back(c == '*' ? 1 : 0);
            rows.push_back(std::move(row));
        }
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    // The bottom line of the text is fired first, so it travels furthest and the picture stands
    // upright when flying up.
    std::reverse(rows.begin(), rows.end());
    return rows;
}

std::optional<VlyPaintShot::PaintData> VlyPaintShot::LoadPaintData() const {
    const std::optional<std::string> text = engine::Resources::loadText(m_paintDataText);
    if (!text || text->empty()) {
        engine::Log::warning("Cannot load paint data because PaintDataText file is empty.");
        return std::nullopt;
    }
    return ParsePaintData(*text);
}

engine::Routine VlyPaintShot::ShotCoroutine() {
    if (!BeginShot(m_bulletSpeed > 0.f && !m_paintDataText.empty(),
                   "BulletSpeed or PaintDataText")) {
        co_return;
    }
    const std::optional<PaintData> paint = LoadPaintData();
    // A file of comments only holds no picture either.
    if (!paint || paint->empty()) {
        // The shot has already begun, so it is closed here just as after a full picture.
        FiredShot();
        FinishedShot();
        co_return;
    }
    // The first row fired sets the start angle for the whole picture, which keeps equal columns in
    // line across rows.
    const int width = static_cast<int>(paint->front().size());
    // With width 5, spacing 10 and centre 180, the columns run from 160 to 200.
    const float startAngle = width % 2 != 0
                                 ? m_paintCenterAngle - m_betweenAngle * static_cast<float>(width / 2)
                                 : m_paintCenterAngle - (m_betweenAngle * static_cast<float>(width) / 2.f + m_betweenAngle / 2.f);
    for (std::size_t r = 0; r < paint->size(); ++r) {
        if (r > 0 && m_nextLineDelay > 0.f) {
            FiredShot();
            co_await VlyUtil::WaitForSeconds(m_nextLineDelay);
        }
        const std::vector<int>& row = (*paint)[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            // A gap fires nothing but still uses up its column's angle.
            if (row[c] != 1) continue;
            VlyBullet* bullet = GetBullet(shotPosition(), shotRotation());
            if (!bullet) break;
            ShootWithDamage(*bullet, m_bulletSpeed, startAngle + m_betweenAngle * static_cast<float>(c));
            AutoReleaseBullet(bullet);
        }
    }
    FiredShot();
    FinishedShot();
}
