#pragma once
// One table of the configuration model: the records of one record type by row id, in document order. Rows are
// shared: a reader keeps the records it holds also after the model is replaced.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "liveops/support/record_type.h"

namespace Pelmak::Config {

class ConfigModelTable {
public:
    explicit ConfigModelTable(const Records::RecordType& type) : m_Type(&type) {}

    const Records::RecordType& type() const { return *m_Type; }
    const std::vector<Records::RecordPtr>& rows() const { return m_Rows; }
    std::size_t size() const { return m_Rows.size(); }

    // False, with the table unchanged, when the id is already there.
    bool Add(const std::string& id, Records::RecordPtr record);
    Records::RecordPtr Find(std::string_view id) const;

    // The record as T, or none when the id is absent or T is not the table's type.
    template <typename T>
    std::shared_ptr<T> Get(std::string_view id) const {
        if (m_Type != &T::StaticType()) return nullptr;
        return std::static_pointer_cast<T>(Find(id));
    }
    template <typename T>
    std::vector<std::shared_ptr<T>> Rows() const {
        std::vector<std::shared_ptr<T>> rows;
        if (m_Type != &T::StaticType()) return rows;
        rows.reserve(m_Rows.size());
        for (const auto& row : m_Rows) rows.push_back(std::static_pointer_cast<T>(row));
        return rows;
    }

private:
    const Records::RecordType* m_Type;
    std::vector<Records::RecordPtr> m_Rows;
    std::unordered_map<std::string, std::size_t> m_IndexById;
};

}  // namespace Pelmak::Config
