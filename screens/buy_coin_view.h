#pragma once
// The coins popup; its video offer comes with the coins popup's own work.

#include "screens/view.h"

class BuyCoinView : public View<BuyCoinView> {};
