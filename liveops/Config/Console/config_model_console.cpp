/*
 * Fills three linked lists (table, row, field) from the loaded configuration model and builds one
 * editor row per value or array element of the current choice. Each model load runs Init, which
 * rebuilds the lists from the table down, while a change in one list redoes only what hangs below
 * it. The vectors behind the dropdowns turn a selected position back into a type, record or field,
 * so they have to be refilled together with the options. The first load also starts a coroutine
 * that makes the object-store client, which listing and upload need; their callbacks hold a Ref,
 * so a destroyed console is skipped.
 */
#include "liveops/Config/Console/config_model_console.h"

#include <cmath>
#include <regex>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"
#include "liveops/Config/Console/array_values.h"
#include "liveops/Config/config_model_manager.h"
#include "liveops/Config/config_utils.h"
#include "liveops/support/compression_utils.h"
#include "liveops/support/coroutine_manager.h"
#include "liveops/support/value_conversion.h"

namespace Pelmak::Config {

namespace {

constexpr const char* kInitLog = "[ConfigModelConsole.InitImportAndUpload] ";
constexpr const char* kUploadLog = "[ConfigModelConsole.OnUploadButtonClick] ";
// The record class names carry this prefix; the table list shows them without it.
constexpr std::size_t kRecordPrefixLength = 2;

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ReplaceOptions(const engine::Ref<engine::Dropdown>& dropdown, const std::vector<std::string>& options) {
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
}

int Selected(const engine::Ref<engine::Dropdown>& dropdown) { return dropdown ? dropdown->value() : 0; }

bool IsABTType(const Records::RecordType* type) {
    for (const Records::RecordType* abt : ConfigUtils::ABTTypes()) {
        if (abt == type) return true;
    }
    return false;
}

// The part after the last dot, less its first two characters: "Data.XxHero" gives "Hero". Without
// a dot, rfind returns npos and npos + 1 wraps to 0, so the whole name is taken.
std::string ShortName(const Records::RecordType& type) {
    const std::string& full = type.fullName();
    const std::string name = full.substr(full.rfind('.') + 1);
    return name.size() > kRecordPrefixLength ? name.substr(kRecordPrefixLength) : name;
}

}  // namespace

std::string ConfigModelConsole::DefaultVariantName() {
    constexpr double kLargest = 999999.0;
    // A random value of 0.5 gives 499999.5, which floor cuts to 499999, so the name is
    // "variant_499999_config_model".
    const auto number = static_cast<long>(std::floor(engine::Random::Value() * kLargest));
    return "variant_" + std::to_string(number) + "_config_model";
}

bool ConfigModelConsole::IsValidVariantName(std::string_view name) {
    // Static, so the pattern is compiled once. The + refuses an empty name, and "../x" fails on
    // its dots and slash.
    static const std::regex pattern("^[A-Za-z0-9_-]+$");
    return std::regex_match(name.begin(), name.end(), pattern);
}

std::vector<ConfigModelConsoleField*> ConfigModelConsole::fields() const {
    std::vector<ConfigModelConsoleField*> live;
    for (const FieldRow& row : m_Fields) {
        if (row.field) live.push_back(row.field.get());
    }
    return live;
}

// Only the canvas is switched off, not the object, so model loads still fill the console while it
// is closed. The import and upload groups stay hidden until InitImportAndUpload has a client.
void ConfigModelConsole::Awake() {
    engine::DontDestroyOnLoad(&object());
    if (canvas) canvas->SetEnabled(false);
    m_ModelInitSubscription = ConfigModelManager::OnInit.Add([this] { OnConfigModelManagerInit(); });
    SetShown(importGroup, false);
    SetShown(uploadGroup, false);
    SetShown(addElementHolder, false);
    if (variantDropdown) variantDropdown->ClearOptions();
    SetVariantChoiceEnabled(false);
    WireControls();
}

void ConfigModelConsole::WireControls() {
    if (modelDropdown) modelDropdown->onValueChanged.Add([this](int) { OnModelDropdownValueChanged(); });
    if (itemDropdown) itemDropdown->onValueChanged.Add([this](int) { OnItemDropdownValueChanged(); });
    if (propertyDropdown) propertyDropdown->onValueChanged.Add([this](int) { OnPropertyDropdownValueChanged(); });
    if (addElementButton) addElementButton->onClick.Add([this] { OnAddFieldButtonClick(); });
    if (refreshButton) refreshButton->onClick.Add([this] { OnRefreshButtonClick(); });
    if (importButton) importButton->onClick.Add([this] { OnImportButtonClick(); });
    if (uploadButton) uploadButton->onClick.Add([this] { OnUploadButtonClick(); });
}

void ConfigModelConsole::OnDestroy() {
    ClearFields();
    // The event does not belong to this component and can fire after it is gone, so the handler
    // that captured `this` has to be removed here.
    ConfigModelManager::OnInit.Remove(std::exchange(m_ModelInitSubscription, 0));
}

void ConfigModelConsole::Open() {
    m_Open = true;
    if (canvas) canvas->SetEnabled(true);
}

void ConfigModelConsole::Close() {
    m_Open = false;
    if (canvas) canvas->SetEnabled(false);
}

// Runs at every model load and replaces what came from the previous model: the admin model, the
// type list and, through SelectTable, the rows and fields. The object-store client is set up only
// from the first run.
void ConfigModelConsole::Init() {
    m_AdminModel = ConfigUtils::LoadRuntimeConfigModel();
    if (m_AdminModel && m_FirstInit) {
        Coroutines::CoroutineManager::Instance().StartExternalCoroutine(InitImportAndUpload());
    }
    m_ModelTypes.clear();
    std::vector<std::string> names;
    for (const Records::RecordType* type : ConfigModelManager::TypeFieldInfoMap()) {
        // Skipped types get neither an entry nor a name, so a dropdown position stays a valid
        // index into m_ModelTypes.
        if (IsABTType(type)) continue;
        m_ModelTypes.push_back(type);
        names.push_back(ShortName(*type));
    }
    ReplaceOptions(modelDropdown, names);
    // A refill can bring fewer tables than the selection points at: the first one stands in.
    const int selected = Selected(modelDropdown);
    SelectTable(selected < static_cast<int>(m_ModelTypes.size()) ? selected : 0);
    m_FirstInit = false;
}

std::unique_ptr<AWS::S3Manager> ConfigModelConsole::MakeObjectStoreClient(const ConfigProfile& profile) const {
    const auto keyFile = engine::Files::ConfineTo(engine::AppFolders::UserConfigPath(), profile.S3RuntimeCredentialFileUri);
    if (!keyFile) {
        engine::Log::Error(std::string(kInitLog) + "the runtime credential file name leaves the user's folder");
        return nullptr;
    }
    // The constructor throws when the client cannot be made; turning that into null keeps the
    // exception out of the coroutine.
    try {
        return std::make_unique<AWS::S3Manager>(*keyFile, profile.S3BucketRegionEndPoint, profile.S3Endpoint);
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string(kInitLog) + failure.what());
        return nullptr;
    }
}

