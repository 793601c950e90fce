/*
 * Fills the map rules view once, in init, with two list rows, each made of a heading, a picture
 * and numbered texts.
 */
#include "features/big_world/game_dec_view.h"

#include "features/common/screen.h"

namespace gb {

void DWorldGameDec::init() {
    auto& list = child<ListView>("List");
    for (int section = 1; section <= 2; ++section) {
        Node& part = list.appendRow();
        part.child<Sprite>("Image_heading").setImage(assetAt("font.DSJ", section));
        part.child<Sprite>("Image_picture").setImage(assetAt("image.BIGWORLD", section));
        Node& paragraphs = part.child("Paragraphs");
        const std::string key = section == 1 ? "RES_BIG_104" : "RES_BIG_105";
        // Counts up from 1 until a text is missing, so a gap ends the section: with entries 1, 2
        // and 4, only two paragraphs appear.
        for (int entry = 1; texts().find(fmt::format("{}.{}", key, entry)); ++entry) {
            Node& paragraph = paragraphs.adopt(layout().make("Paragraph"));
            paragraph.child<Label>("Text_paragraph").setText(trAt(key, entry));
        }
    }
}

}  // namespace gb
