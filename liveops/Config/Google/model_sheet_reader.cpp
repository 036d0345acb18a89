/*
 * Turns the text rows of one model sheet into typed columns and a JSON table, and fills a source
 * template from those columns. SheetReader walks the cells row by row: the first row creates the
 * columns, the second gives them types, and later rows add values, so a step relies on what
 * earlier rows stored. Table then assembles name, structure and items from the finished columns.
 * The first fault found throws ImportError, and nothing partial is returned. Messages count rows
 * and columns from 1, while columns and items are keyed from 0.
 */
#include "liveops/Config/Google/model_sheet_reader.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>

#include <fmt/format.h>

namespace Pelmak::Config::Google {

namespace {

using Json = nlohmann::ordered_json;

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
// True for an empty string as well, so code that has ruled out blank text may read its first
// character.
bool IsBlank(const std::string& text) { return std::all_of(text.begin(), text.end(), IsSpace); }
bool HasSpace(const std::string& text) { return std::any_of(text.begin(), text.end(), IsSpace); }

// The two prefix forms refer to another table. Only the prefix is tested here; ReadType checks the
// name that follows the comma.
bool IsKnownType(const std::string& type) {
    static const std::set<std::string> plain = {"bool",  "bool[]",  "int",    "int[]",
                                                "float", "float[]", "string", "string[]"};
    return plain.contains(type) || type.starts_with("string,") || type.starts_with("string[],");
}

// Being noreturn, it lets callers use a looked-up iterator right after a failed check without an
// else branch.
template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw ImportError(fmt::format(format, std::forward<Args>(args)...));
}

// Good for one Read, which moves the columns out at the end. The title is held by reference and
// must outlive the reader.
class SheetReader {
public:
    explicit SheetReader(const std::string& title) : m_Title(title) {}

    ModelSheet Read(const SheetRows& rows) {
        if (rows.size() < 2) Fail("sheet {} should have at least two rows for property ids and types", m_Title);
        for (std::size_t q = 0; q < rows.size(); ++q) {
            // An empty row between items also stops the import; it is not passed over.
            if (rows[q].empty()) Fail("sheet {} should have at least one column for item ids", m_Title);
            for (std::size_t c = 0; c < rows[q].size(); ++c) {
                // With q = 4 and c = 1 a message names row 5, column 2, and the value goes to item
                // 2, because the first two rows hold no items.
                const int row = static_cast<int>(q) + 1;
                const int column = static_cast<int>(c) + 1;
                if (q == 0)
                    ReadName(static_cast<int>(c), column, rows[q][c]);
                else if (!m_Skipped.contains(static_cast<int>(c)))
                    q == 1 ? ReadType(static_cast<int>(c), column, rows[q][c])
                           : ReadValue(static_cast<int>(q) - 2, static_cast<int>(c), row, column, rows[q][c]);
            }
        }
        // Table reads the columns, so it has to finish before they are moved into the result.
        Json table = Table();
        return {std::move(m_Sheet.columns), std::move(table)};
    }

private:
    void ReadName(int c, int column, const std::string& t) {
        if (IsBlank(t)) Fail("property name with column index {0} in sheet {1} is empty", column, m_Title);
        // Tested before the "#" rule, so column 0 cannot be skipped and Table can count on
        // columns.at(0).
        if (c == 0 && t != "id") Fail("first property name in sheet {} should be 'id' instead of {}", m_Title, t);
        // A "#" column is dropped whole: its title escapes the naming rules below and may repeat,
        // its type may be blank, and its values are ignored.
        if (t.starts_with("#")) {
            m_Skipped.insert(c);
            return;
        }
        if (std::isupper(static_cast<unsigned char>(t[0]))) {
            Fail("property {0} with column index {1} in sheet {2} should start with a lowercase character", t, column,
                 m_Title);
        }
        if (HasSpace(t)) {
            Fail("property {0} with column index {1} in sheet {2} should not contain white spaces", t, column, m_Title);
        }
        static const std::regex alphanumeric("^[a-zA-Z0-9_]*$");
        if (!std::regex_match(t, alphanumeric)) {
            Fail("property {0} with column index {1} in sheet {2} should be alphanumeric", t, column, m_Title);
        }
        // A table row cannot hold one member twice.
        for (const auto& [index, existing] : m_Sheet.columns) {
            if (existing.Id() == t) Fail("property {0} with column index {1} in sheet {2} is given twice", t, column,
                                         m_Title);
        }
        m_Sheet.columns.emplace(c, ConfigModelColumn(c, t));
    }

