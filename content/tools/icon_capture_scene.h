#pragma once
// The scene "IconCapture": the icon camera over one racer model per shop item, all on one spot, each named after
// its item, and the frame guides; and the run that presses S in it and quits once every icon is written.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "content/tools/screenshotter.h"

namespace content::tools {

void RegisterIconCaptureScene();
void BuildIconCaptureScene();

// Presses S through the scripted input on its first frame and quits the app when the capture has ended.
class IconCaptureRun final : public engine::Component {
public:
    // Icons the last run could not write.
    static int failedWrites() { return s_FailedWrites; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<Screenshotter> m_Screenshotter;
    bool m_Started = false;
    static inline int s_FailedWrites = 0;
};

}  // namespace content::tools
