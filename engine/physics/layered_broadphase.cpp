#include "engine/physics/layered_broadphase.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {

namespace {

constexpr int kStillStage = btDbvtBroadphase::STAGECOUNT;  // the list of proxies in the fixed tree

void Unlink(btDbvtProxy& proxy, btDbvtProxy*& list) {
    if (proxy.links[0]) {
        proxy.links[0]->links[1] = proxy.links[1];
    } else {
        list = proxy.links[1];
    }
    if (proxy.links[1]) proxy.links[1]->links[0] = proxy.links[0];
}

void Link(btDbvtProxy& proxy, btDbvtProxy*& list) {
    proxy.links[0] = nullptr;
    proxy.links[1] = list;
    if (list) list->links[0] = &proxy;
    list = &proxy;
}

// Every pair of leaves whose bounds overlap, lower id first, as Bullet's own walk sends it. A pair the cache holds
// already is left as it is, as the cache itself would leave it (its filter only ever turns new pairs away), so only
// new overlaps go through the filter: most overlaps a step are pairs that go on. New pairs the filter lets through
// are kept aside for the cache to take in order of their ids once the walk is done.
struct PairFinder final : btDbvt::ICollide {
    using Pair = std::pair<btBroadphaseProxy*, btBroadphaseProxy*>;
    PairFinder(btHashedOverlappingPairCache& pairs, std::vector<Pair>& fresh) : pairs(pairs), fresh(fresh) {}

    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        if (a == b) return;
        auto* proxyA = static_cast<btBroadphaseProxy*>(a->data);
        auto* proxyB = static_cast<btBroadphaseProxy*>(b->data);
        if (proxyA->m_uniqueId > proxyB->m_uniqueId) std::swap(proxyA, proxyB);
        ++found;
        if (pairs.findPair(proxyA, proxyB) || !pairs.needsBroadphaseCollision(proxyA, proxyB)) return;
        fresh.emplace_back(proxyA, proxyB);
    }

    btHashedOverlappingPairCache& pairs;
    std::vector<Pair>& fresh;
    int found = 0;
};

bool ByIds(const PairFinder::Pair& a, const PairFinder::Pair& b) {
    if (a.first->m_uniqueId != b.first->m_uniqueId) return a.first->m_uniqueId < b.first->m_uniqueId;
    return a.second->m_uniqueId < b.second->m_uniqueId;
}

// A moved leaf takes its new bounds where it stands and the boxes above it are fitted to their children again, up
// to the first that stays as it was. Taking the leaf out and putting it back from the root, as Bullet does, costs
// several times as much, and every racer and sensor mount outruns its margin every step.
void Refit(btDbvtNode& leaf, const btDbvtVolume& bounds) {
    leaf.volume = bounds;
    for (btDbvtNode* node = leaf.parent; node; node = node->parent) {
        btDbvtVolume fitted;
        Merge(node->childs[0]->volume, node->childs[1]->volume, fitted);
        if (!NotEqual(fitted, node->volume)) return;
        node->volume = fitted;
    }
}

}  // namespace

LayeredBroadphase::Band::Band(int group, int mask, btOverlappingPairCache& pairs)
    : group(group), mask(mask), trees(&pairs) {
    // Moved bounds are paired once a step, tree against tree, rather than each moved object searching both trees
    // as it moves: with dozens of objects moving every step (racers and their sensor mounts) the per-object
    // searches were most of the step.
    trees.m_deferedcollide = true;
}

LayeredBroadphase::LayeredBroadphase() = default;
LayeredBroadphase::~LayeredBroadphase() = default;

btBroadphaseProxy* LayeredBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                  void* userPtr, int group, int mask, btDispatcher* dispatcher) {
    Band& band = BandFor(group, mask);
    btBroadphaseProxy* proxy = band.trees.createProxy(aabbMin, aabbMax, shapeType, userPtr, group, mask, dispatcher);
    proxy->m_uniqueId = ++m_LastUid;
    return proxy;
}

void LayeredBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    BandOf(*proxy).trees.destroyProxy(proxy, dispatcher);
}

