#pragma once

namespace gb {

class BaseView;

/// Announces the newly completed achievements, in the main scene only. Those that a battle completes wait
/// for a call with `force`, which comes when its result has been shown.
void G_TaskShow(bool force = false);

/// Keeps the banners back while `popUp` is open, so that they do not lie over what it shows; the call that
/// it held back comes once the last such pop-up has closed.
void holdBannersWhileOpen(BaseView& popUp);

}  // namespace gb
