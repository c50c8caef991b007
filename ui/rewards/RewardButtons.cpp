/*
 * Builds the reward layer: the gift, the two shaking offers, the speed-up timer text and the plate
 * game's board. Offer makes the common round button, which Build uses for the gift and Shaking
 * extends with a progress ring. Build puts the offers inside the safe area, hands the controlling
 * components their services and parts, and routes clicks on the rocket and the bag to the
 * ShakeButtonController. The board gets a canvas of its own and is built inactive. The returned
 * value points at the two controlling components.
 */
#include "ui/rewards/RewardButtons.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/ui/WidgetGroup.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/values/ESBool.h"
#include "game/GameController.h"
#include "game/art/ArtCatalog.h"
#include "ui/board/GameBoard.h"
#include "ui/board/PlateItem.h"
#include "ui/controller/UIController.h"
#include "ui/main/MainScreen.h"
#include "ui/rewards/GiftButton.h"
#include "ui/rewards/RewardLook.h"
#include "ui/rewards/ShakeButton.h"
#include "ui/rewards/ShakeButtonController.h"
#include "ui/widgets/TimerText.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using engine::Color;
using engine::GameObject;
using engine::UIImage;
using engine::UIText;
using foundation::LocalizedUtil;

namespace {

constexpr Color kCaptionBox{0.27f, 0.17f, 0.1f, 0.88f};
constexpr Color kBoardPanel{0.98f, 0.93f, 0.82f, 1};
constexpr float kOfferSize = 150;
// An offer's caption hangs over the lower edge of its round face.
constexpr float kCaptionAt = -4, kCaptionHeight = 48;
// With the present sizes this is 150 / 2 + 4 + 48 / 2 = 103: half the face, the caption's centre 4
// below its edge, and half the caption.
constexpr float kCaptionBelow = kOfferSize / 2 - kCaptionAt + kCaptionHeight / 2;  // from the face's middle
// Both sit about the aisle between the two rows of tables, clear of the stations. The gift
// stands at the right edge just above the double-income button, clear of the badge on its
// corner, whatever the screen's height; the shaking offers at the left one, under the
// restaurant list.
constexpr engine::Vec2 kGiftAnchor{1, 0}, kLeft{0, 0.5f};
// The face's middle is 16 + 103 = 119 above the double-income button's top, which leaves 16 units
// free under the caption. The caption is 180 wide, so at 96 from the edge it keeps a margin of 6.
constexpr engine::Vec2 kGiftAt{-96, MainScreen::kDoubleIncomeTop + 16 + kCaptionBelow};
constexpr engine::Vec2 kOfferAt{96, -560};

// Pictures ignore touches, so a tap on one reaches the button or hit area it decorates.
UIImage& Picture(GameObject& parent, std::string name, std::string_view sprite, engine::Vec2 at, float size) {
  GameObject& o = UIStyle::Place(parent, std::move(name), {0.5f, 0.5f}, at, {size, size}).gameObject();
  auto& image = o.AddComponent<UIImage>(sprite);
  image.SetRaycastTarget(false);
  return image;
}

// A round offer with its picture, a caption under it and the video mark.
GameObject& Offer(GameObject& parent, std::string name, std::string_view sprite, Color tint, std::string caption,
                  engine::Vec2 anchor, engine::Vec2 at) {
  GameObject& o = UIStyle::Place(parent, std::move(name), anchor, at, {kOfferSize, kOfferSize}).gameObject();
  auto& face = o.AddComponent<UIImage>("Shape/Circle");
  face.SetColor(tint);
  o.AddComponent<engine::Button>();
  Picture(o, "Icon", sprite, {0, 10}, 100);
  GameObject& box = UIStyle::Place(o, "Caption", {0.5f, 0}, {0, kCaptionAt}, {180, kCaptionHeight}).gameObject();
  UIStyle::Sliced(box, "UI/Panel", kCaptionBox, 24).SetRaycastTarget(false);
  auto& text = UIStyle::Label(box, "Text", std::move(caption), 28, UIStyle::kCream, {0, 0}, {172, 44});
  text.SetBold(true);
  text.SetBestFit(18);
  RewardLook::VideoMark(o);
  return o;
}

// The rocket and the bag are both built at kOfferAt, so they share one spot, and both start
// hidden.
ShakeButton& Shaking(GameObject& parent, std::string name, std::string_view sprite, Color tint, std::string caption) {
  GameObject& o = Offer(parent, std::move(name), sprite, tint, std::move(caption), kLeft, kOfferAt);
  // The time left, as a ring filling the round face from below.
  GameObject& ring = UIStyle::Place(o, "Progress", {0.5f, 0.5f}, {0, 0}, {kOfferSize + 18, kOfferSize + 18}).gameObject();
  // First among the children, so the icon and caption that Offer added earlier draw over the ring.
  ring.SetSiblingIndex(0);
  auto& progress = ring.AddComponent<UIImage>("Shape/Circle");
  progress.SetColor({1, 0.95f, 0.6f, 0.9f});
  progress.SetFilled(UIImage::FillMethod::Vertical);
  progress.SetRaycastTarget(false);
  auto& shake = o.AddComponent<ShakeButton>();
  shake.progress = &progress;
  o.SetActive(false);
  return shake;
}

// A plain object (no rectangle, so tweens move it) with a picture over it.
GameObject& Loose(GameObject& parent, std::string name, std::string_view sprite, engine::Vec3 at, float size) {
  GameObject& o = parent.world().CreateObject(std::move(name), &parent);
  o.transform().SetLocalPosition(at);
  Picture(o, "Image", sprite, {0, 0}, size);
  return o;
}

GameBoard& BuildBoard(engine::World& world) {
  GameObject& root = world.CreateObject("PlateGame");
  // Done before GameBoard is added, so assembling the board does not start one.
  root.SetActive(false);  // a game starts each time it is shown
  root.AddComponent<engine::UICanvas>().SetSortingOrder(RewardButtons::kBoardSortingOrder);
  UIStyle::Backdrop(root);
  GameObject& panel = UIStyle::Panel(root, "Panel", {0, 0}, {940, 900}, kBoardPanel);
  UIStyle::Label(panel, "Title", LocalizedUtil::T("game"), 64, UIStyle::kInk, {0, 370}, {800, 96}).SetBold(true);
  static constexpr std::array<float, 3> kX{-290, 0, 290};
  static constexpr std::array<float, 2> kY{110, -200};
  // The list must not be empty, because its size divides the plate index below. With fewer foods
  // than plates the pictures repeat from the start.
  const auto foods = game::ArtCatalog::Foods();
  std::vector<engine::Ref<PlateItem>> plates;
  auto& board = root.AddComponent<GameBoard>();
  for (int i = 0; i < GameBoard::kPlates; ++i) {
    // Three columns and two rows: plate 4 has 4 % 3 = 1 and 4 / 3 = 1, so it stands at {0, -200}.
    // More than six plates would need another row in kY.
    const engine::Vec3 at{kX[static_cast<std::size_t>(i % 3)], kY[static_cast<std::size_t>(i / 3)], 0};
    GameObject& plate = world.CreateObject("Plate" + std::to_string(i), &panel);
    plate.transform().SetLocalPosition(at);
    Picture(plate, "Dish", "Dish/Plate", {0, -10}, 230);
    GameObject& food = Loose(plate, "Food", game::ArtCatalog::Food(foods[static_cast<std::size_t>(i) % foods.size()]),
                             {0, -8, 0}, 112);
    GameObject& lid = Loose(plate, "Lid", "UI/Cloche", {0, 0, 0}, 220);
    // One invisible square takes the taps for the whole plate and stays put when the lid moves. It
    // is 240 wide with columns 290 apart, so 50 units separate neighbours.
    GameObject& hit = UIStyle::Place(plate, "Hit", {0.5f, 0.5f}, {0, 0}, {240, 240}).gameObject();
    hit.AddComponent<UIImage>().SetColor({1, 1, 1, 0});
    auto& item = plate.AddComponent<PlateItem>();
    item.Food = &food;
    item.Lid = &lid;
    item.Button = &hit.AddComponent<engine::Button>();
    item.board = &board;
    plates.push_back(&item);
  }
  GameObject& timerBg = UIStyle::Place(panel, "TimerBg", {0.5f, 0.5f}, {0, -30}, {240, 240}).gameObject();
  timerBg.AddComponent<UIImage>("Shape/Circle").SetColor({0.2f, 0.12f, 0.06f, 0.8f});
  auto& count = UIStyle::Label(timerBg, "Count", "3", 150, UIStyle::kCream, {0, 0}, {220, 220});
  count.SetBold(true);
  // Under the plates: the lids only ever rise, so none passes over it.
  auto& hint = UIStyle::Label(panel, "Hint", LocalizedUtil::T("game_hint"), 44, UIStyle::kInk, {0, -388}, {860, 92});
  hint.SetWrap(true);
  hint.SetBestFit(24);
  // The last child of the panel, so it draws over the plates and the hint.
  GameObject& finger = Loose(panel, "Finger", "UI/Finger", {0, 0, 0}, 130);
  finger.SetActive(false);
  board.PlateItems = std::move(plates);
  board.CountDownText = &count;
  board.TimerBg = &timerBg;
  board.finger = &finger;
  board.HintText = &hint;
  return board;
}

}  // namespace

