/*
 * Keeps rows in the order they were added and finds them through a map from id to row position;
 * the first row with an id keeps it.
 */
#include "liveops/Config/config_model_table.h"

namespace Pelmak::Config {

bool ConfigModelTable::Add(const std::string& id, Records::RecordPtr record) {
    if (!m_IndexById.emplace(id, m_Rows.size()).second) return false;
    m_Rows.push_back(std::move(record));
    return true;
}

Records::RecordPtr ConfigModelTable::Find(std::string_view id) const {
    const auto found = m_IndexById.find(std::string(id));
    return found == m_IndexById.end() ? nullptr : m_Rows[found->second];
}

}  // namespace Pelmak::Config
