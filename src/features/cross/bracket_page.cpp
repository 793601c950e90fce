/*
 * Draws a knockout bracket from a record and keeps it fresh. After initBracket() has bound the
 * controls, each setData() clears the page, places the finalists by index, collects them into the
 * matches they reached and then decides which matches are played, open for bets or still unknown.
 * A tap reads that result to open the games, a bet or a tip. A timer runs alongside, shows the
 * countdown and asks for a new record when it runs out; asked_, askedAtZero_ and pause_ keep it
 * from asking every second.
 */
#include "features/cross/bracket_page.h"

#include <algorithm>

#include "cache/cross.h"
#include "conf/head_code.h"
#include "engine/base/clock.h"
#include "engine/text/label.h"
#include "engine/ui/panel.h"
#include "features/common/screen.h"
#include "features/cross/cross_main_view.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

constexpr int askAgainAfter = 5;
constexpr int champion = 1;
/// The places write their names downwards, one character a line.
constexpr std::string_view oneALine = "\n";
/// A joint of the bracket is gold once the player it leads from has won the match that it leads to.
constexpr Color unlitJoint = Color::hex(0x4a4470);
constexpr Color litJoint = Color::hex(0xffd75a);

// Gives the place of a finalist counted from 1, or 0 for an index outside the bracket. Index 9
// stands third in bracketOrder, so it gets place 3.
int slotOf(int index) {
    const auto found = std::ranges::find(bracketOrder, index);
    return found == std::end(bracketOrder) ? 0 : int(found - std::begin(bracketOrder)) + 1;
}

std::string matchName(int stage, int number) {
    return fmt::format("Match{}_{}", stage, number);
}

// Rounds up, which turns a place into the number of its match: with two places a match, place 3
// gives (3 + 1) / 2 = 2. Meant for positive numbers.
int ceilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// Children that are not panels keep their look.
void light(Node& joint, bool lit) {
    for (Node* bar : joint.children())
        if (auto* panel = dynamic_cast<Panel*>(bar)) panel->setFill(lit ? litJoint : unlitJoint);
}

/// The sex that a head code gives, 1 where it gives none.
int sexOf(int headCode) {
    const int sex = G_Split_Back(headCode).sex;
    return sex == 2 ? 2 : 1;
}

}  // namespace

// Parts that are zero are left out, also in the middle: 3605 seconds show one hour and five
// seconds without minutes. Zero seconds give an empty text.
std::string countdownText(int seconds) {
    const int64_t parts[] = {seconds / secondsADay, seconds % secondsADay / 3600, seconds % 3600 / 60,
                             seconds % 60};
    constexpr const char* keys[] = {"DUI_DEC_71", "DUI_DEC_90", "DUI_DEC_91", "DUI_DEC_92"};
    std::string text;
    for (size_t i = 0; i < std::size(parts); ++i) {
        if (parts[i] > 0) text += tr(keys[i], parts[i]);
    }
    return text;
}

template <class Record>
void BracketPage<Record>::initBracket() {
    // Creates the entries of matches_, eight, four, two and one by stage. This has to come before
    // clearPage(), which resets the label and picture of each match by walking that map.
    for (const auto& [stage, count] : {std::pair{16, 8}, {8, 4}, {4, 2}, {2, 1}}) {
        for (int number = 1; number <= count; ++number) {
            const std::string name = matchName(stage, number);
            matches_[name].stage = stage;
            onTap(name, [this, name] { tapMatch(name); });
        }
    }
    clearPage();
    everySecondOnClock([this] { changeTimes(); });
    // A round's end asked for on a lost connection is never answered.
    mgr().NetMgr->resumed.connect(this, [this] { askAgain(); });
}

template <class Record>
void BracketPage<Record>::setData(Record& record) {
    // A reply ends the wait for an answer. If the timer had asked at zero and the reply has no
    // time left either, five seconds pass before the next request; a positive time clears that
    // state first, so the next run-out asks at once.
    asked_ = false;
    // The record is kept by pointer and read again on each tick, so it must outlive its use by the
    // page.
    data_ = &record;
    if (record.nextTime > 0) askedAtZero_ = false;
    pause_ = askedAtZero_ && record.nextTime <= 0 ? askAgainAfter : 0;
    changeTimes();
    std::vector<Finalist> entries = record.rankUkings;
    // Sorting a copy leaves the model's order alone and puts the finalist with the lower index
    // first in each match.
    std::ranges::stable_sort(entries, {}, &Finalist::index);
    // place() appends to the matches, so without clearing first a second reply would list each
    // finalist twice.
    clearPage();
    for (const Finalist& entry : entries) place(entry);
    classify(int(entries.size()));
}