RewardButtons RewardButtons::Build(engine::World& world, game::GameController& controller, UIController& ui,
                                   std::shared_ptr<game::RewardedVideo> video,
                                   std::shared_ptr<game::StatReporter> stats) {
  GameObject& root = world.CreateObject("Rewards");
  root.AddComponent<engine::UICanvas>().SetSortingOrder(kSortingOrder);
  GameObject& safe = UIStyle::Stretch(root, "Safe").gameObject();
  safe.AddComponent<engine::SafeArea>();

  // GiftButton sits on this holder, not on the button it hides, so the component stays active
  // while the button is away.
  GameObject& giftHolder = UIStyle::Stretch(safe, "Gift").gameObject();
  GameObject& giftButton = Offer(giftHolder, "Button", "UI/Gift", UIStyle::kRed, LocalizedUtil::T("free_cash"), kGiftAnchor, kGiftAt);
  auto& gift = giftHolder.AddComponent<GiftButton>();
  gift.gameController = &controller;
  gift.uiController = &ui;
  gift.button = &giftButton;
  // Copied here and moved into the shakes afterwards; the other order would leave the gift with
  // empty pointers.
  gift.video = video;
  gift.stats = stats;

  auto& shakes = safe.AddComponent<ShakeButtonController>();
  shakes.gameController = &controller;
  shakes.uiController = &ui;
  shakes.video = std::move(video);
  shakes.stats = std::move(stats);
  shakes.rocket = &Shaking(safe, "Rocket", "UI/Rocket", UIStyle::kBlue, LocalizedUtil::T("speed_up"));
  shakes.bag = &Shaking(safe, "Bag", "UI/Bag", UIStyle::kOrange, LocalizedUtil::T("game"));
  engine::Ref<ShakeButtonController> ref = &shakes;
  // Offer gave the object its Button, so the lookup is used without a null check. The listener
  // tests ref in case the controller is gone.
  shakes.rocket->gameObject().GetComponent<engine::Button>()->OnClick().AddListener([ref] {
    if (ref) ref->OnRocketClick();
  });
  shakes.bag->gameObject().GetComponent<engine::Button>()->OnClick().AddListener([ref] {
    if (ref) ref->OnBagClick();
  });
  // At y -560 + 110 = -450 and 60 high, its lower edge at -480 lies just above the face, which
  // ends at -560 + 75 = -485.
  GameObject& timer = UIStyle::Place(safe, "SpeedUpTimer", kLeft, {kOfferAt.x, kOfferAt.y + 110}, {190, 60}).gameObject();
  auto& text = timer.AddComponent<UIText>("", 44);
  text.SetBold(true);
  text.SetColor({1, 0.86f, 0.3f, 1});
  text.SetOutlineColor({0.2f, 0.1f, 0.02f, 0.9f});
  text.SetRaycastTarget(false);
  // The text is disabled rather than its object, so the TimerText added next sits on an active
  // object.
  text.SetEnabled(false);
  shakes.timerText = &timer.AddComponent<TimerText>();
  // The board is a root object of its own, so hiding the group on the Rewards root leaves it
  // visible.
  shakes.embeddedGame = &BuildBoard(world);
  // The gift, the bag and the rocket would show through the board's dim: they wait hidden.
  shakes.embeddedGame->hideWhilePlaying.emplace_back(&root.AddComponent<engine::WidgetGroup>());
  return {&gift, &shakes};
}

}  // namespace ui