// Each early exit leaves the import and upload groups hidden, and the table editor works without
// them. UpdateVariants has to come after the client is stored, since it returns without listing
// when there is none.
engine::Routine ConfigModelConsole::InitImportAndUpload() {
    co_await engine::NextFrame();
    const ConfigProfile* profile = m_AdminModel ? m_AdminModel->Profile() : nullptr;
    if (!profile) co_return;
    m_S3Manager = MakeObjectStoreClient(*profile);
    if (!m_S3Manager) co_return;
    UpdateVariants();
    if (variantInputField) variantInputField->SetText(DefaultVariantName());
    SetShown(importGroup, true);
    SetShown(uploadGroup, true);
}

// Clears all four lists first, so an out-of-range position leaves nothing of the previous table
// behind. A type without a loaded table still lists its fields but has no rows.
void ConfigModelConsole::SelectTable(int selected) {
    m_ModelItems.clear();
    m_ItemIds.clear();
    m_ModelTypeFieldInfos.clear();
    m_PropertyIds.clear();
    m_ModelType = selected >= 0 && selected < static_cast<int>(m_ModelTypes.size()) ? m_ModelTypes[selected] : nullptr;
    const auto table = m_ModelType ? ConfigModelManager::GetConfigModel(*m_ModelType) : nullptr;
    if (table) {
        for (const auto& row : table->rows()) {
            m_ModelItems.push_back(row);
            m_ItemIds.push_back(Records::ToText(Records::Value(row)));
        }
    }
    if (m_ModelType) {
        for (const Records::FieldInfo& field : m_ModelType->fields()) {
            m_ModelTypeFieldInfos.push_back(&field);
            // The property list leaves out the id while m_ModelTypeFieldInfos keeps it, so
            // property position 0 is field 1 and position 2 is field 3. That offset holds only
            // while "id" is the type's first field; anywhere else, the two lists would no longer
            // line up.
            if (field.name != "id") m_PropertyIds.push_back(field.name);
        }
    }
    ReplaceOptions(itemDropdown, m_ItemIds);
    ReplaceOptions(propertyDropdown, m_PropertyIds);
    // A table without rows, or a type with nothing after its id, leaves the editor empty.
    m_ModelItem = m_ModelItems.empty() ? nullptr : m_ModelItems.front();
    m_ModelTypeFieldInfo = m_ModelTypeFieldInfos.size() > 1 ? m_ModelTypeFieldInfos[1] : nullptr;
    UpdatePropertyEditor();
}