// Bullet's rules for a proxy's bounds: a still proxy goes back to the moving tree; a moving one keeps its leaf while
// the leaf holds the new bounds, and otherwise the leaf grows by the margin round them (or takes them as they are
// after a jump to where the leaf does not reach). Either way it has moved this round of stages.
void LayeredBroadphase::setAabb(btBroadphaseProxy* absProxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                btDispatcher*) {
    auto& proxy = *static_cast<btDbvtProxy*>(absProxy);
    btDbvtBroadphase& trees = BandOf(proxy).trees;
    btDbvt& moving = trees.m_sets[btDbvtBroadphase::DYNAMIC_SET];
    btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    if (proxy.stage == kStillStage) {
        trees.m_sets[btDbvtBroadphase::FIXED_SET].remove(proxy.leaf);
        proxy.leaf = moving.insert(bounds, &proxy);
        trees.m_needcleanup = true;
    } else if (!proxy.leaf->volume.Contain(bounds)) {
        if (Intersect(proxy.leaf->volume, bounds)) bounds.Expand(btVector3(gDbvtMargin, gDbvtMargin, gDbvtMargin));
        Refit(*proxy.leaf, bounds);
        trees.m_needcleanup = true;
    }
    Unlink(proxy, trees.m_stageRoots[proxy.stage]);
    proxy.m_aabbMin = aabbMin;
    proxy.m_aabbMax = aabbMax;
    proxy.stage = trees.m_stageCurrent;
    Link(proxy, trees.m_stageRoots[trees.m_stageCurrent]);
}

void LayeredBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    BandOf(*proxy).trees.getAabb(proxy, aabbMin, aabbMax);
}

void LayeredBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                                const btVector3& aabbMin, const btVector3& aabbMax) {
    for (const auto& band : m_Bands) band->trees.rayTest(rayFrom, rayTo, callback, aabbMin, aabbMax);
}

void LayeredBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                 btBroadphaseAabbCallback& callback) {
    for (const auto& band : m_Bands) band->trees.aabbTest(aabbMin, aabbMax, callback);
}

void LayeredBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    bool any = false;
    for (const auto& band : m_Bands) {
        const btDbvt* sets = band->trees.m_sets;
        if (sets[btDbvtBroadphase::DYNAMIC_SET].empty() && sets[btDbvtBroadphase::FIXED_SET].empty()) continue;
        btVector3 min, max;
        band->trees.getBroadphaseAabb(min, max);
        if (any) {
            aabbMin.setMin(min);
            aabbMax.setMax(max);
        } else {
            aabbMin = min;
            aabbMax = max;
            any = true;
        }
    }
    if (!any) aabbMin = aabbMax = btVector3(0, 0, 0);
}

void LayeredBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    for (const auto& band : m_Bands) Settle(*band);
    DropSeparatedPairs(PairBands(), dispatcher);
}

LayeredBroadphase::Band& LayeredBroadphase::BandFor(int group, int mask) {
    for (const auto& band : m_Bands) {
        if (band->group == group && band->mask == mask) return *band;
    }
    return *m_Bands.emplace_back(std::make_unique<Band>(group, mask, m_Pairs));
}

// A proxy keeps the group and mask it was made with (the collision world makes a new one to change them), so they
// find its band again. There are only a few bands.
LayeredBroadphase::Band& LayeredBroadphase::BandOf(const btBroadphaseProxy& proxy) const {
    for (const auto& band : m_Bands) {
        if (band->group == proxy.m_collisionFilterGroup && band->mask == proxy.m_collisionFilterMask) return *band;
    }
    assert(false && "a proxy this broadphase did not make");
    return *m_Bands.front();
}

bool LayeredBroadphase::Meet(const Band& a, const Band& b) { return (a.group & b.mask) != 0 && (b.group & a.mask) != 0; }

