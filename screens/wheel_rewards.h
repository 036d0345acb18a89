#pragma once
// What both wheels of fortune make of the model's wheel rows: the rows, their slices and the weighted draw of
// the slice a spin stops on.

#include <memory>
#include <vector>

#include "liveops/Config/cm_wheel_reward.h"
#include "screens/wheel_of_fortune.h"

class WheelRewards {
public:
    using Row = std::shared_ptr<Pelmak::Config::Model::CMWheelReward>;
    using SegmentData = WheelOfFortune::WheelOfFortuneSegmentData;

    static constexpr const char* kIconFolder = "WheelOfFortuneIcons";

    // The rows in the model's order; none when the model has no wheel table.
    static std::vector<Row> Rows();
    static std::vector<Row> SortedByIndex(std::vector<Row> rows);
    static int WeightTotal(const std::vector<Row>& rows);
    // The rows walked from the last, subtracting each weight from r (in [0, total)): the first row at which r
    // drops below 0, else 0.
    static int SliceIndexFor(const std::vector<Row>& rows, int r);
    // SliceIndexFor with r drawn uniformly from [0, total).
    static int PickSliceIndex(const std::vector<Row>& rows, int weightTotal);
    // One slice per row; the row's own colours only when `customColors` and both colour texts parse.
    static std::vector<SegmentData> Segments(const std::vector<Row>& rows, bool customColors);
};