void ConfigModelConsole::OnModelDropdownValueChanged() { SelectTable(Selected(modelDropdown)); }

void ConfigModelConsole::OnItemDropdownValueChanged() {
    const int selected = Selected(itemDropdown);
    if (selected < 0 || selected >= static_cast<int>(m_ModelItems.size())) return;
    m_ModelItem = m_ModelItems[static_cast<std::size_t>(selected)];
    UpdatePropertyEditor();
}

void ConfigModelConsole::OnPropertyDropdownValueChanged() {
    // The list shown skips the id, the type's first field.
    const std::size_t field = static_cast<std::size_t>(Selected(propertyDropdown)) + 1;
    if (field >= m_ModelTypeFieldInfos.size()) return;
    m_ModelTypeFieldInfo = m_ModelTypeFieldInfos[field];
    UpdatePropertyEditor();
}

void ConfigModelConsole::ClearFields() {
    for (FieldRow& row : m_Fields) {
        if (!row.field) continue;
        // The subscription goes before the object, so a row on its way out cannot call back into
        // the console.
        row.field->OnRemoveRequest.Remove(row.removeRequest);
        engine::Destroy(&row.field->object());
    }
    m_Fields.clear();
}

// Old rows go first, even when nothing is chosen, so none keeps editing a record that is no longer
// selected. An empty array gets no rows, only the holder for adding an element.
void ConfigModelConsole::UpdatePropertyEditor() {
    ClearFields();
    const bool isArray = m_ModelTypeFieldInfo && Records::IsArray(m_ModelTypeFieldInfo->kind);
    SetShown(addElementHolder, isArray);
    if (!m_ModelItem || !m_ModelTypeFieldInfo) return;
    if (!isArray) {
        // -1 marks a field that is not an array; its row works on the whole value.
        CreateField(-1);
        return;
    }
    const std::size_t length = ArrayLength(m_ModelTypeFieldInfo->get(*m_ModelItem));
    for (std::size_t i = 0; i < length; ++i) CreateField(static_cast<int>(i));
}

// Callers have to make sure that a record and a field are chosen, as the row's Init takes both.
// Rows are appended to m_Fields in index order, so position and array index agree there although
// the screen shows them reversed.
ConfigModelConsoleField* ConfigModelConsole::CreateField(int index) {
    engine::Object* made = engine::Instantiate(fieldTemplate, fieldContainerTransform ? &fieldContainerTransform->object().transform() : nullptr);
    ConfigModelConsoleField* field = made ? made->GetComponent<ConfigModelConsoleField>() : nullptr;
    if (!field) return nullptr;
    // Newest first: an array's elements show last element on top.
    made->transform().SetAsFirstSibling();
    made->SetName("Field");
    made->SetActive(true);
    const auto subscription = field->OnRemoveRequest.Add([this](ConfigModelConsoleField& row) { OnFieldRemoveRequest(row); });
    field->Init(m_ModelItem, *m_ModelTypeFieldInfo, index);
    m_Fields.push_back({field, subscription});
    return field;
}

void ConfigModelConsole::OnAddFieldButtonClick() {
    if (!m_ModelItem || !m_ModelTypeFieldInfo || !Records::IsArray(m_ModelTypeFieldInfo->kind)) return;
    const Records::Value grown =
        ArrayWithEmptyElementAppended(m_ModelTypeFieldInfo->get(*m_ModelItem), m_ModelTypeFieldInfo->kind);
    // The record gets the longer array before the row is made, because the row's Init reads its
    // element back from the record. {5, 7} grows to {5, 7, 0} and the new row gets index 2. A
    // refused store adds no row.
    if (!m_ModelTypeFieldInfo->set(*m_ModelItem, grown)) return;
    CreateField(static_cast<int>(ArrayLength(grown)) - 1);
}

void ConfigModelConsole::OnFieldRemoveRequest(ConfigModelConsoleField& field) {
    // Copied before Destroy, because the index is still needed to cut the element out of the
    // record afterwards.
    const int index = field.Index();
    const auto row = std::find_if(m_Fields.begin(), m_Fields.end(),
                                  [&field](const FieldRow& candidate) { return candidate.field.get() == &field; });
    if (row != m_Fields.end()) {
        field.OnRemoveRequest.Remove(row->removeRequest);
        m_Fields.erase(row);
    }
    engine::Destroy(&field.object());
    if (!m_ModelItem || !m_ModelTypeFieldInfo) return;
    const Records::Value array = m_ModelTypeFieldInfo->get(*m_ModelItem);
    if (ArrayLength(array) < 2) {
        // The last element goes with the array itself.
        m_ModelTypeFieldInfo->set(*m_ModelItem, EmptyArray(m_ModelTypeFieldInfo->kind));
        return;
    }
    m_ModelTypeFieldInfo->set(*m_ModelItem, ArrayWithout(array, static_cast<std::size_t>(index)));
    // Of rows 0, 1 and 2, removing 1 leaves the row of element 2 at position 1, and it takes that
    // index. With its old index, its edits would point past the end of the shortened array.
    for (std::size_t i = 0; i < m_Fields.size(); ++i) {
        if (m_Fields[i].field) m_Fields[i].field->SetIndex(static_cast<int>(i));
    }
}