    // Finds the column that ReadName made, so a type cell beyond the last name ends in the
    // missing-name error.
    void ReadType(int c, int column, const std::string& t) {
        if (IsBlank(t)) Fail("type with column index {0} in sheet {1} is empty", column, m_Title);
        // "string, Item" fails here because of its space, before the known types are consulted.
        if (HasSpace(t)) {
            Fail("type {0} with column index {1} in sheet {2} should not contain white spaces", t, column, m_Title);
        }
        if (c == 0 && t != "string") Fail("first type in sheet {} should be 'string' instead of {}", m_Title, t);
        if (!IsKnownType(t)) {
            Fail("type with column index {0} in sheet {1} should be 'bool, bool[], int, int[], float, float[], string, "
                 "string[], string,Type or string[],Type' instead of {2}",
                 column, m_Title, t);
        }
        const auto found = m_Sheet.columns.find(c);
        if (found == m_Sheet.columns.end()) {
            Fail("missing column property name with column index {0} in sheet {1}", column, m_Title);
        }
        found->second.SetType(t);
        // The referenced table's name becomes a type name in generated source.
        if (found->second.IsReference() && !IsSafeName(found->second.ReferenceType())) {
            Fail("type {0} with column index {1} in sheet {2} should name an alphanumeric table", t, column, m_Title);
        }
    }

    // Each item row needs an id; a blank cell in another column is accepted and adds no value.
    void ReadValue(int item, int c, int row, int column, const std::string& t) {
        if (IsBlank(t)) {
            if (c == 0) Fail("missing item id with row index {0} in sheet {1}", row, m_Title);
            return;
        }
        const auto found = m_Sheet.columns.find(c);
        if (found == m_Sheet.columns.end()) {
            Fail("missing column metadata with row index {0} and column index {1} in sheet {2}", row, column, m_Title);
        }
        ConfigModelColumn& target = found->second;
        if (!target.AddValue(item, t)) {
            Fail("invalid value {0} with row index {1} and column index {2} for property {3} with type {4} in sheet {5}",
                 t, row, column, target.Id(), target.Type().value_or(""), m_Title);
        }
    }

    // The id column decides which records exist and in what order. The other columns are then
    // asked for their value at the same item index.
    Json Table() const {
        Json structure = Json::object();
        for (const auto& [c, column] : m_Sheet.columns) {
            // Reached when the second row is shorter than the first, so that a named column never
            // got a type.
            if (!column.Type()) Fail("null config model property {} type in sheet {}", column.Id(), m_Title);
            structure[column.Id()] = *column.Type();
        }
        Json items = Json::array();
        for (const auto& [item, id] : m_Sheet.columns.at(0).Values()) {
            Json record = Json::object();
            for (const auto& [c, column] : m_Sheet.columns) {
                // A column with no value for this item adds no member to the record, not even a
                // null.
                if (auto value = column.GetValueJson(item)) record[column.Id()] = std::move(*value);
            }
            items.push_back(std::move(record));
        }
        return Json{{"name", m_Title}, {"structure", std::move(structure)}, {"items", std::move(items)}};
    }

    const std::string& m_Title;
    ModelSheet m_Sheet;
    std::set<int> m_Skipped;
};

std::string ReplaceAll(std::string text, std::string_view placeholder, const std::string& by) {
    // The search resumes after the inserted text, so a replacement that contains the placeholder
    // is not expanded again and the loop ends.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + by.size())) {
        text.replace(at, placeholder.size(), by);
    }
    return text;
}

}  // namespace

// The whole name must match and "+" refuses an empty one, so dots and path separators cannot get
// into a file name.
bool IsSafeName(const std::string& name) {
    static const std::regex safe("^[A-Za-z0-9_]+$");
    return std::regex_match(name, safe);
}

ModelSheet ReadModelSheet(const std::string& title, const SheetRows& rows) { return SheetReader(title).Read(rows); }

// Gathers the code in column order; the id column adds neither a property nor a field.
std::string RecordSource(const std::string& classTemplate, const std::string& title, const ModelSheet& sheet) {
    std::string properties;
    std::string fields;
    for (const auto& [c, column] : sheet.columns) {
        if (column.Id() == "id") continue;
        properties += column.GetPropertyCode();
        fields += column.GetFieldCode();
    }
    std::string source = ReplaceAll(classTemplate, "{className}", title);
    // Later passes also scan text inserted by earlier ones, so "{fields}" inside the property code
    // would be filled too.
    source = ReplaceAll(std::move(source), "{properties}", properties);
    return ReplaceAll(std::move(source), "{fields}", fields);
}

}  // namespace Pelmak::Config::Google
