/*
 * Polls the condition once a frame and passes on changes; the remembered answer starts empty,
 * which equals neither true nor false.
 */
#include "content/screens/ConditionView.h"

namespace content {

void ConditionView::LateUpdate() {
    const bool holds = _condition();
    if (holds != _shown) {
        _shown = holds;
        _show(holds);
    }
}

} // namespace content
