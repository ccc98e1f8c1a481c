// The photo shoot's wallpapers (one throw per swipe, never for a straight line or a swipe
// begun on a control) and the photo filters (each plainly different, drawn by the filter
// cameras and kept once they are switched off).
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "decor/PhotoFixture.h"
#include "engine/core/Resources.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "src/decor/ActionsHandler.h"
#include "src/decor/FilterCamera.h"
#include "src/decor/FiltersController.h"
#include "src/decor/PhotoFilter.h"
#include "src/decor/SwipeWallpaper.h"
#include "src/presentation/AutoDestroy.h"
#include "src/presentation/TweenAnimator.h"

using namespace hairsalon;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using photo_test::PhotoFixture;

namespace {

class WallpaperTest : public PhotoFixture {
protected:
    void SetUp() override {
        PhotoFixture::SetUp();
        engine::Resources::RegisterTemplate("Wallpaper", [](Node& w) {
            w.AddComponent<engine::SpriteRenderer>();
            engine::RigidBody2D::Settings body;
            body.type = engine::RigidBody2D::BodyType::Kinematic;
            body.gravityScale = 0;
            w.AddComponent<engine::RigidBody2D>(body);
            w.AddComponent<AutoDestroy>()->destroyAfterMovement = true;
        });
        modes = Node::Create("Modes")->AddComponent<ActionsHandler>();
        modes->wallpapersAnimator = Node::Create("Backdrop")->AddComponent<TweenAnimator>();
        modes->wallpapersAnimator->data.resize(2);
        modes->wallpapersAnimator->PerformTween(1);
        stack = Node::Create("Wallpapers");
        swipe = Node::Create("Swipe")->AddComponent<SwipeWallpaper>();
        swipe->wallpapersParent = stack;
        swipe->actionsHandler = modes;
        swipe->mainCamera = camera;
        for (int i = 0; i < 20; ++i)
            swipe->wallpapers.push_back(engine::Sprite::Create(engine::Texture::Solid(4, 4, {static_cast<uint8_t>(10 * i), 0, 0, 255})));
        for (int i = 0; i < 3; ++i)
            engine::Resources::Instantiate("Wallpaper", stack)->GetComponent<engine::SpriteRenderer>()->sprite = swipe->wallpapers[static_cast<size_t>(i)];
        // A button in the top-left corner.
        Node* canvas = UiRoot();
        Node* b = Node::Create("Button", canvas);
        auto* r = b->AddComponent<engine::RectTransform>();
        r->anchorMin = r->anchorMax = {0, 1};
        r->sizeDelta = {300, 300};
        r->SetAnchoredPosition({150, -150});
        b->AddComponent<engine::Image>();
        Step();
    }
    // Wallpapers thrown so far (the index starts at 3 and does not wrap within a test).
    int Thrown() const { return swipe->wallpaperIndex - 3; }

