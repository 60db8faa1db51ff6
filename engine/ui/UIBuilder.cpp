/*
 * Builds themed UI parts by stacking small builders: createUIObject makes the object, createImage
 * or createLabel adds its graphic, and the larger builders combine those into buttons, panels,
 * toggles, bars, windows and scroll views. The lower ones take a style or theme as an argument,
 * while the later ones read Theme::get() themselves and position the result through place. Sibling
 * order matters throughout, since later children lie above earlier ones. Values are copied from
 * the theme at build time, so parts already built do not follow a later Theme::reload().
 */
#include "engine/ui/UIBuilder.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

namespace engine::ui {

Image& createImage(std::string name, Object& parent, Vec2 size, Color color) {
    RectTransform& rect = createUIObject(std::move(name), parent, size);
    Image& image = rect.object().addComponent<Image>();
    image.setColor(color);
    return image;
}

Image& createSpriteImage(std::string name, Object& parent, Vec2 size, std::string sprite) {
    Image& image = createImage(std::move(name), parent, size);
    image.setSpriteName(std::move(sprite));
    image.setType(ImageType::Sliced);
    return image;
}

void applyTextStyle(Text& text, const TextStyle& style) {
    text.setFontSize(style.size);
    text.setBestFit(true);
    // The lower bound is capped at the style's size so the range never inverts: a style of size 14
    // with the default minimum of 20 gives 14 to 14.
    text.setBestFitSizes(std::min(style.minSize, style.size), style.size);
    text.setColor(style.color);
    text.setBold(style.bold);
    text.setItalic(style.italic);
    text.setShadow(style.shadow, style.shadowOffset);
}

Text& createLabel(std::string name, Object& parent, Vec2 size, const TextStyle& style, TextAlign align) {
    RectTransform& rect = createUIObject(std::move(name), parent, size);
    Text& text = rect.object().addComponent<Text>();
    applyTextStyle(text, style);
    text.setAlignment(align);
    // Labels let raycasts through, so a tap on a button's caption reaches the face beneath it.
    text.setRaycastTarget(false);
    return text;
}

ThemedButton createButton(std::string name, Object& parent, Vec2 size, const ButtonStyle& style, std::string text,
                          const Theme& theme) {
    Image& face = createSpriteImage(std::move(name), parent, size, style.sprite);
    Button& button = face.object().addComponent<Button>();
    button.setPressedScale(theme.pressedScale);
    Text& label = createLabel("Text", face.object(), size, style.label);
    // The size given to createLabel is replaced here: the label follows the face, inset by the
    // padding. With padding 24 by 12, a 300 by 100 face leaves 252 by 76 for the text, and
    // resizing the face later resizes the label too.
    label.rectTransform().stretchToParent();
    label.rectTransform().setOffsetMin({style.padding.x, style.padding.y});
    label.rectTransform().setOffsetMax({-style.padding.x, -style.padding.y});
    label.setText(std::move(text));
    button.addTintedGraphic(&label);
    return {&button, &face, &label};
}

Button& createCloseButton(std::string name, Object& parent, float size, const Theme& theme) {
    Image& face = createSpriteImage(std::move(name), parent, {size, size}, theme.closeSprite);
    // Undoes the slicing set by createSpriteImage, so the cross scales as one picture with the
    // face instead of being cut into nine parts.
    face.setType(ImageType::Simple);
    face.setPreserveAspect(true);
    Button& button = face.object().addComponent<Button>();
    button.setPressedScale(theme.pressedScale);
    return button;
}

RectTransform& createPanel(std::string name, Object& parent, Vec2 size, const Theme& theme) {
    RectTransform& holder = createUIObject(std::move(name), parent, size);
    // The shadow is made before the face so that it lies underneath. Its rectangle is the
    // holder's, grown by the spread and moved by the offset: with the default spread 24 and offset
    // (0, -14) it reaches 24 past each side, 38 below and 10 above.
    Image& shadow = createSpriteImage("Shadow", holder.object(), size, theme.shadowSprite);
    shadow.rectTransform().stretchToParent();
    float spread = theme.shadowSpread;
    Vec2 at = theme.shadowOffset;
    shadow.rectTransform().setOffsetMin({at.x - spread, at.y - spread});
    shadow.rectTransform().setOffsetMax({at.x + spread, at.y + spread});
    // The shadow extends past the panel, so as a raycast target it would catch taps outside the
    // visible face.
    shadow.setRaycastTarget(false);
    Image& face = createSpriteImage("Face", holder.object(), size, theme.panelSprite);
    face.rectTransform().stretchToParent();
    return holder;
}

Image& createDimmer(std::string name, Object& parent, const Theme& theme) {
    // No size is needed, because the stretch below takes it from the parent. Unlike the decorative
    // images here, it is left a raycast target so that it can block what lies behind.
    Image& dim = createImage(std::move(name), parent, {}, theme.dim);
    dim.rectTransform().stretchToParent();
    return dim;
}

Toggle& createToggle(std::string name, Object& parent, float size, const Theme& theme) {
    Image& box = createSpriteImage(std::move(name), parent, {size, size}, theme.toggleSprite);
    Toggle& toggle = box.object().addComponent<Toggle>();
    Image& tick = createSpriteImage("Tick", box.object(), {size, size}, theme.tickSprite);
    tick.setType(ImageType::Simple);
    tick.rectTransform().stretchToParent();
    tick.setRaycastTarget(false);
    // setGraphic matches the tick to the toggle's state at once; a new toggle starts on, so its
    // tick starts enabled.
    toggle.setGraphic(&tick);
    toggle.setPressedScale(theme.pressedScale);
    return toggle;
}

// The name is looked up once, here, and the colour is kept by value.
Tint::Tint(std::string_view paletteName) : color_(Theme::get().colour(paletteName)) {}

// Both anchors share one point, so the size does not depend on the parent's. With anchor (1, 1)
// and pos (-20, -20), the object's top right corner sits 20 units in from the parent's top right
// corner on both axes.
void place(RectTransform& rect, Vec2 pos, Vec2 anchor) {
    rect.setAnchors(anchor, anchor);
    rect.setPivot(anchor);
    rect.setAnchoredPosition(pos);
}

RectTransform& createNode(const std::string& name, Object& parent, Vec2 size, Vec2 pos, Vec2 anchor) {
    RectTransform& rect = createUIObject(name, parent, size);
    place(rect, pos, anchor);
    return rect;
}

Image& createBox(const std::string& name, Object& parent, Vec2 size, Tint color, Vec2 pos, Vec2 anchor) {
    Image& image = createSpriteImage(name, parent, size, Theme::get().plainSprite);
    image.setColor(color.get());
    image.setRaycastTarget(false);
    place(image.rectTransform(), pos, anchor);
    return image;
}

Image& createPicture(Image& frame, Vec2 size) {
    // White leaves the sprite's own colours unchanged when multiplied in; the zero alpha hides the
    // plain rectangle.
    Image& picture = createImage("Picture", frame.object(), size, Color{1.f, 1.f, 1.f, 0.f});
    picture.setRaycastTarget(false);
    return picture;
}

Text& createText(const std::string& name, Object& parent, Vec2 size, float fontSize, const std::string& text,
                 Tint color, Vec2 pos, TextAlign align) {
    TextStyle style = Theme::get().body;
    style.size = fontSize;
    // The minimum follows the requested size rather than the body style's: 40 may shrink to 16.
    style.minSize = fontSize * 0.4f;
    style.color = color.get();
    Text& label = createLabel(name, parent, size, style, align);
    label.rectTransform().setAnchoredPosition(pos);
    // Markup in the text is interpreted, so a caller showing literal text must allow for tags in
    // it.
    label.setRichText(true);
    label.setText(text);
    return label;
}

Button& createTextButton(const std::string& name, Object& parent, Vec2 size, std::string_view role,
                         const std::string& caption, Vec2 pos, Vec2 anchor, Text** captionOut) {
    const Theme& theme = Theme::get();
    ThemedButton made = createButton(name, parent, size, theme.button(role), caption, theme);
    // createButton leaves the button centred, so the face, which carries the Button component, is
    // moved afterwards.
    place(made.face->rectTransform(), pos, anchor);
    if (captionOut) *captionOut = made.label;
    return *made.button;
}

Image& createBar(const std::string& name, Object& parent, Vec2 size, Tint color, Vec2 pos, Vec2 anchor) {
    // The position and anchor go to the back, and the fill is its child. Callers receive the fill,
    // so moving or hiding the whole bar means going through the fill's parent.
    Image& back = createBox(name, parent, size, Palette::kBarBack, pos, anchor);
    Image& fill = createImage("Fill", back.object(), {}, color.get());
    fill.rectTransform().stretchToParent(4.f);
    fill.setType(ImageType::Filled);
    fill.setFillMethod(FillMethod::Horizontal);
    fill.setFillOrigin(0);
    fill.setRaycastTarget(false);
    return fill;
}

Object& createWindow(Object& panelRoot, Vec2 size, const std::string& title) {
    const Theme& theme = Theme::get();
    rectTransformOf(panelRoot).stretchToParent();
    createDimmer("Dim", panelRoot, theme);
    RectTransform& body = createPanel("Body", panelRoot, size, theme);
    Text& label = createLabel("Title", body.object(), {size.x - 80.f, 100.f}, theme.title);
    // Measured from the body's centre: for a height of 800 the title's centre is at 330, and its
    // 100 unit box ends 20 below the top edge.
    label.rectTransform().setAnchoredPosition({0.f, size.y / 2.f - 70.f});
    label.setText(title);
    // Hidden last, once everything is in place; the caller adds its parts to the returned body and
    // activates panelRoot to show it.
    panelRoot.setActive(false);
    return body.object();
}

namespace {

// The clipping view and its content, pinned to the start of the scrolling axis.
RectTransform& scrollView(const std::string& name, Object& parent, Vec2 size, bool vertical, Vec2 pos, Vec2 anchor) {
    RectTransform& view = createNode(name, parent, size, pos, anchor);
    // Clear, but a raycast target, so a drag anywhere in the view scrolls it.
    createImage("Catcher", view.object(), {}, Color{0.f, 0.f, 0.f, 0.f}).rectTransform().stretchToParent();
    view.object().addComponent<RectMask2D>();
    ScrollRect& scroll = view.object().addComponent<ScrollRect>();
    scroll.setHorizontal(!vertical);
    scroll.setVertical(vertical);
    RectTransform& content = createUIObject("Content", view.object());
    // Vertical content spans the view's width, hangs from its top edge and grows downwards;
    // horizontal content spans the height and grows to the right from the left edge.
    const Vec2 start = vertical ? Vec2{0.5f, 1.f} : Vec2{0.f, 0.5f};
    content.setAnchors(vertical ? Vec2{0.f, 1.f} : Vec2{0.f, 0.f}, vertical ? Vec2{1.f, 1.f} : Vec2{0.f, 1.f});
    content.setPivot(start);
    // With stretched anchors, zero means exactly the view's size across the scrolling axis. Along
    // that axis the length comes from the fitter below.
    content.setSizeDelta({0.f, 0.f});
    scroll.setContent(&content);
    ContentSizeFitter& fit = content.object().addComponent<ContentSizeFitter>();
    if (vertical) fit.setVerticalFit(FitMode::PreferredSize);
    else fit.setHorizontalFit(FitMode::PreferredSize);
    return content;
}

} // namespace

Object& createScrollList(const std::string& name, Object& parent, const ScrollListDef& def, Vec2 pos, Vec2 anchor) {
    RectTransform& content = scrollView(name, parent, def.size, def.vertical, pos, anchor);
    // scrollView returns the content, so the ScrollRect is reached through its parent, the view.
    content.parentRect()->object().getComponent<ScrollRect>()->setCentreShortContent(def.centreShort);
    // The cast gives both branches the common base type, so the settings below serve either
    // direction.
    HorizontalOrVerticalLayoutGroup& layout =
        def.vertical ? static_cast<HorizontalOrVerticalLayoutGroup&>(content.object().addComponent<VerticalLayoutGroup>())
                     : content.object().addComponent<HorizontalLayoutGroup>();
    layout.setSpacing(def.spacing);
    layout.setPadding({def.padding, def.padding, def.padding, def.padding});
    layout.setChildAlignment(def.vertical ? TextAlign::UpperCenter : TextAlign::MiddleLeft);
    // Cells keep the size they were made at.
    layout.setChildControlWidth(false);
    layout.setChildControlHeight(false);
    layout.setChildForceExpandWidth(false);
    layout.setChildForceExpandHeight(false);
    return content.object();
}

Object& createScrollGrid(const std::string& name, Object& parent, const ScrollGridDef& def, Vec2 pos, Vec2 anchor) {
    RectTransform& content = scrollView(name, parent, def.size, def.vertical, pos, anchor);
    GridLayoutGroup& grid = content.object().addComponent<GridLayoutGroup>();
    grid.setCellSize(def.cellSize);
    grid.setSpacing(def.spacing);
    // Cells fill across the scrolling axis first. With columns at 3, seven cells make rows of 3, 3
    // and 1 when vertical, or columns of 3, 3 and 1 when horizontal, where the count limits rows.
    grid.setStartAxis(def.vertical ? GridAxis::Horizontal : GridAxis::Vertical);
    grid.setConstraint(def.vertical ? GridConstraint::FixedColumnCount : GridConstraint::FixedRowCount);
    grid.setConstraintCount(def.columns);
    grid.setPadding({def.padding, def.padding, def.padding, def.padding});
    grid.setChildAlignment(def.vertical ? TextAlign::UpperCenter : TextAlign::MiddleLeft);
    return content.object();
}

} // namespace engine::ui
