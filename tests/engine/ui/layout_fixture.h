#pragma once

#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "engine/ui/layout.h"
#include "support/driver.h"

namespace gb {

/// Shows layouts that a test writes itself.
class LayoutFixture : public testing::Test, public Driver {
protected:
    /// `body` is what stands inside <Layout>, starting on the file's second line.
    Layout& show(std::string_view body) {
        const std::string name = fmt::format("Sample{}", ++written_);
        writeFile(fmt::format("{}views/{}.xml", writable.path(), name),
                  fmt::format("<Layout>\n{}</Layout>", body));
        Owned<Layout> layout = layouts().load(name);
        Layout& shown = *layout;
        stage().replaceScene(std::move(layout));
        frame();
        return shown;
    }

    Vec2 middleOf(std::string_view path) { return node(path).worldBounds().center(); }

    Owner owner;

private:
    int written_ = 0;
};

}  // namespace gb
