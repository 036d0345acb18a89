// What the model store costs on a large document: a 1 MiB model of every table with references, processed from
// text; and the decoding of a 1 MiB LZF block.

#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "liveops/Config/config_model.h"
#include "liveops/support/compression_utils.h"

namespace {

// Rows of every record type, about 9,000 in all and 1 MiB of text, with references between groups, values,
// overrides and entities.
std::string LargeModelDocument() {
    std::string text = "[";
    // Appends one table object to the shared text, so the order of the calls is the order of the
    // tables. The row callable gets the row index and must return a std::string: the separator in
    // front of it is a plain character pointer, and adding the two needs a string on one side.
    auto table = [&text](const std::string& name, int rows, auto row) {
        // Before the first table the text is just the opening bracket, one character long;
        // anything longer means a table is already there and a comma must part the two.
        if (text.size() > 1) text += ",";
        text += R"({"name": ")" + name + R"(", "structure": {}, "items": [)";
        for (int i = 0; i < rows; ++i) text += (i ? "," : "") + row(i);
        text += "]}";
    };
    // This row skips fmt::format, so its braces stand single; in the formatted rows below a
    // doubled brace yields one literal brace.
    table("ConfigValue", 1,
          [](int) { return std::string(R"({"id": "config", "scoreKill": 20, "minRaceDefaultHardness": 0.5})"); });
    // Row 4 becomes skin_4 with sellType 1 (4 % 3) and cost 100 (4 * 25). The overrides below name
    // these ids, so this table needs at least as many rows as ABTOverride has.
    table("ShopItem", 1100, [](int i) {
        return fmt::format(R"({{"id": "skin_{0}", "index": {0}, "sellType": {1}, "achievementIndex": 2, "cost": {2}}})",
                           i, i % 3, i * 25);
    });
    table("ShopItemIncrementalCost", 600,
          [](int i) { return fmt::format(R"({{"id": "cost_{0}", "index": {0}, "cost": {1}}})", i, i * 10); });
    table("Achievement", 730, [](int i) {
        return fmt::format(R"({{"id": "achievement_{0}", "index": {0}, "type": {1}, "value": {2}}})", i, i % 10, i);
    });
    // The weight is an integer with ".5" written after it, so it runs from 0.5 to 6.5 and is never
    // zero: row 9 gives 2.5.
    table("ChestReward", 730, [](int i) {
        return fmt::format(R"({{"id": "chest_{0}", "type": 0, "amount": {1}, "weight": {2}.5}})", i, i * 5, i % 7);
    });
    table("DailyReward", 730, [](int i) {
        return fmt::format(R"({{"id": "day_{0}", "type": 1, "value": 50, "items": [{0}, {1}, 3]}})", i, i + 1);
    });
    table("Environments", 730, [](int i) {
        return fmt::format(
            R"({{"id": "environment_{0}", "index": {0}, "bonusModeId": "bonus_{0}", "tubeSetId": "tubes_{0}"}})", i);
    });
    table("Reward", 730, [](int i) {
        return fmt::format(
            R"({{"id": "milestone_{0}", "index": {0}, "localeId": "reward_{0}", "cost": {1}, "type": 0, "rewardId": 5, "rewardIcon": "coins", "prefabId": "Blue"}})",
            i, i * 100);
    });
    table("WheelReward", 730, [](int i) {
        return fmt::format(
            R"({{"id": "wheel_{0}", "index": {0}, "icon": "coins", "type": "coins", "value": 25, "useCustomColor": true, "innerCustomColor": "#FFAA00", "outerCustomColor": "#AA5500", "weight": 10}})",
            i);
    });
    table("ABTGroup", 730, [](int i) {
        return fmt::format(
            R"({{"id": "group_{0}", "active": true, "rolloutPercentage": 50.0, "startDate": "2026-01-01T00:00:00Z", "endDate": "2027-01-01T00:00:00Z", "minConfigVersion": 0, "maxConfigVersion": 100, "languages": ["English", "French"], "platforms": ["android"], "filterTimeZone": false}})",
            i);
    });
    // Each value names the group of its own index, which exists because both tables have 730 rows;
    // shrinking ABTGroup alone would leave references to missing groups.
    table("ABTValue", 730, [](int i) {
        return fmt::format(
            R"({{"id": "value_{0}", "group": "group_{0}", "active": true, "defaultValue": "a", "groupValue": "b"}})",
            i);
    });
    // Refers to two tables at once: row 5 changes the cost of skin_5 under group_5.
    table("ABTOverride", 730, [](int i) {
        return fmt::format(
            R"({{"id": "override_{0}", "group": "group_{0}", "active": true, "sheet": "ShopItem", "itemId": "skin_{0}", "property": "cost", "value": "99"}})",
            i);
    });
    // The remainder wraps the references round to the first rows, so they all stay inside the
    // table: entity 729 attracts entity_0 and entity_6. The 730 in the arguments must follow the
    // row count.
    table("Entity", 730, [](int i) {
        return fmt::format(
            R"({{"id": "entity_{0}", "name": "Entity {0}", "color": [0.1, 0.5, 0.9], "maxSpeed": 3.5, "attract": ["entity_{1}", "entity_{2}"], "repeal": ["entity_{0}"]}})",
            i, (i + 1) % 730, (i + 7) % 730);
    });
    return text + "]";
}

const std::string& Document() {
    // Built on the first call and kept until the program ends, so both benchmarks share one text
    // and the returned reference stays valid.
    static const std::string document = LargeModelDocument();
    return document;
}

void BM_ProcessModelDocument(benchmark::State& state) {
    // Fetched before the loop, so building the text is not part of the measured time.
    const std::string& text = Document();
    for (auto _ : state) {
        auto model = Pelmak::Config::ConfigModel::Read(text);
        benchmark::DoNotOptimize(model);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    // Total bytes over all iterations, from which the library reports a throughput that stays
    // comparable if the document's size changes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ProcessModelDocument)->Unit(benchmark::kMillisecond);

void BM_UncompressOneMiB(benchmark::State& state) {
    // A copy, because the shared document is const and the next line changes the length.
    std::string text = Document();
    // Pads with spaces or cuts to exactly 1,048,576 bytes. A cut in the middle of a record does no
    // harm here, as this text is only compressed and never parsed.
    text.resize(1u << 20, ' ');
    // Compressed once outside the loop, which leaves only the decoding to be timed.
    const auto block = Pelmak::Util::CompressionUtils::Compress(text);
    for (auto _ : state) {
        auto decoded = Pelmak::Util::CompressionUtils::Uncompress(block);
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["block"] = static_cast<double>(block.size());
}
BENCHMARK(BM_UncompressOneMiB)->Unit(benchmark::kMillisecond);

}  // namespace
