#pragma once

namespace gb {

/// Announces the newly completed achievements, in the main scene only. Those that a battle completes wait
/// for a call with `force`, which comes when its result has been shown.
void G_TaskShow(bool force = false);

}  // namespace gb
