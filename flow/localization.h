#pragma once
// Texts by key in the player's language. Release builds follow the device's system language; development
// builds always show the forced language.

#include <memory>
#include <string>
#include <vector>

#include "flow/base/singleton_mb.h"
#include "flow/localization_pool.h"

namespace PelmakPackages::Tool {

class Localization : public SingletonMB<Localization> {
public:
    static inline engine::Ref<Localization> instance;

    std::shared_ptr<LocalizationPool> actualPool;  // designer-set
    std::string forcedLanguage;
    std::string deviceLanguage = "EN";
    int languageIndex = -1;
    std::vector<std::string> dictionnaryKeys;

    // "" when the key is missing.
    std::string GetTranslation(const std::string& key);
    // In a named language, falling back to English when the pool has no such language.
    std::string GetTranslation(const std::string& key, const std::string& language);

    void SetDeviceLanguage(const std::string& code);
    std::string InitializeSystemLanguage();
    void GenerateKeyArray();
    static void FindInstance();

    // The code the game uses for a system language tag such as "zh-CN", "th" or "pt-BR".
    static std::string CodeForSystemLanguage(const std::string& languageTag);

protected:
    void Awake() override;

private:
    void Init();
    void SearchLanguage();
};

}  // namespace PelmakPackages::Tool
