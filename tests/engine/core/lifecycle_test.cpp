/*
 * Checks the engine's object model through a test world: hook order, destruction, references,
 * searches, transforms, branch versions, scenes, world systems and events. The hook tests add
 * Recorder components, which append label and hook to the shared g_Calls, step the world and
 * compare the list. Destroy and scene loads take effect at the end of a frame, so tests look both
 * before and after a step. The search and transform tests read a value, change something it
 * depends on and read again, to catch an answer kept too long.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/core/prefab.h"
#include "engine/testing/test_world.h"
#include "tests/param_name.h"

namespace engine {
namespace {

// Global so that hooks can write to it without knowing the fixture. SetUp empties it; within a
// test, clear it before a step whose calls are compared in full.
std::vector<std::string> g_Calls;

// Logs its eight hooks as label.hook. The execution order is fixed at construction, so two
// recorders can differ both in name and in their place in a frame.
class Recorder : public Component {
public:
    explicit Recorder(std::string label = "r", int order = 0) : m_Label(std::move(label)), m_OrderValue(order) {}
    int ExecutionOrder() const override { return m_OrderValue; }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { g_Calls.push_back(m_Label + "." + hook); }
    std::string m_Label;
    int m_OrderValue;
};

// Adds nothing but a type of its own, which an exact search for Recorder must pass over and a base
// search must find.
class Derived : public Recorder {};

// An interface that is not a component, behind a component base, so it sits at an offset inside its implementer.
class Greeter {
public:
    virtual ~Greeter() = default;
    virtual std::string Greet() const = 0;
};

// Greeter comes second among the bases, so a Greeter pointer to a Host differs from its Recorder
// pointer, and a search must convert the pointer, not just pass it on.
class Host : public Recorder, public Greeter {
public:
    std::string Greet() const override { return "host"; }
};

// Per-frame hooks left out, and one taken up below a class that has none.
class LateOnly : public Component {
    void LateUpdate() override { g_Calls.push_back("late.LateUpdate"); }
};
class Silent : public Component {};
// Its direct base has no hook, so whether Update is called must be settled by the component's own
// type.
class UpdateBelowSilent : public Silent {
    void Update() override { g_Calls.push_back("below.Update"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_Calls.clear(); }
    // Frame and fixed step are the same length, so a frame runs FixedUpdate once and the expected
    // lists stay simple.
    testing::TestWorld world{{.frameSeconds = 0.02, .fixedDeltaTime = 0.02f}};
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInFrameOrderAndDestroyEndsWithDisableThenDestroy) {
    Object* object = Object::Create("a");
    object->AddComponent<Recorder>("a");
    // Outside a build a component wakes as it is added; Start waits for the first frame.
    EXPECT_EQ(g_Calls, (Calls{"a.Awake", "a.OnEnable"}));
    g_Calls.clear();
    world.Step();
    EXPECT_EQ(g_Calls, (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    g_Calls.clear();
    Destroy(object);
    Destroy(object);  // a second destroy is harmless
    EXPECT_TRUE(g_Calls.empty()) << "destruction waits for the end of the frame";
    world.Step();
    // The marked object still lives through a whole frame, and the double Destroy yields one
    // OnDisable and one OnDestroy.
    EXPECT_EQ(g_Calls, (Calls{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ExecutionOrderAppliesToEveryHookAndToAwakeInsideABuild) {
    const Prefab prefab("pair", [] {
        Object* root = Object::Create("root");
        root->AddComponent<Recorder>("late", 50);
        root->AddComponent<Recorder>("early", -10);
        return root;
    });
    Instantiate(prefab);
    world.Step();
    // The components wake once the build is done, by order: -10 goes before 50 though it was added
    // second. Awake and OnEnable run as a pair for one component before the next wakes, while
    // Start and the frame hooks go through both components before the next hook begins.
    EXPECT_EQ(g_Calls, (Calls{"early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable", "early.Start",
                              "late.Start", "early.FixedUpdate", "late.FixedUpdate", "early.Update", "late.Update",
                              "early.LateUpdate", "late.LateUpdate"}));
}

// The world stops calling the hooks a component leaves out; those it has keep their places every frame.
TEST_F(LifecycleTest, ComponentsLeavingSomeFrameHooksOutKeepTheOnesTheyHave) {
    Object* object = Object::Create("a");
    object->AddComponent<LateOnly>();
    object->AddComponent<Recorder>("r");
    object->AddComponent<UpdateBelowSilent>();
    // Takes r.Start out of the way, so the two frames compared below hold nothing but repeating
    // hooks.
    world.Step();
    g_Calls.clear();
    world.Step(2);
    // Within a phase the components keep the order they were added in: LateOnly came first, so its
    // LateUpdate precedes r's, and r updates before the one added last.
    const Calls frame{"r.FixedUpdate", "r.Update", "below.Update", "late.LateUpdate", "r.LateUpdate"};
    Calls twice = frame;
    twice.insert(twice.end(), frame.begin(), frame.end());
    EXPECT_EQ(g_Calls, twice);
}

// Made while the frame's destroys run, often at the address a component destroyed just before it had.
class Replacer : public Component {
    void OnDestroy() override { Object::Create("made")->AddComponent<Recorder>("made"); }
};

TEST_F(LifecycleTest, AComponentMadeWhileDestroysRunGetsEachHookOnceAFrame) {
    Object* gone = Object::Create("gone");
    gone->AddComponent<Recorder>("gone");
    Object* replaced = Object::Create("replaced");
    replaced->AddComponent<Replacer>();
    world.Step();
    Destroy(gone);
    Destroy(replaced);
    world.Step();
    // Drops what that frame logged, the made component's Awake and OnEnable included: it woke
    // during the destroys, too late for that frame's Start.
    g_Calls.clear();
    world.Step();
    EXPECT_EQ(g_Calls, (Calls{"made.Start", "made.FixedUpdate", "made.Update", "made.LateUpdate"}));
    g_Calls.clear();
    world.Step();
    EXPECT_EQ(g_Calls, (Calls{"made.FixedUpdate", "made.Update", "made.LateUpdate"}));
}

TEST_F(LifecycleTest, StartWaitsUntilTheComponentIsEnabledAndItsObjectActive) {
    Object* object = Object::Create("a");
    auto* recorder = object->AddComponent<Recorder>("a");
    recorder->SetEnabled(false);
    EXPECT_EQ(g_Calls.back(), "a.OnDisable");
    g_Calls.clear();
    world.Step(2);
    EXPECT_TRUE(g_Calls.empty()) << "disabled: no Start, no Update";
    g_Calls.clear();
    object->SetActive(false);
    // Enabled on an inactive object, the component stays silent until the object is active;
    // OnEnable comes then, without a second Awake.
    recorder->SetEnabled(true);
    world.Step();
    EXPECT_TRUE(g_Calls.empty()) << "inactive objects get no callbacks";
    object->SetActive(true);
    world.Step();
    EXPECT_EQ(g_Calls, (Calls{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, OnDestroyRunsOnlyForComponentsThatWoke) {
    Object* parent = Object::Create("parent");
    parent->SetActive(false);
    Object* child = Object::Create("child", parent);
    // The parent is inactive, so the child's component never wakes, and destroying it must not
    // report the end of something that never began.
    child->AddComponent<Recorder>("sleeper");
    EXPECT_TRUE(g_Calls.empty());
    Destroy(parent);
    world.Step();
    EXPECT_TRUE(g_Calls.empty());
}

TEST_F(LifecycleTest, RefsReadEmptyOnceDestructionTookEffect) {
    Object* object = Object::Create("a");
    Ref<Recorder> recorder = object->AddComponent<Recorder>();
    Ref<Object> objectRef = object;
    Destroy(object);
    EXPECT_TRUE(recorder && objectRef) << "still there until the end of the frame";
    world.Step();
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(objectRef);
    Object* reused = Object::Create("b");  // a new object may take the freed slot; old refs stay empty
    // A Ref has to tell the object it was made for from a newer one in the same place; comparing
    // addresses or slots alone could revive it here.
    EXPECT_FALSE(objectRef);
    EXPECT_TRUE(Ref<Object>(reused));
}

TEST_F(LifecycleTest, FindDistinguishesExactAndBaseTypesAndSkipsInactiveObjects) {
    Object* a = Object::Create("a");
    a->AddComponent<Derived>();
    EXPECT_EQ(FindObjectOfExactType<Recorder>(), nullptr);
    EXPECT_NE(FindObjectOfType<Recorder>(), nullptr);
    Object* b = Object::Create("b");
    b->SetTag("target");
    b->AddComponent<Recorder>();
    // The Derived on a comes first but is not exactly a Recorder, so the exact search passes on to
    // b.
    EXPECT_EQ(&FindObjectOfExactType<Recorder>()->object(), b);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(FindWithTag("target"), b);
    EXPECT_EQ(FindObject("a"), a);
    a->SetActive(false);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(FindObject("a"), nullptr);
}

TEST_F(LifecycleTest, SearchesByInterfaceFindTheImplementerEveryTimeTheyAsk) {
    Object::Create("plain")->AddComponent<Recorder>();
    Object* host = Object::Create("host");
    host->AddComponent<Derived>();
    Host* made = host->AddComponent<Host>();
    // The second round answers from what the casts of the first learnt about each type.
    for (int round = 0; round < 2; ++round) {
        Greeter* found = FindObjectOfType<Greeter>();
        // The cast gives the address of the Greeter part; an unconverted component pointer would
        // fail here and break the virtual call below.
        ASSERT_EQ(found, static_cast<Greeter*>(made));
        EXPECT_EQ(found->Greet(), "host");
        EXPECT_EQ(host->GetComponent<Host>(), made);
        EXPECT_EQ(host->GetComponents<Recorder>().size(), 2u);
        // The negative answer has to hold in both rounds too: a plain Recorder is no Greeter.
        EXPECT_EQ(FindObject("plain")->GetComponent<Greeter>(), nullptr);
    }
    host->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Greeter>(), nullptr);
}

class GreeterComponent : public Component, public Greeter {
public:
    std::string Greet() const override { return "component"; }
};

// Searches by type go through the world's index of components by type: it must follow every come and go.
TEST_F(LifecycleTest, FindByTypeFollowsComponentsAsTheyComeAndGo) {
    // Asked before a Greeter exists: this empty answer must not stick once one is added.
    EXPECT_EQ(FindObjectOfType<Greeter>(), nullptr);
    Object* holder = Object::Create("holder");
    auto* greeter = holder->AddComponent<GreeterComponent>();
    EXPECT_EQ(FindObjectOfType<Greeter>(), greeter);
    holder->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Greeter>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Greeter>(true), greeter);
    holder->SetActive(true);
    Destroy(holder);
    EXPECT_EQ(FindObjectOfType<Greeter>(), greeter);  // until the end of the frame
    world.Step();
    EXPECT_EQ(FindObjectOfType<Greeter>(), nullptr);
    EXPECT_EQ(CountObjectsOfExactType<GreeterComponent>(true), 0);

    // A type whose components all went before any search asked for it is still found when one comes back.
    Destroy(Object::Create("gone")->AddComponent<Silent>());
    world.Step();
    EXPECT_EQ(FindObjectOfExactType<Silent>(), nullptr);
    auto* back = Object::Create("back")->AddComponent<Silent>();
    EXPECT_EQ(FindObjectOfType<Silent>(), back);
    EXPECT_EQ(FindObjectOfExactType<Silent>(), back);
}

TEST_F(LifecycleTest, FindByTypeAnswersInHierarchyOrderWhateverTheOrderOfMaking) {
    Object* first = Object::Create("first");
    Object* second = Object::Create("second");
    second->AddComponent<Recorder>("second");
    Object* child = Object::Create("child", first);
    auto* nested = child->AddComponent<Derived>();
    EXPECT_EQ(FindObjectOfType<Recorder>(), nested);
    // The Recorder on second was made first, but first stands earlier among the roots and its
    // child is searched before second, so nested leads.
    EXPECT_EQ(FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{nested, second->GetComponent<Recorder>()}));
    EXPECT_EQ(CountObjectsOfExactType<Recorder>(), 1);
    first->SetActive(false);
    EXPECT_EQ(&FindObjectOfType<Recorder>()->object(), second);
}

TEST_F(LifecycleTest, ChildrenFollowTheirParentsPoseAndActivity) {
    Object* parent = Object::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Euler(0, 90, 0));
    Object* child = Object::Create("child", parent);
    child->transform().SetLocalPosition({0, 0, 1});
    const Vector3 p = child->transform().position();
    // A 90 degree turn about Y takes local +Z to world +X, so the child one unit ahead lands at 10
    // + 1.
    EXPECT_NEAR(p.x, 11.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().position().x, 11.0f, 1e-5f) << "the world pose stays by default";
    child->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(parent->transform().Find("child"), &child->transform());
    EXPECT_EQ(child->GetComponentInParent<Recorder>(), nullptr);
}

// World scale and the way back from world space are kept between reads; a change two levels up must reach them.
TEST_F(LifecycleTest, WorldReadsFollowAChangeAboveAfterBeingRead) {
    auto near = [](Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-5f; };
    Object* grandparent = Object::Create("grandparent");
    grandparent->transform().SetPosition({10, 0, 0});
    grandparent->transform().SetLocalScale({2, 2, 2});
    Object* parent = Object::Create("parent", grandparent);
    parent->transform().SetLocalPosition({0, 0, 1});
    parent->transform().SetLocalScale({1, 3, 1});
    Transform& child = Object::Create("child", parent)->transform();
    child.SetLocalPosition({1, 0, 0});
    // Scales multiply per axis down the chain: 2 times 1, 3 and 1.
    EXPECT_TRUE(near(child.lossyScale(), {2, 6, 2}));
    // The child sits at (12, 0, 2): 10 plus 2 times 1 in x, and 2 times 1 in z. The point lies 2
    // short of it in x, and dividing by the x scale of 2 gives -1.
    EXPECT_TRUE(near(child.InverseTransformPoint({10, 0, 2}), {-1, 0, 0}));
    child.SetPosition({12, 0, 2});
    EXPECT_TRUE(near(child.localPosition(), {1, 0, 0}));

    grandparent->transform().SetPosition({0, 0, 0});
    grandparent->transform().SetLocalScale({1, 1, 1});
    EXPECT_TRUE(near(child.lossyScale(), {1, 3, 1}));
    // Now the child is at (1, 0, 1) with scale 3 in y, so a point 3 above it is 1 in its own
    // units.
    EXPECT_TRUE(near(child.InverseTransformPoint({1, 3, 1}), {0, 1, 0}));
    child.SetPosition({5, 0, 1});
    EXPECT_TRUE(near(child.localPosition(), {5, 0, 0}));
}

// Parts under a root at the origin take their world pose as their local one; once anything above moves, turns or
// scales, a part one level further down must see it even though its own parent's local pose is the identity.
TEST_F(LifecycleTest, PartsUnderARootAtTheOriginFollowItOnceItMoves) {
    auto near = [](Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-5f; };
    Object* root = Object::Create("root");
    Object* mount = Object::Create("mount", root);
    Transform& part = Object::Create("part", mount)->transform();
    part.SetPositionAndRotation({0, 0, 5}, Euler(0, 0, 30));
    EXPECT_TRUE(near(part.localPosition(), {0, 0, 5}));
    EXPECT_TRUE(near(part.position(), {0, 0, 5}));

    root->transform().SetPosition({10, 0, 0});
    EXPECT_TRUE(near(part.position(), {10, 0, 5}));
    part.SetPosition({0, 0, 0});
    EXPECT_TRUE(near(part.localPosition(), {-10, 0, 0}));

    root->transform().SetPosition({0, 0, 0});
    root->transform().SetLocalScale({2, 2, 2});
    // The part's local place is still (-10, 0, 0), so the doubled root puts it at -20.
    EXPECT_TRUE(near(part.position(), {-20, 0, 0}));
    root->transform().SetLocalScale({1, 1, 1});
    root->transform().SetRotation(Euler(0, 90, 0));
    // The turn takes local -X to world +Z, so -10 in x reads as 10 in z.
    EXPECT_TRUE(near(part.position(), {0, 0, 10}));
    part.SetRotation(Euler(0, 90, 0));
    EXPECT_NEAR(Angle(part.localRotation(), kIdentityRotation), 0.0f, 0.01f);
}

// Angles are kept between reads of an unmoved pose; a turn of the node itself, set before its first read, or two
// levels up must reach them.
TEST_F(LifecycleTest, AnglesReadFollowATurnAtOrAboveTheNode) {
    auto expectAngles = [](const Transform& t, Vector3 degrees) {
        const Vector3 angles = t.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(angles[axis], degrees[axis], 1e-3f) << "axis " << axis;
    };
    Object* grandparent = Object::Create("grandparent");
    grandparent->transform().SetLocalEulerAngles({0, 0, 20});
    expectAngles(grandparent->transform(), {0, 0, 20});
    // The repeat may be answered from what the first read kept, and must agree with it.
    expectAngles(grandparent->transform(), {0, 0, 20});

    Object* parent = Object::Create("parent", grandparent);
    Transform& child = Object::Create("child", parent)->transform();
    child.SetLocalEulerAngles({0, 0, 0});
    expectAngles(child, {0, 0, 20});
    grandparent->transform().SetEulerAngles({0, 30, 0});
    expectAngles(child, {0, 30, 0});
    child.SetLocalEulerAngles({10, 0, 0});
    // A turn about X below a turn about Y keeps the two angles apart, so they can be read off: 10
    // from the child, 30 from above.
    expectAngles(child, {10, 30, 0});
    // With false the local pose is kept, not the world one, so the grandparent's turn drops out.
    child.SetParent(nullptr, false);
    expectAngles(child, {10, 0, 0});
}

// Which of canvas > panel > item, a separate "other" branch and the "away" root each change moves on.
TEST_F(LifecycleTest, AChangeMovesOnTheBranchVersionsOfItsObjectAndItsAncestorsOnly) {
    Object* canvas = Object::Create("canvas");
    Object* panel = Object::Create("panel", canvas);
    Object* item = Object::Create("item", panel);
    Object* other = Object::Create("other", canvas);
    Object* away = Object::Create("away");
    // Runs a change and returns the names of the objects whose version differs afterwards, in the
    // order of `all`. It looks for a difference, not for a step of one, so a change may move a
    // version more than once.
    auto moved = [&](auto&& change) {
        const std::vector<Object*> all{canvas, panel, item, other, away};
        std::vector<std::uint64_t> before;
        for (Object* o : all) before.push_back(o->branchVersion());
        change();
        std::string names;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i]->branchVersion() != before[i]) names += (names.empty() ? "" : " ") + all[i]->name();
        }
        return names;
    };
    EXPECT_EQ(moved([&] { item->AddComponent<Silent>(); }), "canvas panel item");
    EXPECT_EQ(moved([&] { item->GetComponent<Silent>()->SetEnabled(false); }), "canvas panel item");
    EXPECT_EQ(moved([&] { away->SetActive(false); }), "away");
    // item moves too, as its activity in the hierarchy changes with its parent's; other, beside
    // panel, does not.
    EXPECT_EQ(moved([&] { panel->SetActive(false); }), "canvas panel item");
    // A move touches both sides: the old ancestors canvas and panel, item itself and the new
    // parent away.
    EXPECT_EQ(moved([&] { item->transform().SetParent(&away->transform()); }), "canvas panel item away");
    // panel is no longer above item, so it stays still; canvas moves as the ancestor of other.
    EXPECT_EQ(moved([&] { item->transform().SetParent(&other->transform()); }), "canvas item other away");
    EXPECT_EQ(moved([&] { Object::Create("new", away); }), "away");
    EXPECT_EQ(moved([&] { item->transform().SetPosition({1, 2, 3}); }), "") << "a pose is no hierarchy change";

    const std::uint64_t beforeDestroy = canvas->branchVersion();
    Destroy(item);
    world.Step();
    EXPECT_NE(canvas->branchVersion(), beforeDestroy) << "a destroyed descendant changes the branch";
}

// scenesAfter counts loaded scenes, to which the object kept across loads adds none; firstSurvives
// says whether the first scene's object can still be found.
struct SceneCase {
    const char* name;
    LoadSceneMode mode;
    int scenesAfter;
    bool firstSurvives;
    // GoogleTest finds this through argument-dependent lookup and prints the mode in place of the
    // struct's raw bytes.
    friend void PrintTo(const SceneCase& c, std::ostream* os) { *os << (c.mode == LoadSceneMode::Single ? "single" : "additive"); }
};

class SceneLoadTest : public LifecycleTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(SceneLoadTest, LoadsReplaceOrJoinAndKeptObjectsSurvive) {
    SceneRegistry::Register("first", [] { Object::Create("in-first")->AddComponent<Recorder>("first"); });
    SceneRegistry::Register("second", [] { Object::Create("in-second")->AddComponent<Recorder>("second"); });
    world.LoadScene("first");
    Object* kept = Object::Create("kept");
    DontDestroyOnLoad(kept);
    int loaded = 0;
    // The comparison adds 1 for the second scene and 0 for another, so the count also shows that
    // the event fires once for that load.
    world.world().sceneLoaded.Add([&](Scene& scene, LoadSceneMode) { loaded += scene.name() == "second"; });

    auto operation = Scenes::Load("second", GetParam().mode);
    EXPECT_FALSE(operation->isDone()) << "loads happen at the end of the frame";
    world.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Scenes::sceneCount(), GetParam().scenesAfter);
    EXPECT_EQ(FindObject("in-first") != nullptr, GetParam().firstSurvives);
    EXPECT_NE(FindObject("in-second"), nullptr);
    EXPECT_NE(FindObject("kept"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modes, SceneLoadTest,
                         ::testing::Values(SceneCase{"single", LoadSceneMode::Single, 1, false},
                                           SceneCase{"additive", LoadSceneMode::Additive, 2, true}),
                         test_names::ByName());

TEST_F(LifecycleTest, UnloadingASceneDestroysItsObjects) {
    SceneRegistry::Register("extra", [] { Object::Create("in-extra")->AddComponent<Recorder>("extra"); });
    world.LoadScene("extra", LoadSceneMode::Additive);
    // The world starts with a scene of its own, so the extra one makes two.
    EXPECT_EQ(Scenes::sceneCount(), 2);
    g_Calls.clear();
    Scenes::Unload("extra");
    world.Step();
    EXPECT_EQ(Scenes::sceneCount(), 1);
    EXPECT_EQ(FindObject("in-extra"), nullptr);
    EXPECT_EQ(g_Calls.back(), "extra.OnDestroy");
}

struct LateSystem : WorldSystem {
    int renders = 0;
    void OnRender() override { ++renders; }
};

struct AskingSystem : WorldSystem {
    // System makes the system when the world has none, so the first render adds to the systems
    // while they are being run through.
    void OnRender() override { World::Current().System<LateSystem>(); }
};

TEST_F(LifecycleTest, ASystemMadeDuringAPhaseJoinsFromTheNextOne) {
    world.world().System<AskingSystem>();
    world.Step();
    ASSERT_NE(world.world().FindSystem<LateSystem>(), nullptr);
    EXPECT_EQ(world.world().FindSystem<LateSystem>()->renders, 0);
    world.Step();
    EXPECT_EQ(world.world().FindSystem<LateSystem>()->renders, 1);
}

// A system type is found by a slot every world shares, so a world must still have only the systems it made.
TEST_F(LifecycleTest, EachWorldHasItsOwnSystems) {
    world.world().System<LateSystem>().renders = 3;
    {
        World second;
        // FindSystem looks without making, so this must be null although the first world already
        // has one.
        EXPECT_EQ(second.FindSystem<LateSystem>(), nullptr);
        EXPECT_EQ(second.System<LateSystem>().renders, 0);
        EXPECT_EQ(second.FindSystem<AskingSystem>(), nullptr);
    }
    EXPECT_EQ(world.world().FindSystem<LateSystem>()->renders, 3);
    EXPECT_EQ(world.world().FindSystem<AskingSystem>(), nullptr);
}

TEST(EventTest, HandlersCanRemoveThemselvesAndOthersWhileFiring) {
    Event<void(int)> event;
    std::vector<std::string> calls;
    EventHandlerId second = 0;
    EventHandlerId first = 0;
    // The ids are captured by reference because first is known only once Add has returned. The
    // first Invoke then meets three cases: a handler that removes itself while it runs, one
    // removed before its turn, which must not run, and one added, which waits for the next Invoke
    // and goes last.
    first = event.Add([&](int) {
        calls.push_back("first");
        event.Remove(first);
        event.Remove(second);
        event.Add([&](int) { calls.push_back("added"); });
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Add([&](int v) { calls.push_back("third" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third1"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"third2", "added"}));
}

}  // namespace
}  // namespace engine
