/*
 * Sends the page scene to the hub's page.
 */
#include "features/common/hub.h"

#include "frame/pages.h"

namespace gb {

void lightHubTab() {
    // Without a page scene the call does nothing.
    if (Pages* scene = pages()) scene->setOnlyPageIndex(Pages::hubPage);
}

void returnToHub() {
    pages()->changePageView(Pages::hubPage);
}

}  // namespace gb
