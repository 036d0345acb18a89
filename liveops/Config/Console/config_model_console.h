#pragma once
// The model administration console: an operator picks a table, a row and a field of the loaded configuration
// model, edits the value (or an array's elements) in place, publishes the whole model as a named variant on the
// object store, and loads a listed variant into the running game. It fills itself at every model load and keeps
// filling while closed; nothing in the game opens it.
//
// The object-store keys come from the user's configuration folder, never from the packaged data, so no build
// carries them.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "liveops/Config/AWS/s3_manager.h"
#include "liveops/Config/Console/config_model_console_field.h"
#include "liveops/Config/config_admin_model.h"
#include "liveops/support/record_type.h"

namespace Pelmak::Config {

class ConfigModelConsole final : public engine::Component {
public:
    static constexpr const char* kStagingFileName = "temp_config_model.dat";

    // Designer-set.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Object> importGroup;
    engine::Ref<engine::Dropdown> variantDropdown;
    engine::Ref<engine::Button> refreshButton;
    engine::Ref<engine::Button> importButton;
    engine::Ref<engine::Object> uploadGroup;
    engine::Ref<engine::InputField> variantInputField;
    engine::Ref<engine::Button> uploadButton;
    engine::Ref<engine::Dropdown> modelDropdown;
    engine::Ref<engine::Dropdown> itemDropdown;
    engine::Ref<engine::Dropdown> propertyDropdown;
    engine::Ref<engine::RectTransform> fieldContainerTransform;
    engine::Prefab fieldTemplate;
    engine::Ref<engine::Object> addElementHolder;
    engine::Ref<engine::Button> addElementButton;

    void Open();
    void Close();
    bool isOpen() const { return m_Open; }

    void OnConfigModelManagerInit() { Init(); }
    void OnModelDropdownValueChanged();
    void OnItemDropdownValueChanged();
    void OnPropertyDropdownValueChanged();
    void OnAddFieldButtonClick();
    void OnRefreshButtonClick() { UpdateVariants(); }
    void OnImportButtonClick();
    void OnUploadButtonClick();
    void OnListVariantFiles(const std::string& error, const std::vector<std::string>& files);
    void OnVariantUpload(const std::string& error);
    void OnFieldRemoveRequest(ConfigModelConsoleField& field);

    // What the operator sees, for the tests and the screens that show it.
    const std::vector<const Records::RecordType*>& modelTypes() const { return m_ModelTypes; }
    const std::vector<std::string>& itemIds() const { return m_ItemIds; }
    const std::vector<std::string>& propertyIds() const { return m_PropertyIds; }
    const std::vector<std::string>& variantFiles() const { return m_VariantFiles; }
    // The live editor rows, in creation order.
    std::vector<ConfigModelConsoleField*> fields() const;
    const Records::RecordPtr& modelItem() const { return m_ModelItem; }
    const Records::FieldInfo* modelTypeFieldInfo() const { return m_ModelTypeFieldInfo; }
    bool objectStoreReady() const { return m_S3Manager != nullptr; }

    // "variant_N_config_model" with N a whole number from 0 to 999999.
    static std::string DefaultVariantName();
    // A name that can become an object key: letters, digits, "_" and "-" only, so no path can climb out of the
    // variants folder.
    static bool IsValidVariantName(std::string_view name);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void WireControls();
    void Init();
    engine::Routine InitImportAndUpload();
    // The client from the profile's runtime key file in the user's folder; none, logged, when it cannot be made.
    std::unique_ptr<AWS::S3Manager> MakeObjectStoreClient(const ConfigProfile& profile) const;
    void SelectTable(int selected);
    void UpdatePropertyEditor();
    void ClearFields();
    ConfigModelConsoleField* CreateField(int index);
    void UpdateVariants();
    void SetVariantChoiceEnabled(bool enabled);
    // The first failure of writing the staging file; empty when it was written.
    std::string WriteStagingFile(const std::filesystem::path& path) const;

    bool m_FirstInit = true;
    bool m_Open = false;
    std::optional<ConfigAdminModel> m_AdminModel;
    std::unique_ptr<AWS::S3Manager> m_S3Manager;
    std::vector<std::string> m_VariantFiles;
    std::vector<const Records::RecordType*> m_ModelTypes;
    std::vector<Records::RecordPtr> m_ModelItems;
    std::vector<std::string> m_ItemIds;
    std::vector<const Records::FieldInfo*> m_ModelTypeFieldInfos;
    std::vector<std::string> m_PropertyIds;
    const Records::RecordType* m_ModelType = nullptr;
    Records::RecordPtr m_ModelItem;
    const Records::FieldInfo* m_ModelTypeFieldInfo = nullptr;
    struct FieldRow {
        engine::Ref<ConfigModelConsoleField> field;
        engine::EventHandlerId removeRequest = 0;
    };
    std::vector<FieldRow> m_Fields;
    engine::EventHandlerId m_ModelInitSubscription = 0;
};

}  // namespace Pelmak::Config