    ActionsHandler* modes = nullptr;
    SwipeWallpaper* swipe = nullptr;
    Node* stack = nullptr;
};

TEST_F(WallpaperTest, OneSwipeThrowsOneWallpaperAndStraightLinesThrowNone) {
    Node* top = stack->GetChild(0);
    Glide({-4, -2, 0}, {4, 2, 0});
    EXPECT_EQ(Thrown(), 1);
    EXPECT_EQ(top->parent(), nullptr);  // off the stack, falling
    auto* rb = top->GetComponent<engine::RigidBody2D>();
    EXPECT_EQ(rb->bodyType(), engine::RigidBody2D::BodyType::Dynamic);
    EXPECT_FLOAT_EQ(rb->mass(), SwipeWallpaper::THROW_MASS);
    EXPECT_EQ(stack->childCount(), 3);  // a new one joined the bottom
    // A long swipe still throws only one.
    Glide({-4, -2, 0}, {4, 2, 0}, 40);
    EXPECT_EQ(Thrown(), 2);
    // Straight across, or straight up: no throw.
    Glide({-4, 0, 0}, {4, 0, 0});
    Glide({0, -3, 0}, {0, 3, 0});
    EXPECT_EQ(Thrown(), 2);
    // Sorting orders count down: the top of the stack draws over the rest.
    EXPECT_GT(stack->GetChild(0)->GetComponent<engine::SpriteRenderer>()->sortingOrder,
              stack->GetChild(2)->GetComponent<engine::SpriteRenderer>()->sortingOrder);
}

TEST_F(WallpaperTest, ASwipeFromAControlOrOutsideTheShootThrowsNothing) {
    // From the button in the top-left corner.
    const Vec3 onButton = camera->ScreenToWorldPoint({40, 140, 0});
    Glide(onButton, {4, -3, 0});
    EXPECT_EQ(Thrown(), 0);
    // With the backdrop away.
    modes->wallpapersAnimator->PerformTween(0);
    Glide({-4, -2, 0}, {4, 2, 0});
    EXPECT_EQ(Thrown(), 0);
    // A control may throw one without a swipe.
    modes->wallpapersAnimator->PerformTween(1);
    Press({1, 1, 0});
    Step();
    swipe->SwitchWallpaper(true);
    EXPECT_EQ(Thrown(), 1);
}

// Each filter's mean colour and spread over a photo with some of everything.
struct Look {
    double r = 0, g = 0, b = 0, spread = 0, corner = 0;
};
Look Measure(const engine::Texture& t) {
    Look l;
    const auto& px = t.pixels();
    const size_t n = px.size() / 4;
    double mean = 0;
    for (size_t i = 0; i < n; ++i) {
        l.r += px[i * 4];
        l.g += px[i * 4 + 1];
        l.b += px[i * 4 + 2];
    }
    l.r /= n, l.g /= n, l.b /= n;
    mean = (l.r + l.g + l.b) / 3;
    for (size_t i = 0; i < n; ++i) {
        const double y = (px[i * 4] + px[i * 4 + 1] + px[i * 4 + 2]) / 3.0;
        l.spread += (y - mean) * (y - mean);
    }
    l.spread = std::sqrt(l.spread / n);
    const engine::Color32 c = t.GetPixel(0, 0);
    l.corner = (c.r + c.g + c.b) / 3.0;
    return l;
}

std::shared_ptr<engine::Texture> Scene() {
    auto t = std::make_shared<engine::Texture>(96, 54);
    for (int y = 0; y < 54; ++y)
        for (int x = 0; x < 96; ++x)
            t->SetPixel(x, y, {static_cast<uint8_t>(60 + x * 2), static_cast<uint8_t>(80 + y * 3),
                               static_cast<uint8_t>(x < 48 ? 200 : 90), 255});
    return t;
}

TEST(PhotoFilterLooks, EveryFilterLooksPlainlyDifferent) {
    auto photo = Scene();
    std::vector<Look> looks{Measure(*photo)};
    for (int k = 0; k < PhotoFilter::COUNT; ++k) {
        auto t = photo->Resized(96, 54);
        PhotoFilter::Apply(static_cast<PhotoFilter::Kind>(k), t->mutablePixels(), 96, 54);
        looks.push_back(Measure(*t));
        for (size_t i = 3; i < t->pixels().size(); i += 4) ASSERT_EQ(t->pixels()[i], 255);
    }
    // Any two differ by at least 8 levels in some channel's mean, their spread or a corner.
    for (size_t a = 0; a < looks.size(); ++a)
        for (size_t b = a + 1; b < looks.size(); ++b) {
            const Look& x = looks[a];
            const Look& y = looks[b];
            const double d = std::max({std::fabs(x.r - y.r), std::fabs(x.g - y.g), std::fabs(x.b - y.b),
                                       std::fabs(x.spread - y.spread), std::fabs(x.corner - y.corner)});
            EXPECT_GE(d, 8.0) << "looks " << a << " and " << b;
        }
    // A black and white photo is grey.
    auto bw = photo->Resized(96, 54);
    PhotoFilter::Apply(PhotoFilter::Kind::BlackAndWhite, bw->mutablePixels(), 96, 54);
    const engine::Color32 c = bw->GetPixel(10, 10);
    EXPECT_EQ(c.r, c.g);
    EXPECT_EQ(c.g, c.b);
}

TEST_F(PhotoFixture, FilterCamerasDrawTheirLooksThenSwitchOffAndAFilterTapShowsOne) {
    SelectedPicture::Set(Scene());
    Node* canvas = UiRoot();
    auto* filters = Node::Create("Filters")->AddComponent<FiltersController>();
    filters->originalPicture = Node::Create("Photo")->AddComponent<engine::SpriteRenderer>();
    filters->renderPicture = Node::Create("Source", canvas)->AddComponent<engine::RawImage>();
    Node* cameras = Node::Create("FilterCameras");
    filters->filterCameras = cameras;
    for (int k = 0; k < PhotoFilter::COUNT; ++k) {
        auto* out = Node::Create("Filtered" + std::to_string(k), canvas)->AddComponent<engine::RawImage>();
        filters->filteredImages.emplace_back(out);
        auto* cam = Node::Create("Camera", cameras)->AddComponent<FilterCamera>();
        cam->source = filters->renderPicture;
        cam->output = out;
        cam->filter = static_cast<PhotoFilter::Kind>(k);
        cam->width = 48;
    }
    Step(3);
    // One camera draws a frame: the eight are done within the scene's first 0.2 s.
    EXPECT_TRUE(filters->filteredImages[1]->texture);
    EXPECT_FALSE(filters->filteredImages[7]->texture);
    Step(12);
    EXPECT_FALSE(cameras->activeSelf());
    EXPECT_FALSE(filters->renderPicture->node().activeSelf());
    std::set<std::vector<uint8_t>> distinct;
    for (const auto& f : filters->filteredImages) {
        ASSERT_TRUE(f->texture);
        EXPECT_EQ(f->texture->width(), 48);
        EXPECT_EQ(f->texture->height(), 27);
        distinct.insert(f->texture->pixels());
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(PhotoFilter::COUNT));
    // The edited photo starts as the photo; a filter tap shows that filter's picture.
    EXPECT_EQ(filters->originalPicture->sprite->texture(), SelectedPicture::texture);
    filters->SetFilter(2);
    EXPECT_EQ(filters->originalPicture->sprite->texture(), filters->filteredImages[2]->texture);
    filters->SetFilter(8);
    filters->SetFilter(-1);
    EXPECT_EQ(filters->originalPicture->sprite->texture(), filters->filteredImages[2]->texture);
}

}  // namespace