template <class Record>
void BracketPage<Record>::clearPage() {
    resetLabels();
    for (const char* part : {"Image_frame", "Image_head", "Text_server", "Text_champion"})
        child(part).setVisible(false);
    child("Image_unknown").setVisible(true);
    for (int slot = 1; slot <= bracketPlaces; ++slot) {
        label(fmt::format("Text_pre_{}", slot)).setText("");
        label(fmt::format("Text_name_{}", slot)).setText("");
        light(child(fmt::format("Line1_{}", slot)), false);
    }
    for (int pair = 1; pair <= bracketPlaces / 2; ++pair) light(child(fmt::format("Line2_{}", pair)), false);
    for (int block = 1; block <= bracketPlaces / 4; ++block)
        light(child(fmt::format("Line3_{}", block)), false);
    for (auto& [name, match] : matches_) {
        match.entries.clear();
        match.played = false;
        label(name + "/Text_label").setText("?");
        sprite(name + "/Image_kind").setImage("image.LUXIANG");
    }
}

// A smaller `win` means a finalist got further, down to 1 for the champion. Index 9 with `win` 4
// stands at place 3, lights Line1_3 and Line2_2, and enters Match16_2, Match8_1 and Match4_1, but
// not the final.
template <class Record>
void BracketPage<Record>::place(const Finalist& entry) {
    const int slot = slotOf(entry.index);
    // A finalist without a place is not drawn, though he still counts in the total given to
    // classify().
    if (slot == 0) return;
    label(fmt::format("Text_pre_{}", slot)).setText(G_SplitStr(entry.namePre, oneALine));
    label(fmt::format("Text_name_{}", slot)).setText(G_SplitStr(entry.roleName, oneALine));
    if (entry.win <= 8) light(child(fmt::format("Line1_{}", slot)), true);
    if (entry.win <= 4) light(child(fmt::format("Line2_{}", ceilDiv(slot, 2))), true);
    if (entry.win <= 2) light(child(fmt::format("Line3_{}", ceilDiv(slot, 4))), true);
    matches_[matchName(16, ceilDiv(slot, 2))].entries.push_back(entry);
    if (entry.win <= 8) matches_[matchName(8, ceilDiv(slot, 4))].entries.push_back(entry);
    if (entry.win <= 4) matches_[matchName(4, ceilDiv(slot, 8))].entries.push_back(entry);
    if (entry.win <= 2) matches_[matchName(2, 1)].entries.push_back(entry);
    if (entry.win == champion) showChampion(entry);
}

template <class Record>
void BracketPage<Record>::showChampion(const Finalist& entry) {
    for (const char* part : {"Image_frame", "Image_head", "Text_server", "Text_champion"})
        child(part).setVisible(true);
    child("Image_unknown").setVisible(false);
    label("Text_champion").setText(crossName(entry.namePre, entry.roleName));
    label("Text_server").setText(tr("RES_RES_69"));
    sprite("Image_frame").setImage(G_Split_Back(entry.roleIcon).frame_img);
    sprite("Image_head").setImage(fmt::format("res/head/{}{}.png", sexOf(entry.roleIcon), championHead()));
}

template <class Record>
void BracketPage<Record>::classify(int total) {
    for (auto& [name, match] : matches_) {
        // A lone finalist in the last match is treated as unknown, like an empty match, unless he
        // is the only entry of the whole record.
        if (match.stage == 2 && match.entries.size() == 1 && total != 1) match.entries.clear();
        std::string text = "?";
        std::string picture = "image.LUXIANG";
        if (match.entries.size() == 1) text = tr("RES_RES_77");
        if (match.entries.size() >= 2) {
            // Two opponents with the same `win` have not been separated yet: 16 and 16 leave the
            // match open for bets, 8 and 16 mean that it was played.
            match.played = match.entries[0].win != match.entries[1].win;
            text = tr(match.played ? "RES_RES_59" : "RES_RES_58");
            if (!match.played) picture = "image.JINGCAI";
        }
        label(name + "/Text_label").setText(text);
        sprite(name + "/Image_kind").setImage(picture);
    }
}

template <class Record>
void BracketPage<Record>::tapMatch(const std::string& name) {
    const Match& match = matches_[name];
    // `played` is set only where there are at least two entries, so taking the first two stays in
    // range.
    if (match.played) return openGames({match.entries.begin(), match.entries.begin() + 2}, match.stage);
    if (match.entries.empty()) return G_TipsOfstr(tr("RES_RES_61"));
    if (match.entries.size() == 1) return G_TipsOfstr(tr("RES_RES_62"));
    openBet({match.entries[0], match.entries[1]});
}

template <class Record>
void BracketPage<Record>::changeTimes() {
    // The timer starts in initBracket(), before the first record has come.
    if (!data_) return;
    label("Text_phase").setText(phaseText(*data_));
    label("Text_time").setText(countdownText(std::max(data_->nextTime, 0)));
    if (data_->nextTime > 0 || asked_) return;
    // setData() calls this once itself, so a pause of 5 drops to 4 at once, reaches 0 after four
    // ticks, and the fifth tick asks.
    if (pause_ > 0) {
        --pause_;
        return;
    }
    asked_ = true;
    askedAtZero_ = true;
    askAgain();
}

// The member functions are defined in this source file, so each record type needs an instantiation
// here or its page will not link.
template class BracketPage<KingsWarReply>;
template class BracketPage<SecondContestReply>;

}  // namespace gb
