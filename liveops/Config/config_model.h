#pragma once
// One processed configuration model document: its tables by record type, and the types in the order their
// first rows were met (the order the document is written back in). Reading builds a whole new model, so a
// document that fails leaves the one in use untouched.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "liveops/Config/config_model_table.h"

namespace Pelmak::Config {

class ConfigModel {
public:
    // The model of a document, or nothing when the document is malformed (the reason is logged). Tables of
    // unknown record types, null rows, rows without id, duplicated ids and missing references are logged and
    // skipped.
    static std::optional<ConfigModel> Read(std::string_view text);

    // The document of this model, indented: one table object per record type that had a row.
    std::string Serialize() const;
    // Every table, record and field, read by member path, to the warning log.
    void Log() const;

    const std::vector<const Records::RecordType*>& typeOrder() const { return m_TypeOrder; }
    std::shared_ptr<const ConfigModelTable> Table(const Records::RecordType& type) const;
    Records::RecordPtr Find(const Records::RecordType& type, std::string_view id) const;

private:
    std::vector<const Records::RecordType*> m_TypeOrder;
    std::unordered_map<const Records::RecordType*, std::shared_ptr<ConfigModelTable>> m_Tables;

    friend class ConfigModelReader;
};

}  // namespace Pelmak::Config
