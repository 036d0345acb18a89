#pragma once
// The broadphase: Bullet's bounds trees, a pair of them for each set of layers. Objects sit in the band of their
// layers and the layers those meet (their proxy's group and mask), and once a step only bands whose layers meet
// are walked against each other, tree against tree: bounds that overlap but can never pair cost nothing. A race
// is full of those (a bot's sensor mounts overlap the tubes, the racers around them and each other, and meet none
// of them), and walking them only to turn them away on their layers was most of the broadphase.
//
// Each band keeps Bullet's own scheme: a tree of the objects that moved lately and a fixed tree of those that have
// stood still for a while, paired once a step rather than as each moves, with Bullet's margins round moved bounds.
// A moved leaf stays where it is in its tree, the boxes above it fitted again, rather than being taken out and put
// back. Pairs go to one cache for all bands, each step's new ones in order of their proxies' ids, so which pairs
// there are and their order hang on the bounds alone, never on the trees' shape.

#include <memory>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {

class LayeredBroadphase final : public btBroadphaseInterface {
public:
    LayeredBroadphase();
    ~LayeredBroadphase() override;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int group, int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &m_Pairs; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &m_Pairs; }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void printStats() override {}

private:
    struct Band {
        Band(int group, int mask, btOverlappingPairCache& pairs);
        int group;
        int mask;
        btDbvtBroadphase trees;
    };

    Band& BandFor(int group, int mask);
    Band& BandOf(const btBroadphaseProxy& proxy) const;
    static bool Meet(const Band& a, const Band& b);
    static void Settle(Band& band);
    int PairBands();
    void AddFreshPairs();
    void DropSeparatedPairs(int found, btDispatcher* dispatcher);

    btHashedOverlappingPairCache m_Pairs;
    std::vector<std::unique_ptr<Band>> m_Bands;  // in order of first use; a band stays while the broadphase does
    int m_LastUid = 0;  // proxies are told apart by id across every band, as the pair cache keys them
    int m_CleanupStart = 0;  // where the next look for separated pairs begins
    std::vector<std::pair<btBroadphaseProxy*, btBroadphaseProxy*>> m_FreshPairs;  // the step's new pairs, for the cache
};

}  // namespace engine
