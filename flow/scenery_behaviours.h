#pragma once
// The small behaviours that keep the scenery moving: rotators, carousels and the capsules hung on them, the
// turning sun and crown, scrolling water, a projector that keeps its angle and the ocean switch; and the few
// that only mark objects for other code.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/render/renderer.h"
#include "engine/time/routine.h"

// Turns about the world's vertical axis, `speed` degrees a second.
class SimpleRotator : public engine::Component {
public:
    float speed = 10.0f;

protected:
    void Update() override;
};

// Turns about its own up axis after every frame, `Speed` degrees a second.
class karusselController : public engine::Component {
public:
    float Speed = 0.0f;

protected:
    void Start() override;

private:
    engine::Routine Turn();
    engine::RoutineHandle m_Routine;
};

// Hung on a carousel: keeps the world orientation it had at its first frame.
class karuselCapsule : public engine::Component {
protected:
    void Start() override;

private:
    engine::Routine Hold(engine::Quaternion rotation);
};

// Spins about its local Z with game time, keeping its local pitch and yaw.
class crownScript : public engine::Component {
public:
    float RotSpeed = 0.0f;

protected:
    void LateUpdate() override;
};

class sunrotating : public engine::Component {
public:
    float rotSpeed = 0.0f;

protected:
    void LateUpdate() override;
};

// Scrolls its renderer's own material along v, wrapped into [0, 1) whatever the sign of the speed.
class ScrollingTexture : public engine::Component {
public:
    float scrollSpeed = 0.5f;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Renderer> m_Renderer;
};

// Scrolls a renderer's own material along v without wrapping.
class waterAnimation : public engine::Component {
public:
    engine::Ref<engine::Renderer> meshRenderer;
    float speed = 0.0f;

protected:
    void LateUpdate() override;
};

// Keeps its world angles whatever its parent does.
class ProjectorController : public engine::Component {
public:
    engine::Vector3 angle{0.0f};  // degrees

protected:
    void LateUpdate() override;
};

// Shows the old oceans and hides the new ones, once.
class OceanSwapper : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> OldOceansItems;
    std::vector<engine::Ref<engine::Object>> NewOceansItems;

protected:
    void Start() override;
};

// Hides its own object when its control is used.
class RestartButton : public engine::Component {
public:
    void OnButtonClicked();
};

// Markers without work of their own: a screen reads RectToScale's object, the others are placed by designers.
class RectToScale : public engine::Component {};
class SmokeEmbersSceneSelect : public engine::Component {};
class ResizeObjectForABTest : public engine::Component {
public:
    engine::Vector3 m_ObjectScale{1.0f};
    std::string m_TargetABTest;
};
