/*
 * Runs each deadline as a coroutine on one shared host object, which Host finds or creates on
 * demand. Watch hands back the handle that Cancel needs to stop the wait before the callback runs.
 */
#include "edition/video_answer_timeout.h"

#include "engine/core/find.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

engine::RoutineHandle VideoAnswerTimeout::Watch(double realSeconds, std::function<void()> onTimeout) {
    VideoAnswerTimeout* host = Host();
    return host ? host->StartCoroutine(host->TimeoutRoutine(realSeconds, std::move(onTimeout))) : engine::RoutineHandle{};
}

void VideoAnswerTimeout::Cancel(engine::RoutineHandle& deadline) {
    // Returning here also avoids creating a host merely to stop nothing.
    if (!deadline.IsRunning()) return;
    if (VideoAnswerTimeout* host = Host()) host->StopCoroutine(deadline);
}

VideoAnswerTimeout* VideoAnswerTimeout::Host() {
    if (!engine::World::TryCurrent()) return nullptr;
    if (auto* existing = engine::FindObjectOfExactType<VideoAnswerTimeout>()) return existing;
    engine::Object* host = engine::Object::Create("[VideoAnswerTimeout]");
    // Without this a scene load would destroy the host and its pending deadlines with it.
    engine::DontDestroyOnLoad(host);
    return host->AddComponent<VideoAnswerTimeout>();
}

engine::Routine VideoAnswerTimeout::TimeoutRoutine(double realSeconds, std::function<void()> onTimeout) {
    co_await engine::WaitRealSeconds(realSeconds);
    onTimeout();
}
