/*
 * Turns the model's wheel rows into slices and draws the slice a spin stops on. The same sorted
 * list has to go to WeightTotal, Segments and PickSliceIndex, since slices and drawn indices are
 * both positions in it.
 */
#include "screens/wheel_rewards.h"

#include <algorithm>

#include "engine/math/color_utility.h"
#include "engine/math/random.h"
#include "engine/ui/resource_sprites.h"
#include "liveops/Config/config_model_manager.h"

using Pelmak::Config::Model::CMWheelReward;

std::vector<WheelRewards::Row> WheelRewards::Rows() {
    const auto table = Pelmak::Config::ConfigModelManager::GetConfigModel<CMWheelReward>();
    return table ? table->Rows<CMWheelReward>() : std::vector<Row>{};
}

std::vector<WheelRewards::Row> WheelRewards::SortedByIndex(std::vector<Row> rows) {
    // Rows with equal indices keep the model's order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a->Index() < b->Index(); });
    return rows;
}

int WheelRewards::WeightTotal(const std::vector<Row>& rows) {
    int total = 0;
    for (const Row& row : rows) total += row->Weight();
    return total;
}

int WheelRewards::SliceIndexFor(const std::vector<Row>& rows, int r) {
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i) {
        // Weights 10, 20 and 30 total 60: r from 0 to 29 picks row 2, 30 to 49 row 1 and 50 to 59
        // row 0. A row of weight 0 cannot turn r negative, so it is passed over.
        r -= rows[static_cast<std::size_t>(i)]->Weight();
        if (r < 0) return i;
    }
    return 0;
}

int WheelRewards::PickSliceIndex(const std::vector<Row>& rows, int weightTotal) {
    return SliceIndexFor(rows, engine::Random::Range(0, weightTotal));
}

std::vector<WheelRewards::SegmentData> WheelRewards::Segments(const std::vector<Row>& rows, bool customColors) {
    std::vector<SegmentData> segments;
    segments.reserve(rows.size());
    for (const Row& row : rows) {
        SegmentData& segment = segments.emplace_back();
        segment.Icon = engine::ResourceSprites::Load(kIconFolder, row->Icon());
        segment.Amount = row->Value();
        segment.Type = row->Type();
        if (customColors) {
            const bool inner = engine::ColorUtility::TryParseHtmlString(row->InnerCustomColor(), segment.InnerColor);
            const bool outer = engine::ColorUtility::TryParseHtmlString(row->OuterCustomColor(), segment.OuterColor);
            segment.UseCustomColor = inner && outer;
        }
    }
    return segments;
}
