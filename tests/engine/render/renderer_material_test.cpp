/*
 * Checks when renderers share a material and when one has its own. Two renderers start from the
 * same material; asking one for material() gives it a private copy, after which edits to either
 * material no longer reach the other. The remaining tests cover returning to sharing, handing over
 * a material, having none at all, and finding shaders by name.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

class RendererMaterialTest : public ::testing::Test {
protected:
    testing::TestWorld world;
    MaterialPtr shared = std::make_shared<Material>();
    // Members are built in declaration order, so the world already exists when these objects are
    // created.
    MeshRenderer* first = Object::Create("a")->AddComponent<MeshRenderer>();
    MeshRenderer* second = Object::Create("b")->AddComponent<MeshRenderer>();
};

TEST_F(RendererMaterialTest, OwnMaterialIsACopyMadeOnceAndSharedEditsReachOnlySharers) {
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);
    shared->SetColor(Color::red);

    const MaterialPtr own = first->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->color(), Color::red) << "the copy starts from the shared material";
    EXPECT_EQ(first->material(), own) << "later calls keep the same copy";
    // Once the copy is made it takes the shared one's place, so both getters return it.
    EXPECT_EQ(first->sharedMaterial(), own);

    own->SetMainTextureOffset({0.25f, 0.5f});
    shared->SetColor(Color::blue);
    EXPECT_EQ(shared->mainTextureOffset(), Vector2(0.0f));
    EXPECT_EQ(own->color(), Color::red);
    EXPECT_EQ(second->sharedMaterial()->color(), Color::blue);
}

TEST_F(RendererMaterialTest, SettingSharedAgainStartsSharingAndSetMaterialIsOwned) {
    first->SetSharedMaterial(shared);
    (void)first->material();
    first->SetSharedMaterial(shared);
    // This has to be asked before the next material() call, which would make a new copy.
    EXPECT_FALSE(first->hasOwnMaterial());
    EXPECT_NE(first->material(), shared) << "sharing again means copying again on the next material()";

    auto given = std::make_shared<Material>();
    second->SetMaterial(given);
    // A material given through SetMaterial already counts as the renderer's own, so material()
    // returns it uncopied.
    EXPECT_EQ(second->material(), given);
}

TEST_F(RendererMaterialTest, MaterialWithoutASharedOneIsADefaultStandardMaterial) {
    ASSERT_NE(first->material(), nullptr);
    EXPECT_EQ(first->material()->shader()->name(), Shader::kStandard);
}

TEST(ShaderRegistryTest, UiAdditiveShadersAreKnown) {
    for (std::string_view name : {"Pelmak/UI/Additive", "Pondel/UI/Additive"}) {
        ASSERT_NE(Shader::Find(name), nullptr) << name;
        EXPECT_EQ(Shader::Find(name)->name(), name);
    }
}

}  // namespace
}  // namespace engine
