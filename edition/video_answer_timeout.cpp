#include "edition/video_answer_timeout.h"

#include "engine/core/find.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

void VideoAnswerTimeout::Watch(double realSeconds, std::function<void()> onTimeout) {
    if (VideoAnswerTimeout* host = Host()) host->StartCoroutine(host->TimeoutRoutine(realSeconds, std::move(onTimeout)));
}

VideoAnswerTimeout* VideoAnswerTimeout::Host() {
    if (!engine::World::TryCurrent()) return nullptr;
    if (auto* existing = engine::FindObjectOfExactType<VideoAnswerTimeout>()) return existing;
    engine::Object* host = engine::Object::Create("[VideoAnswerTimeout]");
    engine::DontDestroyOnLoad(host);
    return host->AddComponent<VideoAnswerTimeout>();
}

engine::Routine VideoAnswerTimeout::TimeoutRoutine(double realSeconds, std::function<void()> onTimeout) {
    co_await engine::WaitRealSeconds(realSeconds);
    onTimeout();
}
