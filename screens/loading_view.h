#pragma once
// The loading screen: the view base on the loading screen's canvas group.

#include "screens/view.h"

class LoadingView : public View<LoadingView> {};
