#include "engine/physics/layered_broadphase.h"

#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

namespace engine {
namespace {

// Proxies straight on the broadphase, boxes of half size 0.5 unless told otherwise.
class LayeredBroadphaseTest : public ::testing::Test {
protected:
    struct Box {
        btBroadphaseProxy* proxy;
        btVector3 center;
        int group;
        int mask;
    };

    ~LayeredBroadphaseTest() override {
        for (const Box& box : m_Boxes) m_Broadphase.destroyProxy(box.proxy, &m_Dispatcher);
    }

    int Add(btVector3 center, int group, int mask) {
        const btVector3 half(0.5f, 0.5f, 0.5f);
        btBroadphaseProxy* proxy =
            m_Broadphase.createProxy(center - half, center + half, 0, nullptr, group, mask, &m_Dispatcher);
        m_Boxes.push_back({proxy, center, group, mask});
        return static_cast<int>(m_Boxes.size()) - 1;
    }

    void Move(int box, btVector3 center) {
        const btVector3 half(0.5f, 0.5f, 0.5f);
        m_Boxes[box].center = center;
        m_Broadphase.setAabb(m_Boxes[box].proxy, center - half, center + half, &m_Dispatcher);
    }

    void Step() { m_Broadphase.calculateOverlappingPairs(&m_Dispatcher); }

    bool Paired(int a, int b) {
        return m_Broadphase.getOverlappingPairCache()->findPair(m_Boxes[a].proxy, m_Boxes[b].proxy) != nullptr;
    }

    static bool Overlap(const Box& a, const Box& b) {
        const btVector3 apart = (a.center - b.center).absolute();
        return apart.x() <= 1.0f && apart.y() <= 1.0f && apart.z() <= 1.0f;
    }
    static bool Meet(const Box& a, const Box& b) { return (a.group & b.mask) != 0 && (b.group & a.mask) != 0; }

    std::vector<std::pair<int, int>> CachedIds() {
        std::vector<std::pair<int, int>> ids;
        const btBroadphasePairArray& pairs = m_Broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) ids.emplace_back(pairs[i].m_pProxy0->getUid(), pairs[i].m_pProxy1->getUid());
        return ids;
    }
    int Uid(int box) const { return m_Boxes[box].proxy->getUid(); }

    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    LayeredBroadphase m_Broadphase;
    std::vector<Box> m_Boxes;
};

// Boxes creep, jump far away, stand still long enough to settle and start again, in three bands of which two
// meet: after every step each pair of boxes that overlap and whose bands meet is in the cache, and no other pair
// of bands ever is. A tree whose boxes stopped holding their leaves would lose pairs here.
TEST_F(LayeredBroadphaseTest, EveryOverlapOfMeetingBandsIsPairedWhateverTheBoxesDo) {
    constexpr int kA = 1, kB = 2, kC = 4;
    const std::pair<int, int> bands[] = {{kA, kA | kB}, {kB, kA}, {kC, kC}};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-6.0f, 6.0f);
    std::uniform_real_distribution<float> creep(-0.4f, 0.4f);
    std::uniform_int_distribution<int> choice(0, 99);
    for (int i = 0; i < 36; ++i) {
        const auto [group, mask] = bands[i % 3];
        Add(btVector3(place(random), place(random), 0.0f), group, mask);
    }
    for (int step = 0; step < 300; ++step) {
        const bool calm = step % 100 > 70;  // long enough for every box to go over to the fixed tree
        for (int i = 0; i < static_cast<int>(m_Boxes.size()); ++i) {
            const int roll = choice(random);
            if (calm || roll < 30) continue;
            btVector3 center = m_Boxes[i].center + btVector3(creep(random), creep(random), creep(random) * 0.2f);
            if (roll >= 95) center = btVector3(place(random), place(random), 0.0f);
            Move(i, center);
        }
        Step();
        for (int a = 0; a < static_cast<int>(m_Boxes.size()); ++a) {
            for (int b = a + 1; b < static_cast<int>(m_Boxes.size()); ++b) {
                const Box& first = m_Boxes[a];
                const Box& second = m_Boxes[b];
                if (!Meet(first, second)) {
                    ASSERT_FALSE(Paired(a, b)) << "step " << step << ": " << a << " and " << b;
                } else if (Overlap(first, second)) {
                    ASSERT_TRUE(Paired(a, b)) << "step " << step << ": " << a << " and " << b;
                }
            }
        }
    }
}

// Pairs that begin in one step join the cache in the order of their proxies' ids, however the boxes lie.
TEST_F(LayeredBroadphaseTest, PairsFoundInOneStepJoinInOrderOfIds) {
    std::vector<int> boxes;
    for (int i = 0; i < 8; ++i) boxes.push_back(Add(btVector3(10.0f * static_cast<float>(i), 0.0f, 0.0f), 1, 1));
    Step();
    ASSERT_TRUE(CachedIds().empty());

    // Each box meets the one the same number of places from the other end, the later ones further out.
    for (int i = 0; i < 4; ++i) Move(boxes[7 - i], btVector3(10.0f * static_cast<float>(i), 0.5f, 0.0f));
    Step();
    const std::vector<std::pair<int, int>> expected = {{Uid(boxes[0]), Uid(boxes[7])},
                                                       {Uid(boxes[1]), Uid(boxes[6])},
                                                       {Uid(boxes[2]), Uid(boxes[5])},
                                                       {Uid(boxes[3]), Uid(boxes[4])}};
    EXPECT_EQ(CachedIds(), expected);
}

}  // namespace
}  // namespace engine
