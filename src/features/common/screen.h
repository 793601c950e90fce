#pragma once

// What nearly every screen's source file needs.

#include "cache/globals.h"
#include "cache/registry.h"
#include "conf/assets.h"
#include "conf/colors.h"
#include "conf/constants.h"
#include "conf/format.h"
#include "conf/registry.h"
#include "conf/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "features/common/tips.h"
#include "frame/dialogs/tips_view.h"
#include "frame/managers.h"
#include "frame/view_mgr.h"
#include "frame/widgets/gui_button.h"
#include "net/proxies.h"
