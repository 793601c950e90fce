// Turns pictures into the form in which the game ships them: glyphbeast-pack IN OUT [IN OUT...].
// `--form` prints the number of that form, which changes whenever its files do.

#include <fmt/core.h>

#include <fstream>

#include "engine/render/packed.h"

namespace {

constexpr int form = 2;
/// Higher levels take far longer to bake and save little; reading is as fast at any level.
constexpr int level = 9;

bool pack(const std::string& from, const std::string& to) {
    const auto pixels = gb::Pixels::load(from);
    if (!pixels) return false;
    const std::vector<uint8_t> bytes = gb::packed(*pixels, level);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words == std::vector<std::string>{"--form"}) {
        fmt::print("{}\n", form);
        return 0;
    }
    if (words.empty() || words.size() % 2 != 0) {
        fmt::print(stderr, "usage: glyphbeast-pack IN OUT [IN OUT...], or --form\n");
        return 2;
    }
    for (size_t i = 0; i < words.size(); i += 2) {
        if (!pack(words[i], words[i + 1])) {
            fmt::print(stderr, "glyphbeast-pack: cannot read {} as a picture, or write {}\n", words[i],
                       words[i + 1]);
            return 1;
        }
    }
}
