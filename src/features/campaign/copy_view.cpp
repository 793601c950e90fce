/*
 * Shows one difficulty's chapters on a tall map cut into pieces, and loads just the pieces around
 * the visible part. Choosing a tab stores the difficulty in the cache and rebuilds the map through
 * `setData`, since the chapter buttons carry ids of that difficulty. Scrolling goes to
 * `loadPieces`, which drops pieces out of range and builds missing ones. A tap on an open chapter
 * leads to `enterChapter`, which shows cached data or asks for it.
 */
#include "features/campaign/copy_view.h"

#include <numeric>

#include "cache/copy.h"
#include "cache/fight.h"
#include "cache/player.h"
#include "conf/campaign/copy.h"
#include "features/campaign/chapter_view.h"
#include "features/campaign/copy_proxy.h"
#include "features/common/screen.h"
#include "frame/effect_mgr.h"
#include "frame/pages.h"

namespace gb {
namespace {

// From the top piece down, so piece n has index n - 1.
constexpr std::array<float, 12> pieceHeights{1120, 1156, 988,  1266, 1267, 1315,
                                             1125, 1317, 1122, 1272, 1053, 1286};
constexpr int pieceCount = pieceHeights.size();
// The chapter count must be a multiple of the piece count: the division drops a remainder, and
// those chapters would get no button.
constexpr int chaptersPerPiece = campaign::chapterCount / pieceCount;
constexpr int markerEffect = 404801;
constexpr int switchEffect = 404827;

/// From the bottom of the map; piece 0 gives its whole height.
float lowerEdge(int piece) {
    // Adds up the pieces below the given one: 0 for piece 12, 1286 for piece 11, and 1286 + 1053 =
    // 2339 for piece 10.
    return std::accumulate(pieceHeights.begin() + piece, pieceHeights.end(), 0.f);
}

// Climbs from the bottom piece. Height 2000 is above 1286 but not above 2339, so it is in piece
// 11. Heights off the map give the nearest end, 12 or 1.
int pieceAt(float height) {
    int piece = pieceCount;
    while (piece > 1 && lowerEdge(piece - 1) < height) --piece;
    return piece;
}

// Has to match the button names in the piece layouts; `setData` also finds the furthest chapter by
// it.
std::string buttonName(int chapterNumber) {
    return fmt::format("Chapter_{}", chapterNumber);
}

}  // namespace

std::string landmarkPicture(int chapterNumber) {
    return fmt::format("res/views/ui_res/bg/stage{}.png", chapterNumber);
}

void CopyView::init() {
    // The full height is set up front so that the list can scroll over pieces that aren't loaded
    // yet.
    child("Map").setSize({size().width, lowerEdge(0)});
    child<ListView>("List").onScroll({this, [this](ScrollView::Event) { loadPieces(); }});

    tabs_.addButtons(child("Tabs"));
    tabs_.setBtnCallBack([this](int tab, bool) { return chooseDifficulty(tab); });
    for (const char* tab : {"Tab_1", "Tab_2"}) child(tab).setVisible(!globals().stop && !globals().banshu);

    using campaign::difficulties;
    const auto chosen =
        std::ranges::find(difficulties, cache().Copy->curHardLevel, &campaign::Difficulty::id);
    NextStep(int(chosen - difficulties.begin()) + 1);
    // `chooseDifficulty` can refuse the remembered difficulty for too low a level, which leaves no
    // tab selected; the first one then steps in.
    if (tabs_.getSelectedIndex() < 1) NextStep(1);
}

// Tabs count from 1, the table from 0. False refuses the switch and leaves difficulty and map
// untouched.
bool CopyView::chooseDifficulty(int tab) {
    const campaign::Difficulty& difficulty = campaign::difficulties[tab - 1];
    if (cache().Player->getLevel() < difficulty.openLevel) {
        G_TipsOfstr(difficulty.id == campaign::elite.id ? tr("COPY_DESC14", difficulty.openLevel)
                                                        : tr("COPY_DESC20", difficulty.openLevel));
        return false;
    }
    mgr().effect->playOn(*this, switchEffect);
    // Set before `setData`, which reads the difficulty back from the cache.
    cache().Copy->curHardLevel = difficulty.id;
    setData();
    return true;
}

void CopyView::setData() {
    const CopyCache& copy = *cache().Copy;
    furthestChapter_ = campaign::chapterNumber(campaign::chapterOf(copy.furthestStage(copy.curHardLevel)));
    child("Map").removeAllChildren();
    // Cleared together with the nodes; a leftover key would make `loadPieces` take the piece for
    // loaded.
    pieces_.clear();

    ListView& list = child<ListView>("List");
    const int piecesAbove = (furthestChapter_ - 1) / chaptersPerPiece;
    // A rough jump, as it treats the pieces as equally high. It gets the piece of the furthest
    // chapter loaded, so that its button exists and `reveal` can then bring it into sight.
    list.scrollToPercent(100.f * float(piecesAbove) / pieceCount);
    loadPieces();
    if (const Node* marked = find(buttonName(furthestChapter_))) list.reveal(*marked);
}

void CopyView::loadPieces() {
    const ListView& list = child<ListView>("List");
    const float top = lowerEdge(0) - list.offset();
    // Piece numbers grow downwards. A list 1000 high at offset 1200 spans heights 13087 to 12087,
    // all in piece 2, yet piece 1 is loaded too, since the piece above the lowest is included.
    const int lowest = pieceAt(top - list.size().height);
    // A very tall screen can see past the piece above the lowest.
    const int highest = std::clamp(lowest - 1, 1, pieceAt(top));

    std::erase_if(pieces_, [&](const auto& loaded) {
        const bool isNeeded = loaded.first >= highest && loaded.first <= lowest;
        // The map holds the node, so erasing the weak entry alone would leave it on screen.
        if (!isNeeded && loaded.second) loaded.second->removeFromParent();
        return !isNeeded;
    });
    for (int piece = highest; piece <= lowest; ++piece) {
        if (!pieces_.contains(piece)) pieces_[piece] = loadPiece(piece);
    }
}

Node& CopyView::loadPiece(int piece) {
    Node& node = child("Map").adopt(layouts().load(fmt::format("ikonNode{}", piece)));
    node.setSize({size().width, pieceHeights[piece - 1]});
    node.setPosition({0, lowerEdge(piece)});
    // Piece 1 takes the first `chaptersPerPiece` numbers, piece 2 the next ones, and so on.
    for (int number = (piece - 1) * chaptersPerPiece + 1; number <= piece * chaptersPerPiece; ++number)
        fillChapter(node.child<Button>(buttonName(number)), number);
    return node;
}

void CopyView::fillChapter(Button& button, int number) {
    const int chapterId = campaign::chapterId(cache().Copy->curHardLevel, number);
    const bool isOpen = number <= furthestChapter_;
    button.child<Label>("Text_number").setNumber(number);
    button.child<Label>("Text_name").setText(chapterName(chapterId));
    button.child<Sprite>("Image_landmark").setImage(landmarkPicture(number));
    button.child("Image_lock").setVisible(!isOpen);
    button.onTap(bind([this, chapterId] { enterChapter(chapterId); }));
    button.setEnabled(isOpen);
    if (number == furthestChapter_) mgr().effect->playOn(button.child("Marker"), markerEffect);
}

void CopyView::enterChapter(int chapterId) {
    const bool isHeld = cache().Copy->getData(chapterId) != nullptr;
    // Position 0 opens the chapter at the top of its path.
    cache().Fight->curFightIndex = 0;
    // Without cached data the chapter view opens unfilled, and `CopyProxy::onChapter` fills it
    // when the reply comes.
    if (!isHeld) proxy().copy->reqChapter(chapterId);
    ChapterView* chapter = pages()->changeView(page, _viewname::COPY_CHAPTER);
    if (chapter && isHeld) chapter->setData();
}

}  // namespace gb
