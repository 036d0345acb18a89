/*
 * Photographs each HumanoidController object in turn and saves the middle of the camera's texture
 * as a PNG. Awake collects the models, Start freezes their animation, and Update starts the
 * Capture coroutine when S goes down. Capture shows one model at a time, waits for it to be drawn
 * and passes its name to WriteIcon through nameOfTarget. A failed icon is logged and the loop goes
 * on with the next model.
 */
#include "content/tools/screenshotter.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"
#include "engine/render/quality_settings.h"
#include "engine/render/texture2d.h"
#include "race/humanoid_controller.h"

namespace content::tools {

namespace {

// A name that stays one file inside the icon folder.
bool IsPlainFileName(const std::string& name) {
    // A separator would lead into another folder, and a NUL could cut the path short once it
    // reaches the system. "Fox" passes; "a/b", ".." and the empty name do not.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

void Place(const engine::Ref<engine::RectTransform>& guide, engine::Vector2 position) {
    if (guide) guide->SetAnchoredPosition(position);
}

}  // namespace

void Screenshotter::Awake() {
    m_Camera = GetComponent<engine::Camera>();
    engine::QualitySettings::SetAntiAliasing(kAntiAliasingSamples);
    // The list is filled only here, so a model created after Awake is not captured.
    for (HumanoidController* model : engine::FindObjectsOfType<HumanoidController>()) targets.push_back(&model->object());
}

// Every model keeps the pose it has now.
void Screenshotter::Start() {
    for (engine::Animator* animator : engine::FindObjectsOfType<engine::Animator>()) animator->SetEnabled(false);
}

void Screenshotter::Update() {
    // The game always plays here: the guides are for a scene being edited.
    if (canvas) canvas->SetEnabled(false);
    if (engine::Input::GetKeyDown(engine::KeyCode::S)) {
        // capturing() reads this handle, which is how IconCaptureRun learns that the capture has
        // ended.
        m_Capture = StartCoroutine(Capture());
        engine::Log::Info("<color=cyan>[Screenshotter:Update]</color> GRAB INPUT");
    }
    PlaceGuides();
}

void Screenshotter::PlaceGuides() {
    // Each guide stands half the capture size from the centre: a width of 256 gives -128 and 128.
    // The halves are whole numbers, so 255 gives -127 and 127. Placing them every frame lets them
    // follow a change of width or height.
    Place(left, {static_cast<float>(-width / 2), 0.0f});
    Place(right, {static_cast<float>(width / 2), 0.0f});
    Place(up, {0.0f, static_cast<float>(height / 2)});
    Place(down, {0.0f, static_cast<float>(-height / 2)});
}

void Screenshotter::ShowAll(const std::vector<engine::Ref<engine::Object>>& objects, bool shown) {
    for (const auto& object : objects) {
        if (object) object->SetActive(shown);
    }
}

// Each wait resumes once the frame has been drawn; the camera clears to transparent black every frame.
engine::Routine Screenshotter::Capture() {
    ShowAll(targets, false);
    // Two drawn frames pass with the models hidden before the first one is shown.
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    for (const auto& target : targets) {
        if (!target) continue;
        target->SetActive(true);
        nameOfTarget = target->name();
        engine::Log::Info("<color=magenta>[Screenshotter:Grabbing] " + nameOfTarget + "</color>");
        // The model was switched on after the current frame had been drawn, so it first reaches
        // the texture in the frame this wait covers. The wait after it adds one more, so each
        // model stays up for two drawn frames before it is read.
        co_await engine::EndOfFrame();
        grab2 = true;
        co_await engine::EndOfFrame();
        if (grab2) WriteIcon();
        // Tested again because the model may have gone during the waits. It must be hidden before
        // the next one appears, as they all stand on one spot.
        if (target) target->SetActive(false);
    }
}

void Screenshotter::WriteIcon() {
    // Cleared first, so every early return below leaves the flag down as well.
    grab2 = false;
    engine::Log::Info("<color=cyan>[Screenshotter:OnPostRender]</color>");
    if (!IsPlainFileName(nameOfTarget)) {
        engine::Log::Error(fmt::format("[Screenshotter:OnPostRender] the model name \"{}\" is not a file name; skipped",
                                       nameOfTarget));
        // A rejected name does not add to m_FailedWrites; that count covers a missing texture and
        // a failed encode, folder or write.
        return;
    }
    const engine::RenderTexturePtr target = m_Camera ? m_Camera->targetTexture : nullptr;
    if (!target || !target->texture()) {
        engine::Log::Error("[Screenshotter:OnPostRender] the camera draws into no texture to read back");
        ++m_FailedWrites;
        return;
    }
    const engine::Texture2D& frame = *target->texture();
    engine::Texture2D icon(width, height);
    // Centres the icon in the frame: 1280 by 720 with a 256 square gives x0 = 512 and y0 = 232. A
    // frame smaller than the icon gives a negative offset, so a width of 200 gives -28, and the
    // inside test then leaves the 28 columns at each side transparent instead of reading out of
    // bounds.
    const int x0 = (frame.width() - width) / 2;
    const int y0 = (frame.height() - height) / 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int sx = x0 + x;
            const int sy = y0 + y;
            const bool inside = sx >= 0 && sy >= 0 && sx < frame.width() && sy < frame.height();
            icon.SetPixel(x, y, inside ? frame.GetPixel(sx, sy) : engine::Color32(0, 0, 0, 0));
        }
    }
    const std::filesystem::path folder = engine::AppFolders::PersistentPath() / "Img" / "CharacterIcons";
    const std::filesystem::path path = folder / (nameOfTarget + "_icon.png");
    engine::Log::Info("<color=red>[Screenshotter:OnPostRender]</color> " + path.string());
    const std::vector<std::uint8_t> png = icon.EncodeToPNG();
    // The tests run left to right and stop at the first failure: an empty encoding creates no
    // folder, and without the folder no write is tried. Whichever fails, the icon counts once.
    if (png.empty() || !engine::Files::CreateFolders(folder) ||
        !engine::Files::WriteAtomic(path, std::span<const std::uint8_t>(png))) {
        engine::Log::Error("[Screenshotter:OnPostRender] could not write " + path.string());
        ++m_FailedWrites;
    }
}

}  // namespace content::tools