void ConfigModelConsole::SetVariantChoiceEnabled(bool enabled) {
    if (variantDropdown) variantDropdown->SetInteractable(enabled);
    if (importButton) importButton->SetInteractable(enabled);
}

// The choice is disabled before anything else and comes back only when a listing arrives with
// files in it, so nothing can be imported while the list is being refreshed.
void ConfigModelConsole::UpdateVariants() {
    SetVariantChoiceEnabled(false);
    const ConfigProfile* profile = m_AdminModel ? m_AdminModel->Profile() : nullptr;
    if (!m_S3Manager || !profile) return;
    m_S3Manager->ListFiles(profile->S3Bucket, std::string(ConfigUtils::S3ConfigModelVariantPath),
                           [self = engine::Ref<ConfigModelConsole>(this)](const std::string& error,
                                                                          const std::vector<std::string>& files) {
                               if (self) self->OnListVariantFiles(error, files);
                           });
}

void ConfigModelConsole::OnListVariantFiles(const std::string& error, const std::vector<std::string>& files) {
    if (!error.empty()) {
        engine::Log::Error("[ConfigModelConsole.OnListVariantObjects] " + error);
        return;
    }
    // As with an error, the old entries stay in the dropdown but cannot be chosen.
    if (files.empty()) return;
    m_VariantFiles = files;
    ReplaceOptions(variantDropdown, m_VariantFiles);
    SetVariantChoiceEnabled(true);
}

void ConfigModelConsole::OnImportButtonClick() {
    const int selected = Selected(variantDropdown);
    if (selected < 0 || selected >= static_cast<int>(m_VariantFiles.size())) return;
    // Listed names come with the prefix taken off, so the folder has to be put back to form the
    // address.
    ConfigModelManager::LoadRemoteConfigModel(ConfigModelManager::RemoteConfigModelUri() + "variants/" +
                                              m_VariantFiles[static_cast<std::size_t>(selected)]);
}

std::string ConfigModelConsole::WriteStagingFile(const std::filesystem::path& path) const {
    const auto bytes = Util::CompressionUtils::Compress(ConfigModelManager::Serialize());
    if (!engine::Files::CreateFolders(path.parent_path()) || !engine::Files::WriteAtomic(path, bytes)) {
        return "could not write " + path.string();
    }
    return {};
}

void ConfigModelConsole::OnUploadButtonClick() {
    const ConfigProfile* profile = m_AdminModel ? m_AdminModel->Profile() : nullptr;
    const std::string name = variantInputField ? variantInputField->text() : std::string();
    if (!m_S3Manager || !profile) {
        engine::Log::Error(std::string(kUploadLog) + "the object store is not ready");
        return;
    }
    // Checked before anything is written, because the name becomes part of the object key; a
    // refused one costs neither a staging file nor a transfer.
    if (!IsValidVariantName(name)) {
        engine::Log::Error(std::string(kUploadLog) + "a variant name takes only letters, digits, '_' and '-': " + name);
        return;
    }
    const std::filesystem::path path = engine::AppFolders::PersistentPath() / kStagingFileName;
    if (const std::string failure = WriteStagingFile(path); !failure.empty()) {
        engine::Log::Error(kUploadLog + failure);
        return;
    }
    // A second upload would rewrite the staging file under the running transfer.
    if (uploadButton) uploadButton->SetInteractable(false);
    m_S3Manager->UploadFileAsync(path, profile->S3Bucket,
                                 std::string(ConfigUtils::S3ConfigModelVariantPath) + name + ".dat",
                                 [self = engine::Ref<ConfigModelConsole>(this)](const std::string& error) {
                                     if (self) self->OnVariantUpload(error);
                                 });
}

// The button comes back on failure too, or one failed transfer would block further uploads. The
// variants are listed again so that a new name can appear.
void ConfigModelConsole::OnVariantUpload(const std::string& error) {
    if (uploadButton) uploadButton->SetInteractable(true);
    if (!error.empty()) engine::Log::Error("[ConfigModelConsole.OnVariantUpload] " + error);
    UpdateVariants();
}

}  // namespace Pelmak::Config
