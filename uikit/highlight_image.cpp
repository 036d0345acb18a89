/*
 * Creates a child image that copies its template's look, and fades it through a material that no
 * other image shares. The image and the struct both hold that material, so writing its alpha
 * changes what is drawn.
 */
#include "uikit/highlight_image.h"

#include <memory>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "uikit/shader_property_ids.h"

namespace Pelmak::UI {

using Rendering::ShaderPropertyIds;

HighlightImage HighlightImage::Build(engine::Image& templateImage, const engine::ShaderPtr& shader) {
    engine::RectTransform& parent = engine::RectTransform::On(templateImage.object());
    engine::Object* object = engine::Object::Create(templateImage.object().name() + " Highlight", &parent.object());
    engine::RectTransform& rect = engine::RectTransform::On(*object);
    rect.transform().SetLocalScale(parent.transform().localScale());
    rect.SetSizeDelta(parent.rect().size());
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(templateImage.sprite());
    image->SetType(templateImage.type());
    image->SetColor(templateImage.color());
    // A new material for each highlight keeps one fade from showing on other images that use the
    // same shader.
    auto material = std::make_shared<engine::Material>(shader);
    material->SetFloat(ShaderPropertyIds::Alpha, 0.0f);
    image->SetMaterial(material);
    return {engine::Ref<engine::Image>(image), std::move(material)};
}

void HighlightImage::Destroy() {
    // The image may already be gone, so a repeated call does nothing more.
    if (engine::Image* shown = image.get()) engine::Destroy(&shown->object());
    image = {};
    material.reset();
}

engine::Tween HighlightImage::AlphaTo(float end, float duration) const {
    // The lambdas hold this copy and not the struct, which may be destroyed while the tween runs.
    // They use it without a null test, so call this only on a built highlight.
    engine::MaterialPtr target = material;
    return engine::Tweens::To<float>([target] { return target->GetFloat(ShaderPropertyIds::Alpha); },
                                     [target](float a) { target->SetFloat(ShaderPropertyIds::Alpha, a); }, end,
                                     duration);
}

void HighlightImage::SetAlpha(float value) const {
    if (material) material->SetFloat(ShaderPropertyIds::Alpha, value);
}

float HighlightImage::alpha() const { return material ? material->GetFloat(ShaderPropertyIds::Alpha) : 0.0f; }

}  // namespace Pelmak::UI
