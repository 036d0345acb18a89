#pragma once
// The changed cells of a model variant, by sheet, that the spreadsheet tool writes back. Row and column count
// from the sheet's cell A1; only changes marked for merging are written.

#include <string>
#include <vector>

namespace Pelmak::Config {

struct ConfigModelVariantChange {
    ConfigModelVariantChange(std::string itemId, std::string propertyName, int column, int row, std::string oldValue,
                             std::string newValue)
        : ItemId(std::move(itemId)),
          PropertyName(std::move(propertyName)),
          Column(column),
          Row(row),
          OldValue(std::move(oldValue)),
          NewValue(std::move(newValue)) {}

    std::string ItemId;
    std::string PropertyName;
    int Column;
    int Row;
    std::string OldValue;
    std::string NewValue;
    bool Merge = false;
};

struct ConfigModelVariantSheetChanges {
    explicit ConfigModelVariantSheetChanges(std::string sheetTitle) : SheetTitle(std::move(sheetTitle)) {}

    void AddChange(std::string itemId, std::string propertyName, int column, int row, std::string oldValue,
                   std::string newValue) {
        Changes.emplace_back(std::move(itemId), std::move(propertyName), column, row, std::move(oldValue),
                             std::move(newValue));
    }

    std::string SheetTitle;
    std::vector<ConfigModelVariantChange> Changes;
};

}  // namespace Pelmak::Config
