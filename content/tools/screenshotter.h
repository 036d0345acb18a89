#pragma once
// The developer's icon camera: on S it shows every racer model of the scene alone, one a frame, on a transparent
// background and writes the centre of each picture as <data folder>/Img/CharacterIcons/<name>_icon.png. The
// frame guides show the capture area while editing; the game always plays here, so they stay hidden.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace content::tools {

class Screenshotter final : public engine::Component {
public:
    static constexpr int kAntiAliasingSamples = 8;

    // Designer-set.
    int width = 256;
    int height = 256;
    engine::Ref<engine::RectTransform> left;
    engine::Ref<engine::RectTransform> right;
    engine::Ref<engine::RectTransform> up;
    engine::Ref<engine::RectTransform> down;
    engine::Ref<engine::Canvas> canvas;

    bool grab2 = false;
    std::string nameOfTarget;

    bool capturing() const { return m_Capture.IsRunning(); }
    // Icons that could not be written (logged with their path).
    int failedWrites() const { return m_FailedWrites; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine Capture();
    void PlaceGuides();
    void WriteIcon();
    static void ShowAll(const std::vector<engine::Ref<engine::Object>>& objects, bool shown);

    engine::Ref<engine::Camera> m_Camera;
    std::vector<engine::Ref<engine::Object>> targets;
    engine::RoutineHandle m_Capture;
    int m_FailedWrites = 0;
};

}  // namespace content::tools
