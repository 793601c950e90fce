#pragma once

#include <optional>

#include "engine/text/label.h"

namespace gb {

/// Face NN is drawn from the picture with this prefix and the two digits.
inline constexpr std::string_view FACIALICONPATH = "face.";
inline constexpr int faceCount = 32;
/// What a face costs in the length limits of chat and letters: its code's characters.
inline constexpr int faceCodeLength = 4;

/// A stretch of a rich line: words, or a face.
struct MessageSegment {
    std::string text;
    /// The face's two digits, in place of text.
    std::string face;
    std::optional<Color> color;
    float size = 22;
    int opacity = 255;
};

/// "[07]"
std::string faceCode(int face);
/// How many face codes a text holds.
int countFaces(std::string_view text);
/// Characters, a face code counting as its four.
int countCharacters(std::string_view text);

class EditBox;

/// Appends a face's code to what is being written, unless it holds `most` faces already: then it says so.
/// The field shows its faces as pictures from then on.
void appendFace(EditBox& input, int face, int most);

/// A line of text with faces, which wraps at a width and keeps a least size: chat bubbles, the
/// ticker and mail rows.
class MessageItem : public Node {
public:
    /// Faces are written as two digits in square brackets.
    void initWithStr(std::string_view text, float maxWidth, float minWidth, float minHeight);
    void init(const std::vector<MessageSegment>& segments, float maxWidth, float minWidth, float minHeight);

    static std::vector<MessageSegment> encodeStr2Table(std::string_view text);

    /// The words, with faces as their codes.
    std::string text() const;

protected:
    Node* copy() const override { return new MessageItem(*this); }
};

}  // namespace gb