// Bullet's upkeep of one broadphase's trees: a little rebalancing, and the proxies that have not moved for a full
// round of stages go over to the fixed tree, which is never walked against itself.
void LayeredBroadphase::Settle(Band& band) {
    btDbvtBroadphase& trees = band.trees;
    btDbvt& moving = trees.m_sets[btDbvtBroadphase::DYNAMIC_SET];
    btDbvt& fixed = trees.m_sets[btDbvtBroadphase::FIXED_SET];
    moving.optimizeIncremental(1 + moving.m_leaves * trees.m_dupdates / 100);
    if (trees.m_fixedleft) {
        const int passes = 1 + fixed.m_leaves * trees.m_fupdates / 100;
        fixed.optimizeIncremental(passes);
        trees.m_fixedleft = std::max(0, trees.m_fixedleft - passes);
    }
    trees.m_stageCurrent = (trees.m_stageCurrent + 1) % btDbvtBroadphase::STAGECOUNT;
    btDbvtProxy* still = trees.m_stageRoots[trees.m_stageCurrent];
    if (!still) return;
    do {
        btDbvtProxy* next = still->links[1];
        Unlink(*still, trees.m_stageRoots[still->stage]);
        Link(*still, trees.m_stageRoots[kStillStage]);
        moving.remove(still->leaf);
        still->leaf = fixed.insert(btDbvtVolume::FromMM(still->m_aabbMin, still->m_aabbMax), still);
        still->stage = kStillStage;
        still = next;
    } while (still);
    trees.m_fixedleft = fixed.m_leaves;
    trees.m_needcleanup = true;
}

// Moving against fixed and moving against moving, within a band and across every two bands that meet; fixed
// against fixed never (neither moved since their pairs were last found). Returns how many overlaps it found.
int LayeredBroadphase::PairBands() {
    PairFinder finder(m_Pairs, m_FreshPairs);
    for (std::size_t i = 0; i < m_Bands.size(); ++i) {
        btDbvt& movingA = m_Bands[i]->trees.m_sets[btDbvtBroadphase::DYNAMIC_SET];
        const btDbvt& fixedA = m_Bands[i]->trees.m_sets[btDbvtBroadphase::FIXED_SET];
        for (std::size_t j = i; j < m_Bands.size(); ++j) {
            if (!Meet(*m_Bands[i], *m_Bands[j])) continue;
            const btDbvt& movingB = m_Bands[j]->trees.m_sets[btDbvtBroadphase::DYNAMIC_SET];
            const btDbvt& fixedB = m_Bands[j]->trees.m_sets[btDbvtBroadphase::FIXED_SET];
            movingA.collideTTpersistentStack(movingA.m_root, fixedB.m_root, finder);
            movingA.collideTTpersistentStack(movingA.m_root, movingB.m_root, finder);
            if (i != j) movingA.collideTTpersistentStack(fixedA.m_root, movingB.m_root, finder);
        }
    }
    AddFreshPairs();
    return finder.found;
}

// In order of ids, so the order of pairs in the cache (and of the narrowphase and the solver after it) depends on
// which bounds met, never on the shape of the trees. A pair the walks met twice joins once.
void LayeredBroadphase::AddFreshPairs() {
    std::sort(m_FreshPairs.begin(), m_FreshPairs.end(), ByIds);
    m_FreshPairs.erase(std::unique(m_FreshPairs.begin(), m_FreshPairs.end()), m_FreshPairs.end());
    for (const auto& [a, b] : m_FreshPairs) m_Pairs.addOverlappingPair(a, b);
    m_FreshPairs.clear();
}

// Pairs whose bounds have come apart leave the cache, a share of the cache a step (at least as many as were
// found this step), each band's trees having said whether anything moved at all.
void LayeredBroadphase::DropSeparatedPairs(int found, btDispatcher* dispatcher) {
    bool moved = false;
    for (const auto& band : m_Bands) moved = std::exchange(band->trees.m_needcleanup, false) || moved;
    btBroadphasePairArray& pairs = m_Pairs.getOverlappingPairArray();
    if (!moved || pairs.size() == 0) return;
    const int share = pairs.size() * m_Bands.front()->trees.m_cupdates / 100;
    int count = std::min(pairs.size(), std::max(found + 1, share));
    for (int i = 0; i < count; ++i) {
        const btBroadphasePair& pair = pairs[(m_CleanupStart + i) % pairs.size()];
        auto* a = static_cast<btDbvtProxy*>(pair.m_pProxy0);
        auto* b = static_cast<btDbvtProxy*>(pair.m_pProxy1);
        if (Intersect(a->leaf->volume, b->leaf->volume)) continue;
        if (a->m_uniqueId > b->m_uniqueId) std::swap(a, b);
        // The last pair takes the removed one's place: look at this place again.
        m_Pairs.removeOverlappingPair(a, b, dispatcher);
        --count;
        --i;
    }
    m_CleanupStart = pairs.size() > 0 ? (m_CleanupStart + count) % pairs.size() : 0;
}

}  // namespace engine
