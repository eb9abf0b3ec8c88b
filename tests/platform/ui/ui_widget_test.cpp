/*
 * Checks how widgets derive what is drawn from the tree above them: alpha, visibility, rectangles,
 * order and the content of draw items. Each test builds a small tree and reads the results in the
 * same Run, so setters must take effect without a frame passing. BuildDrawList is the common end
 * point, listing visible widgets from back to front.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace platform {
namespace {

using testing_support::UIFixture;
using UIWidgetTest = UIFixture;

TEST_F(UIWidgetTest, AlphaMultipliesDownTheTree) {
  Run([&] {
    UIPanel& panel = MakeWidget<UIPanel>("panel", {}, 0, 0);
    panel.SetAlpha(0.5f);
    UISprite& frame = MakeWidget<UISprite>("frame", {}, 200, 200, 0, &panel.gameObject());
    frame.SetAlpha(0.8f);
    GameObject& plain = Make("plain", {}, &frame.gameObject());  // no widget: passes alpha on
    UILabel& label = MakeWidget<UILabel>("label", {}, 50, 20, 0, &plain);
    label.SetAlpha(0.5f);

    // Alphas multiply from the panel down: 0.5 x 0.8 = 0.4 for the frame, and 0.4 x 0.5 = 0.2 for
    // the label.
    EXPECT_FLOAT_EQ(frame.FinalAlpha(), 0.4f);
    EXPECT_FLOAT_EQ(label.FinalAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(label.FinalColor().a, 0.2f);
    EXPECT_TRUE(label.IsVisible());

    panel.SetAlpha(0.0f);
    EXPECT_FALSE(label.IsVisible());
    EXPECT_TRUE(BuildDrawList().empty());
    panel.SetAlpha(1.0f);
    // An inactive object hides everything below it even though it has no widget itself, while the
    // frame above it stays.
    plain.SetActive(false);
    EXPECT_FALSE(label.IsVisible());
    ASSERT_EQ(BuildDrawList().size(), 1u);  // the frame only
    EXPECT_FLOAT_EQ(BuildDrawList()[0].color.a, 0.8f);
  });
}

TEST_F(UIWidgetTest, RectFollowsPivotParentsAndScale) {
  Run([&] {
    GameObject& group = Make("group", {100, 50});
    group.transform().SetLocalScale({2, 2, 1});
    UISprite& centred = MakeWidget<UISprite>("centred", {10, 0}, 40, 20, 0, &group);
    // The centre is at 100 + 2 x 10 = 120, and the doubled size is 80 x 40, so x runs from 80 to
    // 160 and y from 30 to 70.
    EXPECT_EQ(centred.WorldRect(), (UIRect{80, 30, 160, 70}));
    UISprite& left = MakeWidget<UISprite>("left", {}, 40, 20, 0, &group);
    left.SetPivot(UIPivot::TopLeft);
    // The top left corner sits on the group's position (100, 50). Since y points up, the rectangle
    // reaches down from 50 to 10.
    EXPECT_EQ(left.WorldRect(), (UIRect{100, 10, 180, 50}));
  });
}

TEST_F(UIWidgetTest, RootConvertsBetweenPixelsAndInterfaceUnits) {
  Run([&] {
    EXPECT_FLOAT_EQ(root->pixelSizeAdjustment(), 2.0f);
    EXPECT_FLOAT_EQ(root->activeWidth(), 1280.0f);
    EXPECT_EQ(root->ScreenToUI({320, 180}), (Vector2{0, 0}));  // the screen centre
    EXPECT_EQ(root->ScreenToUI({0, 0}), (Vector2{-640, -360}));
    EXPECT_EQ(root->ScreenToUI({640, 360}), (Vector2{640, 360}));
    // An off-centre pixel must survive the round trip: (17, 300) becomes (-606, 240) in units and
    // comes back unchanged.
    EXPECT_EQ(root->UIToScreen(root->ScreenToUI({17, 300})), (Vector2{17, 300}));
  });
}

// Deeper panels draw over shallower ones whatever their widgets' depths; within a
// panel, widget depth and then hierarchy order decide.
TEST_F(UIWidgetTest, DrawOrderIsPanelDepthThenWidgetDepthThenHierarchy) {
  Run([&] {
    // The top panel is created first, so hierarchy order alone would draw it underneath; only its
    // depth of 5 puts it last.
    UIPanel& top = MakeWidget<UIPanel>("top", {}, 0, 0);
    top.SetDepth(5);
    UIPanel& bottom = MakeWidget<UIPanel>("bottom", {}, 0, 0);
    bottom.SetDepth(1);
    MakeWidget<UISprite>("top_low", {}, 10, 10, -3, &top.gameObject());
    MakeWidget<UISprite>("bottom_high", {}, 10, 10, 50, &bottom.gameObject());
    MakeWidget<UISprite>("bottom_first", {}, 10, 10, 0, &bottom.gameObject());
    UISprite& second = MakeWidget<UISprite>("bottom_second", {}, 10, 10, 0, &bottom.gameObject());
    MakeWidget<UISprite>("child_of_second", {}, 10, 10, 0, &second.gameObject());

    std::vector<std::string> order;
    for (const UIDrawItem& item : BuildDrawList()) order.push_back(item.widget->name());
    // Depth -3 in the deeper panel still draws after depth 50 in the other. At equal depth a
    // parent comes before its child, and siblings keep their order of creation.
    EXPECT_EQ(order, (std::vector<std::string>{"bottom_first", "bottom_second", "child_of_second",
                                               "bottom_high", "top_low"}));
  });
}

TEST_F(UIWidgetTest, DrawItemsCarryLabelRunsAndSpriteImages) {
  Run([&] {
    // Only this atlas names an image file, which is why the flag has an image and the box at first
    // has none.
    UIAtlas::Register("flags", {"de", "fr"}, "flags.png");
    UIAtlas::Register("plain", {"box"});
    UISprite& flag = MakeWidget<UISprite>("flag", {}, 30, 20, 0);
    flag.SetAtlas("flags");
    flag.SetSpriteName("fr");
    UISprite& box = MakeWidget<UISprite>("box", {}, 30, 20, 1);
    box.SetAtlas("plain");
    box.SetSpriteName("box");
    UILabel& label = MakeWidget<UILabel>("label", {}, 200, 40, 2);
    label.SetText("You: [ff0000]check[-]!");
    label.SetFontSize(30);
    label.SetColor({0, 1, 0, 0.5f});
    label.SetEffectColor(Color::Black());
    label.SetAlignment(UIAlignment::Left);

    EXPECT_TRUE(flag.HasImage());
    EXPECT_FALSE(box.HasImage());  // drawn as a flat rectangle
    // An icon is a glyph: a picture without an image, until the atlas is
    // registered again without it.
    UIAtlas::Find("plain")->SetSpriteGlyph("box", 0xE034);
    EXPECT_TRUE(box.HasImage());
    // Registering an atlas again under the same name replaces its contents, and the glyph given to
    // the box goes with them.
    UIAtlas::Register("plain", {"box"});
    EXPECT_FALSE(box.HasImage());
    // A name the atlas lacks shows its stand-in's picture, where it has one.
    flag.SetSpriteName("xk");
    EXPECT_FALSE(flag.HasImage());
    UIAtlas::Find("flags")->SetStandIn("de");
    EXPECT_TRUE(flag.HasImage());
    EXPECT_EQ(UIAtlas::Find("flags")->PictureOf("xk"), "de");
    EXPECT_EQ(UIAtlas::Find("flags")->PictureOf("fr"), "fr");
    flag.SetSpriteName("fr");
    const auto items = BuildDrawList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].spriteName, "fr");
    EXPECT_EQ(items[0].atlas, UIAtlas::Find("flags"));
    const UIDrawItem& text = items[2];
    EXPECT_EQ(text.kind, UIDrawItem::Kind::Label);
    // Markup is split into runs. Text outside a colour tag carries no colour, so it can take the
    // label's own.
    EXPECT_EQ(text.runs, (std::vector<MarkupRun>{{"You: ", std::nullopt},
                                                 {"check", Color{1, 0, 0, 1}},
                                                 {"!", std::nullopt}}));
    EXPECT_EQ(text.fontSize, 30);
    EXPECT_EQ(text.alignment, UIAlignment::Left);
    EXPECT_EQ(text.effectStyle, UILabelEffect::Outline);
    // The effect colour is opaque black, but it fades with the label, whose alpha is 0.5.
    EXPECT_FLOAT_EQ(text.effectColor.a, 0.5f);
    EXPECT_EQ(label.StrippedText(), "You: check!");
  });
}

TEST_F(UIWidgetTest, LabelSizeIsEstimatedUnlessMeasured) {
  Run([&] {
    UILabel& label = MakeWidget<UILabel>("label", {}, 10, 10);
    label.SetFontSize(20);
    // Each of the first two letters takes two bytes in UTF-8. Counting bytes would make the first
    // line four wide instead of two, and the tags must not count at all.
    label.SetText("[00ff00]\xD0\x96\xD0\x96[-]\nabc");  // two code points, then three
    // The estimate is 0.55 of the font size for each code point of the longest line and 1.2 for
    // each line, here 33 x 48.
    EXPECT_FLOAT_EQ(label.PrintedSize().x, 3 * 0.55f * 20);
    EXPECT_FLOAT_EQ(label.PrintedSize().y, 2 * 1.2f * 20);
    // The hook is set on the class and not on this label. Once present, its result replaces the
    // estimate entirely.
    UILabel::SetMeasureHook([](const std::vector<MarkupRun>&, int) { return Vector2{7, 9}; });
    EXPECT_EQ(label.PrintedSize(), (Vector2{7, 9}));
  });
}

}  // namespace
}  // namespace platform
