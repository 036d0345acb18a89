/*
 * Assembles the racers' floating labels and the start board from text and simple meshes, then
 * gives the parts to the controllers that use them. AddPlaceLabel groups place, name, shadow and
 * flag under one raised container and links the controller to the racer both ways.
 * BuildNicknameBoard puts a text just in front of a panel. No text is set here, so the labels stay
 * blank until something fills them.
 */
#include "content/racer_labels.h"

#include <memory>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_mesh.h"
#include "engine/ui/text_mesh.h"
#include "race/char_controller.h"
#include "race/char_position_indicator_controller.h"
#include "race/player_nickname_board.h"

namespace content {

namespace {

using engine::Vector3;

constexpr Vector3 kLabelAbove{0.0f, 2.6f, 0.0f};  // the label's middle above the racer's body
constexpr float kLabelCharacterSize = 0.012f;
constexpr int kPlaceFontSize = 48;
constexpr int kNameFontSize = 32;
constexpr engine::Color kPlaceColor{1.0f, 0.85f, 0.2f, 1.0f};
constexpr Vector3 kNamePosition{0.3f, 0.0f, 0.0f};
// Positive z is away from the viewer, so the shadow lies behind the name instead of covering it.
constexpr Vector3 kNameShadowOffset{0.03f, -0.03f, 0.02f};
constexpr engine::Color kNameShadowColor{0.0f, 0.0f, 0.0f, 0.6f};
// Scales a 1 by 1 quad, so these are the flag's width and height; the quad is flat, and z has no
// visible effect.
constexpr Vector3 kFlagSize{0.45f, 0.3f, 1.0f};

constexpr Vector3 kBoardPosition{-9.0f, 2.0f, 14.0f};  // from the start root: beside the slide, ahead
constexpr Vector3 kBoardSize{7.0f, 2.2f, 0.3f};
constexpr engine::Color kBoardColor{0.98f, 0.95f, 0.85f, 1.0f};
constexpr engine::Color kBoardTextColor{0.15f, 0.15f, 0.25f, 1.0f};
constexpr float kBoardCharacterSize = 0.03f;
constexpr int kBoardFontSize = 48;

// Creates the label without any text; the returned component belongs to the new child object, and
// callers store its address.
engine::TextMesh& Label(const char* name, engine::Object& parent, Vector3 position, int fontSize,
                        float characterSize, engine::Color color) {
    engine::Object* object = engine::Object::Create(name, &parent);
    object->transform().SetLocalPosition(position);
    auto* text = object->AddComponent<engine::TextMesh>();
    text->fontSize = fontSize;
    text->characterSize = characterSize;
    text->color = color;
    text->richText = false;
    return *text;
}

}  // namespace

void AddPlaceLabel(engine::Object& racerRoot, CharController& racer) {
    engine::Object* indicator = engine::Object::Create("PositionIndicator", &racerRoot);
    auto* controller = indicator->AddComponent<CharPositionIndicatorController>();
    controller->charController = &racer;
    // The controller sits on the parent, so switching the container off can hide labels and flag
    // together without deactivating the controller's own object.
    engine::Object* container = engine::Object::Create("Container", indicator);
    container->transform().SetLocalPosition(kLabelAbove);
    controller->Container = container;
    controller->placeLabel =
        &Label("Place", *container, {0.0f, 0.45f, 0.0f}, kPlaceFontSize, kLabelCharacterSize, kPlaceColor);
    controller->nickname =
        &Label("Nickname", *container, kNamePosition, kNameFontSize, kLabelCharacterSize, engine::Color::white);
    // The second name label is the first's drop shadow, a little down, right and behind it.
    controller->nickname2 = &Label("Nickname2", *container, kNamePosition + kNameShadowOffset, kNameFontSize,
                                   kLabelCharacterSize, kNameShadowColor);
    engine::Object* flag = engine::Object::Create("Flag", container);
    flag->transform().SetLocalPosition({-0.9f, 0.0f, 0.0f});
    flag->transform().SetLocalScale(kFlagSize);
    flag->AddComponent<engine::MeshFilter>(engine::ProceduralMesh::Quad(1.0f, 1.0f));
    auto* flagRenderer = flag->AddComponent<engine::MeshRenderer>();
    // Each label gets its own material, so a picture set on one racer's flag does not appear on
    // the others. Unlit keeps the flag's colours independent of the scene's lighting.
    flagRenderer->SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find(engine::Shader::kUnlit)));
    controller->flag = flagRenderer;
    racer.charPositionIndicatorController = controller;
}

void BuildNicknameBoard(engine::Object& parent) {
    // The panel's size is built into the mesh, which all boards share, and the board itself keeps
    // a scale of 1. Scaling the board instead would stretch the text parented to it.
    static const engine::MeshPtr panel = engine::ProceduralMesh::Box(kBoardSize);
    engine::Object* board = engine::Object::Create("PlayerNicknameBoard", &parent);
    board->transform().SetLocalPosition(kBoardPosition);
    board->AddComponent<engine::MeshFilter>(panel);
    auto material = std::make_shared<engine::Material>();
    material->SetColor(kBoardColor);
    board->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    // The panel's near face is at z -0.15 and the text at -0.17. The gap of 0.02 keeps the two
    // from flickering through each other.
    engine::TextMesh& text = Label("Nickname", *board, {0.0f, 0.0f, -kBoardSize.z / 2.0f - 0.02f}, kBoardFontSize,
                                   kBoardCharacterSize, kBoardTextColor);
    board->AddComponent<PlayerNicknameBoard>()->text = &text;
}

}  // namespace content
