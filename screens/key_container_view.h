#pragma once
// The race-won view's row of collected keys. A key just rewarded is left out until a particle of the row's
// currency burst has flown into its place.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "uikit/pon_currency_explosion.h"

namespace Kestrune::UI::View {

class KeyContainerView : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> keys;  // in display order
    engine::Ref<Pelmak::UI::PonCurrencyExplosion> currencyExplosion;

    // The keys held, without the one still to fly in.
    void SetKeyVisibility();
    // The just-rewarded key's particle flies to its place.
    void AnimateKey();
    // The particle has landed: the newest key shows and is no longer pending.
    void AddKey();
    // Null for an index outside the key images.
    engine::RectTransform* GetKeyPosition(int index) const;

protected:
    void Awake() override;
    void OnEnable() override { SetKeyVisibility(); }

private:
    engine::Image* Key(int index) const;
};

}  // namespace Kestrune::UI::View
