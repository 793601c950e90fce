/*
 * Turns text with face codes such as [07] into runs of words and pictures and lays them out in one
 * label. faceAt alone decides what is a code, and counting and splitting both rest on it, so they
 * agree on where a face begins. encodeStr2Table cuts a text into segments, from which init makes
 * the runs and the size of the node. Edit boxes use the same split through withFaces.
 */
#include "features/common/message_item.h"

#include <cmath>

#include "conf/text.h"
#include "engine/base/utf8.h"
#include "engine/render/images.h"
#include "engine/ui/controls.h"
#include "features/common/tips.h"

namespace gb {
namespace {

constexpr size_t codeLength = 4;

/// The two digits of a face code that starts at `at`, or nothing.
std::optional<std::string_view> faceAt(std::string_view text, size_t at) {
    // The length is checked first, so that reading up to `at + 3` stays inside the text.
    if (at + codeLength > text.size() || text[at] != '[' || text[at + 3] != ']') return std::nullopt;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!isDigit(text[at + 1]) || !isDigit(text[at + 2])) return std::nullopt;
    // The result points into `text`, so whoever keeps it must copy it.
    return text.substr(at + 1, 2);
}

/// A face as a picture, as high as a line of `textSize` or of the text around it; its code when it has none.
TextRun faceRun(std::string_view face, std::optional<float> textSize) {
    // For a text size of 22 the picture's size is 30.8; without a text size it is left open.
    const std::string picture = fmt::format("{}{}", FACIALICONPATH, face);
    if (images().exists(picture))
        return {.size = textSize ? std::optional(*textSize * 1.4f) : std::nullopt, .image = picture};
    return {.text = fmt::format("[{}]", face), .color = colors::white, .size = textSize};
}

/// What an input field shows of a text: its faces as pictures.
std::vector<TextRun> withFaces(std::string_view text) {
    std::vector<TextRun> runs;
    for (const MessageSegment& segment : MessageItem::encodeStr2Table(text))
        runs.push_back(segment.face.empty() ? TextRun{segment.text} : faceRun(segment.face, std::nullopt));
    return runs;
}

}  // namespace

std::string faceCode(int face) {
    // Pads to two digits, because faceAt accepts no single one.
    return fmt::format("[{:02}]", face);
}

int countFaces(std::string_view text) {
    int faces = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (faceAt(text, at)) {
            ++faces;
            // Moves to the closing bracket; the loop's own step then passes it.
            at += codeLength - 1;
        }
    }
    return faces;
}

int countCharacters(std::string_view text) {
    // Counts decoded characters, not bytes: 名字[07] makes 6.
    return static_cast<int>(utf8::decode(text).size());
}

void appendFace(EditBox& input, int face, int most) {
    if (countFaces(input.text()) >= most) return G_TipsOfstr(tr("CHAT_TIPS14", most));
    // Changes only what is displayed; the field's text keeps the codes, which countFaces needs at
    // the next call.
    input.setDisplay(withFaces);
    input.setText(input.text() + faceCode(face));
}

// "ab[07]c" gives the words "ab", the face "07" and the words "c". A malformed code such as "[7]"
// stays among the words.
std::vector<MessageSegment> MessageItem::encodeStr2Table(std::string_view text) {
    std::vector<MessageSegment> segments;
    size_t start = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto face = faceAt(text, at);
        if (!face) continue;
        // A face at the very start, or right after another, has no words before it and adds no
        // empty segment.
        if (at > start) segments.push_back({.text = std::string(text.substr(start, at - start))});
        segments.push_back({.face = std::string(*face)});
        at += codeLength - 1;
        start = at + 1;
    }
    if (start < text.size()) segments.push_back({.text = std::string(text.substr(start))});
    return segments;
}

void MessageItem::initWithStr(std::string_view text, float maxWidth, float minWidth, float minHeight) {
    init(encodeStr2Table(text), maxWidth, minWidth, minHeight);
}

void MessageItem::init(const std::vector<MessageSegment>& segments, float maxWidth, float minWidth,
                       float minHeight) {
    // Faces take this size, whatever their segment's own size is.
    constexpr float faceTextSize = 22;
    removeAllChildren();
    std::vector<TextRun> runs;
    for (const MessageSegment& segment : segments) {
        if (segment.face.empty()) {
            const Color color = segment.color.value_or(colors::white).withAlpha(segment.opacity);
            runs.push_back({.text = segment.text, .color = color, .size = segment.size});
            continue;
        }
        runs.push_back(faceRun(segment.face, faceTextSize));
    }
    Label& label = add<Label>("", TextStyle{.align = Align::start, .wraps = true});
    label.setName("Text_message");
    label.setRuns(std::move(runs));
    // Measured without a limit, which gives the width before wrapping.
    const Size natural = label.measure({});
    Size box{minWidth, minHeight};
    // With a least width of 50 and a greatest of 300, a text 30 wide gets the least box, while one
    // 420 wide wraps at 300 and the box grows to its wrapped height.
    if (natural.width > minWidth) {
        const Size wrapped = label.measure({.width = std::min(natural.width, maxWidth)});
        box = {std::min(natural.width, maxWidth), std::max(wrapped.height, minHeight)};
    }
    // A short text keeps its own width and starts at the left edge of the wider box.
    label.setSize({std::min(natural.width, maxWidth), box.height});
    label.setAnchor({0, 0.5f});
    label.setPosition({0, box.height / 2});
    setSize(box);
}

std::string MessageItem::text() const {
    // Before the first init there is no label, and the text is empty.
    const auto* label = find<Label>("Text_message");
    return label ? label->text() : std::string();
}

}  // namespace gb
