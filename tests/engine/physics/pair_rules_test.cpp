#include <string>
#include <vector>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

// Every sort of collider there is to the contact rules, as a box of its own.
enum class Sort { StillSolid, StillTrigger, KinematicSolid, KinematicTrigger, DynamicSolid, SensingBody };

struct Participant {
    Sort sort;
    const char* name;
    bool trigger;
    bool body;
    bool dynamic;
};

constexpr Participant kSorts[] = {
    {Sort::StillSolid, "StillSolid", false, false, false},
    {Sort::StillTrigger, "StillTrigger", true, false, false},
    {Sort::KinematicSolid, "KinematicSolid", false, true, false},
    {Sort::KinematicTrigger, "KinematicTrigger", true, true, false},
    {Sort::DynamicSolid, "DynamicSolid", false, true, true},
    {Sort::SensingBody, "SensingBody", true, true, false},
};

class PairRulesTest : public PhysicsTest {
protected:
    static ContactLog* Build(const Participant& sort, const std::string& name, Vector3 position) {
        Object* object = Make(name, position);
        Rigidbody* body = sort.body ? AddBody(object, !sort.dynamic) : nullptr;
        if (body) body->SetUseGravity(false);
        if (sort.sort == Sort::SensingBody) body->SetSensesOnly(true);
        AddBox(object, Vectors::one, sort.trigger);
        return object->AddComponent<ContactLog>();
    }
};

// A trigger pair reports where either side has a body, a solid pair where either side is dynamic. Each sort
// stands still long enough to settle while another sort slides into it; all the pairs ride at once, apart.
TEST_F(PairRulesTest, EverySortMeetsExactlyWhatTheRulesLetItMeet) {
    struct Case {
        std::string name;
        bool reports;
        ContactLog* still;
        ContactLog* mover;
        Object* moverObject;
        float z;
    };
    std::vector<Case> cases;
    for (const Participant& a : kSorts) {
        for (const Participant& b : kSorts) {
            const float z = 10.0f * static_cast<float>(cases.size());
            const bool reports = (a.trigger || b.trigger) ? (a.body || b.body) : (a.dynamic || b.dynamic);
            ContactLog* still = Build(a, a.name, Vector3(0.0f, 0.0f, z));
            ContactLog* mover = Build(b, b.name, Vector3(-5.0f, 0.0f, z));
            cases.push_back({std::string(b.name) + " into " + a.name, reports, still, mover, &mover->object(), z});
        }
    }
    world().Step(5);
    for (int step = 1; step <= 10; ++step) {
        for (const Case& pair : cases) {
            pair.moverObject->transform().SetPosition(Vector3(-5.0f + 0.5f * static_cast<float>(step), 0.0f, pair.z));
        }
        world().Step();
    }
    for (const Case& pair : cases) {
        SCOPED_TRACE(pair.name);
        EXPECT_EQ(!pair.still->events.empty(), pair.reports);
        EXPECT_EQ(!pair.mover->events.empty(), pair.reports);
    }
}

}  // namespace
}  // namespace engine::testing
