/*
 * Checks how a PeerRef finds a component through an interface, keeps it and replaces it once it is
 * destroyed. One PeerRef is followed through a whole life: nothing loaded, a first peer, a second
 * beside it, and each destroyed in turn.
 */
#include "flow/base/peer_ref.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"

namespace {

class Scoreboard {
public:
    virtual ~Scoreboard() = default;
    virtual int Score() const = 0;
};

// The interface is the second base, so reaching it from the component moves the pointer: a cached interface
// that skipped that step would read the wrong bytes.
class Padding {
public:
    virtual ~Padding() = default;
    double filler = 0.0;
};

class Board : public engine::Component, public Padding, public Scoreboard {
public:
    int score = 0;
    int Score() const override { return score; }
};

TEST(PeerRefTest, FindsThePeerKeepsItAndFindsTheNextOneOnceItIsGone) {
    engine::testing::TestWorld world;
    PeerRef<Scoreboard> peer;
    EXPECT_EQ(peer.get(), nullptr) << "none loaded";

    Board* first = engine::Object::Create("first")->AddComponent<Board>();
    first->score = 1;
    ASSERT_EQ(peer.get(), static_cast<Scoreboard*>(first)) << "a peer made after the first search is found";
    EXPECT_EQ(peer.get()->Score(), 1);
    // Made while the first peer lives, with a different score, so that a needless new search could
    // show.
    Board* other = engine::Object::Create("other")->AddComponent<Board>();
    other->score = 2;
    EXPECT_EQ(peer.get()->Score(), 1) << "the found peer is kept while it lives";

    engine::Destroy(&first->object());
    // The step completes the destruction; the next get must then notice that its kept pointer is
    // stale.
    world.Step();
    ASSERT_EQ(peer.get(), static_cast<Scoreboard*>(other));
    EXPECT_EQ(peer.get()->Score(), 2);

    engine::Destroy(&other->object());
    world.Step();
    EXPECT_EQ(peer.get(), nullptr) << "gone, and none left";
}

}  // namespace
