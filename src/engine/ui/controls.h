#pragma once

#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/ui/panel.h"

namespace gb {

/// A button's three states are separate: touchable (it answers), bright (it looks available) and
/// highlighted (it looks selected).
class Button : public Panel {
public:
    /// A state without a picture of its own shows the normal one; the dim state greys it.
    struct Faces {
        std::string normal;
        std::string highlighted;
        std::string dim;
    };

    Button();

    const Faces& faces() const { return faces_; }
    void setFaces(Faces faces);
    /// Made on first use.
    Label& title();
    void setTitle(std::string_view text) { title().setText(text); }

    bool bright() const { return bright_; }
    void setBright(bool bright);
    bool highlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    /// Both bright and touchable, or neither.
    void setEnabled(bool enabled);
    /// What a press adds to the scale; negative shrinks.
    void setPressZoom(float zoom) { pressZoom_ = zoom; }

protected:
    Node* copy() const override { return new Button(*this); }
    void touched(const Touch& touch) override;

private:
    void showFace();
    void showPressed(bool pressed);

    Faces faces_;
    float pressZoom_ = -0.06f;
    bool bright_ = true;
    bool highlighted_ = false;
    bool pressed_ = false;
    Vec2 restingScale_;
};

class CheckBox : public Node {
public:
    CheckBox();

    void setImages(std::string_view box, std::string_view tick);
    bool selected() const { return selected_; }
    /// Does not call back.
    void setSelected(bool selected) { selected_ = selected; }
    void onChange(Callback<bool> callback) { changed_ = std::move(callback); }
    /// A disabled box is grey and ignores taps.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }

protected:
    CheckBox(const CheckBox& other);
    Node* copy() const override { return new CheckBox(*this); }
    void draw(DrawList& list, const DrawState& state) const override;
    Size measureContent(Constraint) const override { return box_ ? box_->size : Size{}; }

private:
    void toggleOnTap();

    const Image* box_ = nullptr;
    const Image* tick_ = nullptr;
    bool selected_ = false;
    bool enabled_ = true;
    Callback<bool> changed_;
};

/// Fills from the left.
class ProgressBar : public Node {
public:
    void setTrack(std::string_view image);
    void setFill(std::string_view image);
    /// The gap between the track's edge and the fill.
    void setInset(float inset) { inset_ = inset; }

    /// From 0 to 100.
    float percent() const { return percent_; }
    void setPercent(double percent);
    /// Empty when `whole` is not above 0.
    void setShare(double part, double whole) { setPercent(whole > 0 ? 100 * part / whole : 0); }

protected:
    Node* copy() const override { return new ProgressBar(*this); }
    void draw(DrawList& list, const DrawState& state) const override;
    Size measureContent(Constraint) const override { return fill_ ? fill_->size : Size{}; }

private:
    const Image* track_ = nullptr;
    const Image* fill_ = nullptr;
    float inset_ = 0;
    float percent_ = 0;
};

namespace act {
/// For a ProgressBar to run.
Action progressTo(double duration, float percent);
}  // namespace act

/// One line of typed text. A tap gives it the keyboard.
class EditBox : public TextInput {
public:
    enum class Event { began, changed, ended, returned };

    EditBox();

    std::string text() const;
    /// Does not call back.
    void setText(std::string_view text);
    void setPlaceholder(std::string_view text);
    /// In characters; 0 is no limit.
    void setLimit(size_t limit) { limit_ = limit; }
    void setStyle(const TextStyle& style);
    void setBackground(std::string_view image);
    void onEvent(Callback<Event> callback) { listener_ = std::move(callback); }
    /// How a stretch of the text is drawn, pictures for codes say; by default as it is typed. The text
    /// itself, and what `text()` gives, stay as typed.
    using Display = std::function<std::vector<TextRun>(std::string_view text)>;
    void setDisplay(Display display);

    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    void pressKey(Key key) override;
    void focusLost() override;

protected:
    EditBox(const EditBox& other);
    Node* copy() const override { return new EditBox(*this); }
    void draw(DrawList& list, const DrawState& state) const override;
    void arrange() override;

private:
    void focusOnTap();
    void beginEditing();
    void edited();
    float widthOf(std::u32string_view text) const;
    std::vector<TextRun> shown(std::u32string_view text) const;

    std::u32string text_;
    std::u32string composition_;
    std::string placeholder_;
    size_t caret_ = 0;
    size_t limit_ = 0;
    TextStyle style_;
    const Image* background_ = nullptr;
    Callback<Event> listener_;
    Display display_;
    bool editing_ = false;
};

}  // namespace gb
