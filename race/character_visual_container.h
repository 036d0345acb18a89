#pragma once
// The racer's visual root: its children are the current skin model and, on racers that have one, the shark
// model. It builds the skin the racer wears and swaps the humanoid for the shark.

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

class CharVisualController;
class HumanoidController;

// What the shop's item of that index dresses a racer in.
struct SkinTemplate {
    engine::Prefab SkinPrefab;
    int ItemIndex = 0;  // the default skins 0 and 1 are coloured from the racer's material sets
};
using SkinTemplates = std::vector<SkinTemplate>;

class CharacterVisualContainer : public engine::Component {
public:
    engine::Ref<HumanoidController> humanoidController;
    engine::Ref<CharVisualController> charVisualController;
    engine::Ref<engine::Animator> shark;  // may be empty
    engine::Ref<engine::ParticleSystem> biteEffect;
    std::shared_ptr<const SkinTemplates> skins;  // designer-set, one per shop item in shop order

    // Replaces the skin model by the one of shop item `skinIndex` (item 0 when there is no such item).
    void SetSkin(int skinIndex);
    void ShowShark();
    void HideShark();
    void SharkKill();

private:
    void DestroyOldSkin();
    void ShowHumanoid(bool visible);
};
