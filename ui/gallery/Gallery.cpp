/*
 * Builds a single page of sample widgets and puts each into a fixed state by calling its own
 * methods. Build makes a camera if the world has none, then a canvas, a backdrop and a safe area,
 * and hands the safe area to one helper per section. Each helper draws a titled panel through
 * Section and places its samples relative to that panel's centre. Two heading buttons lead to
 * ShowDialogs and ShowWaiting, the latter starting a task that clears up after itself. Positions
 * are written out by hand, so a changed size usually means moving its neighbours and captions.
 */
#include "ui/gallery/Gallery.h"

#include <string>

#include "engine/async/DelayRealtime.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "ui/ModMenu.h"
#include "ui/ModTip.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/CommonPopup.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/TimerText.h"
#include "ui/widgets/UIStyle.h"
#include "ui/widgets/WaitTip.h"

namespace ui {

using namespace engine;

namespace {

// Used for both the camera and the backdrop image, so no seam shows where the canvas doesn't cover
// the view.
constexpr Color kBackground{0.99f, 0.9f, 0.75f, 1};
constexpr Color kCaption{0.5f, 0.4f, 0.3f, 1};
constexpr Color kField{1, 1, 1, 1};

// The default width suits samples set far apart; callers pass a smaller one where columns stand
// closer, such as 110 under the radial timer.
UIText& Caption(GameObject& parent, const std::string& text, Vec2 at, float width = 240) {
  return UIStyle::Label(parent, "Caption", text, 26, kCaption, at, {width, 36});
}

// top is the panel's upper edge measured from the middle of the parent, with y growing upwards.
// Buttons, with top 860 and height 180, is centred at 770 and ends at 680; the next section starts
// at 660. All sections keep this gap of 20, so making one taller means lowering those below it.
GameObject& Section(GameObject& canvas, const std::string& title, float top, float height) {
  GameObject& panel = UIStyle::Panel(canvas, title, {0, top - height / 2}, {1010, height});
  // The panel's left edge is at -505. A centre 160 to the right with a width of 280 starts the
  // title 20 units inside that edge.
  auto& t = UIStyle::Label(panel, "Title", title, 34, UIStyle::kInk, {-505 + 160, height / 2 - 34}, {280, 44});
  t.SetAlignment(TextAlignment::Left);
  t.SetBold(true);
  return panel;
}

void Buttons(GameObject& canvas) {
  GameObject& s = Section(canvas, "Buttons", 860, 180);
  const char* states[] = {"Normal", "Focused", "Pressed", "Disabled"};
  for (int i = 0; i < 4; ++i) {
    // Centres fall at -375, -125, 125 and 375, which leaves 30 units between buttons 220 wide.
    Button& b = UIStyle::Button(s, states[i], states[i], {-375.0f + 250.0f * static_cast<float>(i), -15}, {220, 96});
    if (i == 1) UIEventSystem::Of(canvas.world()).focus().Focus(&b, true);
    // A press with no release after it, so the button stays in its pressed look.
    if (i == 2) b.OnPointerDown({});
    if (i == 3) b.SetInteractable(false);
  }
}

void BaseButtonsAndToggles(GameObject& canvas) {
  GameObject& s = Section(canvas, "Two looks, toggles", 660, 200);
  for (int i = 0; i < 2; ++i) {
    Button& b = UIStyle::Button(s, i == 0 ? "Active" : "Inactive", "$ 1.2K", {-390.0f + 200.0f * static_cast<float>(i), -5},
                                {180, 96}, UIStyle::kGreen);
    // BaseButton sits on the same object as the Button and works on its label and image. The label
    // is found by the child name "Label", so that name has to match what UIStyle::Button creates.
    auto& base = b.gameObject().AddComponent<BaseButton>();
    base.buttonText = b.gameObject().Find("Label")->GetComponent<UIText>();
    base.buttonImage = b.gameObject().GetComponent<UIImage>();
    base.activeSprite = "UI/Button";
    base.inactiveSprite = "UI/Frame";
    // Comes after the references and both sprites are set, so the call has everything it needs to
    // show the state.
    base.SetInteractable(i == 0);
    Caption(s, i == 0 ? "active" : "inactive", {-390.0f + 200.0f * static_cast<float>(i), -78}, 180);
  }
  // Only the last two toggles join this group; the first two switch independently.
  auto& group = s.AddComponent<ToggleGroup>();
  for (int i = 0; i < 4; ++i) {
    // Centres are 30, 145, 260 and 375. The captions below sit at 87 and 317, the middle of each
    // pair.
    const float x = 30.0f + 115.0f * static_cast<float>(i);
    GameObject& box = UIStyle::Place(s, "Toggle", {0.5f, 0.5f}, {x, -5}, {84, 84}).gameObject();
    UIStyle::Sliced(box, "UI/Panel", {0.85f, 0.78f, 0.68f, 1}, 24);
    GameObject& check = UIStyle::Stretch(box, "Check", {6, 6}, {-6, -6}).gameObject();
    // The check mark takes no taps, so they reach the box under it, which carries the Toggle.
    check.AddComponent<UIImage>("UI/Check").SetRaycastTarget(false);
    auto& toggle = box.AddComponent<Toggle>();
    toggle.SetGraphic(&check);
    if (i >= 2) toggle.SetGroup(&group);
    // The second and fourth start on, which gives each pair one of either state. The group is set
    // first, so a grouped toggle is already a member when its state is chosen.
    toggle.SetIsOn(i == 1 || i == 3, false);
  }
  Caption(s, "off / on", {87, -78});
  Caption(s, "group of two", {317, -78});
}

void SlidersAndBars(GameObject& canvas) {
  GameObject& s = Section(canvas, "Sliders, fills", 440, 210);
  // Builds the bar, fill and handle, then wires them to the Slider. SetValue comes last so that it
  // has a fill and a handle to move.
  auto slider = [&](float value, float y) {
    GameObject& bar = UIStyle::Place(s, "Slider", {0.5f, 0.5f}, {-220, y}, {440, 30}).gameObject();
    UIStyle::Sliced(bar, "UI/Bar", {0.8f, 0.7f, 0.6f, 1}, 15);
    GameObject& fill = UIStyle::Stretch(bar, "Fill").gameObject();
    // The fill lets pointers through to the bar, which holds the Slider.
    UIStyle::Sliced(fill, "UI/Bar", UIStyle::kOrange, 15).SetRaycastTarget(false);
    GameObject& handle = UIStyle::Place(bar, "Handle", {0, 0.5f}, {}, {64, 64}).gameObject();
    handle.AddComponent<UIImage>("Shape/Circle").SetColor(Color::White());
    auto& sl = bar.AddComponent<Slider>();
    sl.SetTargetGraphic(handle.GetComponent<UIImage>());
    sl.SetFill(fill.GetComponent<RectTransform>());
    sl.SetHandle(handle.GetComponent<RectTransform>());
    sl.SetValue(value);
  };
  slider(0.3f, 25);
  slider(0.7f, -40);
  // Unlike a slider, the fill image keeps its full stretched size, and the fill amount decides how
  // much of it is drawn.
  auto fillBar = [&](float amount, float y, Color tint) {
    GameObject& back = UIStyle::Place(s, "Progress", {0.5f, 0.5f}, {200, y}, {280, 44}).gameObject();
    UIStyle::Sliced(back, "UI/Bar", {0.3f, 0.22f, 0.16f, 0.8f}, 22);
    GameObject& fill = UIStyle::Stretch(back, "Fill", {4, 4}, {-4, -4}).gameObject();
    auto& image = UIStyle::Sliced(fill, "UI/Bar", tint, 18);
    image.SetFilled(UIImage::FillMethod::Horizontal);
    image.SetFillAmount(amount);
  };
  fillBar(0.25f, 25, UIStyle::kGreen);
  fillBar(0.8f, -40, UIStyle::kBlue);
  // A radial timer: the sweep over a dark disc, a hole in the middle making it a ring.
  GameObject& timer = UIStyle::Place(s, "Timer", {0.5f, 0.5f}, {398, -8}, {110, 110}).gameObject();
  timer.AddComponent<UIImage>("Shape/Circle").SetColor({0.3f, 0.22f, 0.16f, 0.8f});
  // An inset of 5 makes the sweep 100 across and the hole's 22 makes that 66, so the visible ring
  // is 17 thick.
  auto& sweep = UIStyle::Stretch(timer, "Fill", {5, 5}, {-5, -5}).gameObject().AddComponent<UIImage>("Shape/Circle");
  sweep.SetColor(UIStyle::kOrange);
  sweep.SetFilled(UIImage::FillMethod::Radial360);
  sweep.SetFillAmount(0.65f);
  GameObject& hole = UIStyle::Stretch(timer, "Hole", {22, 22}, {-22, -22}).gameObject();
  // Painted in cream over the sweep rather than cut out, so it must be added after the sweep and
  // before the label.
  hole.AddComponent<UIImage>("Shape/Circle").SetColor(UIStyle::kCream);
  // Plain text, not bound to the sweep: change it together with the 0.65 fill above.
  UIStyle::Label(timer, "Left", "65%", 24, UIStyle::kInk, {}, {70, 30}).SetBold(true);
  // The right edge is at 475 + 17 = 492, just inside the panel's edge at 505.
  GameObject& tall = UIStyle::Place(s, "Vertical", {0.5f, 0.5f}, {475, -10}, {34, 140}).gameObject();
  UIStyle::Sliced(tall, "UI/Bar", {0.3f, 0.22f, 0.16f, 0.8f}, 16);
  auto& up = UIStyle::Sliced(UIStyle::Stretch(tall, "Fill", {4, 4}, {-4, -4}).gameObject(), "UI/Bar", UIStyle::kRed, 12);
  up.SetFilled(UIImage::FillMethod::Vertical);
  up.SetFillAmount(0.6f);
  Caption(s, "slider 0.3 and 0.7", {-220, -82}, 300);
  Caption(s, "filled 25% and 80%", {200, -82}, 280);
  Caption(s, "radial", {398, -82}, 110);
}

// The placeholder text also serves as the object's name, so each field can be found by it.
InputField& Field(GameObject& parent, const char* placeholder, Vec2 at) {
  GameObject& o = UIStyle::Place(parent, placeholder, {0.5f, 0.5f}, at, {460, 84}).gameObject();
  UIStyle::Sliced(o, "UI/Panel", kField, 24);
  auto& field = o.AddComponent<InputField>(36.0f);
  field.SetPlaceholder(placeholder);
  return field;
}

void Fields(GameObject& canvas) {
  GameObject& s = Section(canvas, "Text fields", 210, 300);
  Field(s, "Your name", {-245, 45});
  Caption(s, "placeholder", {-245, -8});
  InputField& editing = Field(s, "Restaurant", {245, 45});
  editing.SetText("Bistro");
  // The limit is 16 and the text has 6 characters, so the sample isn't cut.
  editing.SetCharacterLimit(16);
  editing.Submit();  // starts editing: the caret shows
  // Composing needs a field that is being edited, so it follows Submit.
  editing.Compose("月亮", 2);  // an input method's text, not yet committed
  Caption(s, "editing, composing", {245, -8});
  InputField& selected = Field(s, "Select", {-245, -70});
  selected.SetText("copy this");
  selected.Submit();  // starts editing
  // Sent after Submit for the same reason: the key acts on the text under edit.
  selected.Navigate(Key::SelectAll);
  Caption(s, "selection", {-245, -123});
  InputField& password = Field(s, "Password", {245, -70});
  // Set before the text, so the characters are masked from the start. This field isn't submitted
  // and shows its state at rest.
  password.SetContentType(InputField::ContentType::Password);
  password.SetText("secret99");
  Caption(s, "password", {245, -123});
}

void Texts(GameObject& canvas) {
  GameObject& s = Section(canvas, "Texts", -110, 300);
  const TextAlignment aligns[] = {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right};
  const char* names[] = {"Left", "Centre", "Right"};
  for (int i = 0; i < 3; ++i) {
    // Boxes 300 wide at -330, 0 and 330 leave gaps of 30. Each is named after the alignment it
    // shows.
    GameObject& box = UIStyle::Place(s, names[i], {0.5f, 0.5f}, {-330.0f + 330.0f * static_cast<float>(i), 55}, {300, 70}).gameObject();
    UIStyle::Sliced(box, "UI/Frame", {0.85f, 0.75f, 0.6f, 1}, 22).SetRaycastTarget(false);
    // Insets of 14 at the sides keep left- and right-aligned text off the frame.
    auto& t = UIStyle::Stretch(box, "Text", {14, 0}, {-14, 0}).gameObject().AddComponent<UIText>(names[i], 34);
    t.SetAlignment(aligns[i]);
    t.SetColor(UIStyle::kInk);
  }
  GameObject& para = UIStyle::Place(s, "Wrapped", {0.5f, 0.5f}, {-250, -65}, {480, 150}).gameObject();
  UIStyle::Sliced(para, "UI/Frame", {0.85f, 0.75f, 0.6f, 1}, 22).SetRaycastTarget(false);
  // Mixes English, which breaks between words, with Chinese, which has no spaces to break at, so
  // one paragraph shows both kinds of wrapping.
  auto& wrapped = UIStyle::Stretch(para, "Text", {16, 8}, {-16, -8}).gameObject().AddComponent<UIText>(
      "Long texts wrap between words inside their box, and 中文也会自动换行。", 30);
  wrapped.SetWrap(true);
  wrapped.SetAlignment(TextAlignment::Left);
  wrapped.SetVerticalAlignment(VerticalAlignment::Top);
  wrapped.SetColor(UIStyle::kInk);
  GameObject& fit = UIStyle::Place(s, "BestFit", {0.5f, 0.5f}, {150, -65}, {260, 150}).gameObject();
  UIStyle::Sliced(fit, "UI/Frame", {0.85f, 0.75f, 0.6f, 1}, 22).SetRaycastTarget(false);
  // Size 60 is deliberately too big: the insets leave 236 by 134 units, too little for this
  // sentence over several lines, so best fit has to shrink it.
  auto& best = UIStyle::Stretch(fit, "Text", {12, 8}, {-12, -8}).gameObject().AddComponent<UIText>(
      "Best fit shrinks a long text until it fits", 60);
  best.SetWrap(true);
  best.SetBestFit(18);
  best.SetColor(UIStyle::kInk);
  GameObject& badge = UIStyle::Place(s, "Outline", {0.5f, 0.5f}, {405, -65}, {190, 150}).gameObject();
  UIStyle::Sliced(badge, "UI/Button", UIStyle::kOrange, 40);
  auto& outlined = UIStyle::Stretch(badge, "Text").gameObject().AddComponent<UIText>("x2", 72);
  outlined.SetBold(true);
  outlined.SetOutlineColor({0.45f, 0.2f, 0, 1});
}

void Lists(GameObject& canvas) {
  GameObject& s = Section(canvas, "Scrolling, layout", -430, 400);
  // A recycling list of 1,000 rows, eight rows a view.
  GameObject& view = UIStyle::Place(s, "List", {0.5f, 0.5f}, {-250, -10}, {460, 290}).gameObject();
  UIStyle::Sliced(view, "UI/Panel", {0.93f, 0.86f, 0.76f, 1}, 24);
  view.AddComponent<Mask>();
  auto& scroll = view.AddComponent<ScrollRect>();
  GameObject& content = view.AddChild("Content");
  // The scroll needs its content before the list's Setup, which gets the scroll and places rows in
  // it.
  scroll.SetContent(&content.AddComponent<RectTransform>());
  auto& list = view.AddComponent<RecyclingList>();
  // The 64 and the 8 add up to the step of 72 used for the scroll position below. The first
  // callback builds a row's widgets and the second fills them for an index. Rows are reused, so
  // whatever depends on the index belongs in the second, or a row would keep an old dish's look.
  list.Setup(
      scroll, 64, 8,
      [](GameObject& row) {
        UIStyle::Sliced(row, "UI/Panel", Color::White(), 20);
        auto& label = UIStyle::Stretch(row, "Label", {24, 0}, {-24, 0}).gameObject().AddComponent<UIText>("", 28);
        label.SetAlignment(TextAlignment::Left);
        label.SetColor(UIStyle::kInk);
        row.AddComponent<Button>();
      },
      [](GameObject& row, int index) { row.Find("Label")->GetComponent<UIText>()->SetText("Dish " + std::to_string(index + 1)); });
  list.SetCount(1000);
  // Set after the count, once there is a length to scroll through. 120 steps of 72 plus 30 puts
  // the view 30 units into the row with index 120, "Dish 121", so a partly clipped row is on show.
  scroll.SetPosition(120 * 72 + 30);
  Caption(s, "1,000 rows, recycled", {-250, -178}, 320);

  // Pages that snap, with dots.
  GameObject& pager = UIStyle::Place(s, "Pages", {0.5f, 0.5f}, {250, 40}, {460, 170}).gameObject();
  // Nearly invisible, yet still an image on the pager itself, so a drag that starts between two
  // pages has something to hit.
  pager.AddComponent<UIImage>().SetColor({1, 1, 1, 0.01f});
  pager.AddComponent<Mask>();
  auto& pages = pager.AddComponent<ScrollRect>();
  pages.SetAxis(ScrollRect::Axis::Horizontal);
  GameObject& strip = pager.AddChild("Strip");
  auto& stripRect = strip.AddComponent<RectTransform>();
  pages.SetContent(&stripRect);
  // Three pages of 460, the width of the pager, so one step of the strip shows exactly one page.
  stripRect.SetSizeDelta({460 * 3, 0});
  const Color tints[] = {UIStyle::kOrange, UIStyle::kGreen, UIStyle::kBlue};
  for (int i = 0; i < 3; ++i) {
    // Centres are 230, 690 and 1150. A page 440 wide leaves 10 units free on either side of its
    // 460 slot.
    auto& page = UIStyle::Place(strip, "Page", {0, 0.5f}, {230.0f + 460.0f * static_cast<float>(i), 0}, {440, 160});
    UIStyle::Sliced(page.gameObject(), "UI/Panel", tints[i], 30);
    UIStyle::Label(page.gameObject(), "Name", "Page " + std::to_string(i + 1), 44, Color::White(), {}, {400, 60}).SetBold(true);
  }
  auto& snapper = pager.AddComponent<PageSnapper>();
  snapper.Setup(pages);
  // 460 * 1.35 = 621, which is 35% of the way from the second page to the third.
  pages.SetPosition(460 * 1.35f);  // between pages, as in a drag
  GameObject& dots = UIStyle::Place(s, "Dots", {0.5f, 0.5f}, {250, -65}, {120, 24}).gameObject();
  auto& row = dots.AddComponent<LayoutGroup>(LayoutGroup::Kind::Horizontal);
  row.SetSpacing(24);
  for (int i = 0; i < 3; ++i) {
    auto& dot = UIStyle::Place(dots, "Dot", {0, 1}, {}, {24, 24});
    // The dark dot is fixed on the second page, the nearest to 1.35. The colours are chosen once
    // here and don't follow the pager.
    dot.gameObject().AddComponent<UIImage>("Shape/Circle").SetColor(i == 1 ? UIStyle::kInk : Color{0.8f, 0.7f, 0.6f, 1});
  }
  // Three dots of 24 and two gaps of 24 make 120, the width given to the row above.
  dots.AddComponent<ContentSizeFitter>();

  // A row of stars and a grid of badges laid out by their groups.
  GameObject& stars = UIStyle::Place(s, "Stars", {0.5f, 0.5f}, {140, -135}, {240, 60}).gameObject();
  auto& starRow = stars.AddComponent<LayoutGroup>(LayoutGroup::Kind::Horizontal);
  starRow.SetSpacing(6);
  // The stars get no positions of their own; the group lays them out in the order they are added.
  // Three of 60 with two gaps of 6 take 192.
  for (int i = 0; i < 3; ++i) UIStyle::Place(stars, "Star", {0, 1}, {}, {60, 60}).gameObject().AddComponent<UIImage>("UI/Star");
  stars.AddComponent<ContentSizeFitter>();
  GameObject& grid = UIStyle::Place(s, "Grid", {0.5f, 0.5f}, {380, -135}, {200, 90}).gameObject();
  auto& cells = grid.AddComponent<LayoutGroup>(LayoutGroup::Kind::Grid);
  cells.SetCellSize({40, 40});
  cells.SetSpacing(8);
  // Eight badges in four columns make two rows: 4 * 40 + 3 * 8 = 184 wide and 2 * 40 + 8 = 88
  // high, which fits the 200 by 90 area.
  cells.SetColumns(4);
  for (int i = 0; i < 8; ++i) UIStyle::Place(grid, "Badge", {0, 1}, {}, {40, 40}).gameObject().AddComponent<UIImage>("UI/Badge");
}

// The world is held by reference across the wait, so it must outlive the task, which runs on an
// object of that world. The wait counts real time, so a paused or slowed game doesn't stretch it.
Task HideLater(World& world) {
  co_await DelayRealtime(4);
  WaitTip::Hide(world);
  // The demo object carries this very task, so it is destroyed last, after the indicator is
  // hidden. It is looked up by name and may be gone already.
  if (GameObject* demo = world.Find("WaitingDemo")) demo->Destroy();
}

}  // namespace

void Gallery::Register(World& world) {
  // Only stores the builder; the page is made when the scene is built. The world comes in as an
  // argument, so nothing is captured.
  world.RegisterScene(kSceneName, [](World& w) { Build(w); });
}

GameObject& Gallery::Build(World& world) {
  // A camera that already exists is kept with its own settings.
  if (!Camera::Main(world)) {
    GameObject& camera = world.CreateObject("Main Camera");
    camera.AddComponent<Camera>().SetBackgroundColor(kBackground);
  }
  GameObject& root = world.CreateObject("Gallery");
  root.AddComponent<UICanvas>();
  // Added first, so it lies behind everything, and stretched over the root rather than the safe
  // area, so its colour also reaches under notches and rounded corners.
  GameObject& backdrop = UIStyle::Stretch(root, "Background").gameObject();
  backdrop.AddComponent<UIImage>().SetColor(kBackground);
  GameObject& safe = UIStyle::Stretch(root, "Safe").gameObject();
  safe.AddComponent<SafeArea>();
  auto& title = UIStyle::Label(safe, "Heading", "Widget gallery", 52, UIStyle::kInk, {-270, 915}, {500, 70});
  title.SetBold(true);
  Button& dialogs = UIStyle::Button(safe, "Dialogs", "Dialogs", {250, 915}, {175, 80}, UIStyle::kBlue);
  // The listener keeps a reference to the world, which must outlive the button; the button is
  // itself an object in it.
  dialogs.OnClick().AddListener([&world] { ShowDialogs(world); });
  Button& waiting = UIStyle::Button(safe, "Waiting", "Waiting", {440, 915}, {175, 80}, UIStyle::kGreen);
  waiting.OnClick().AddListener([&world] { ShowWaiting(world); });
  UIStyle::Label(safe, "Hint", "Arrows move the focus, Enter presses, Esc goes back", 30, kCaption, {0, -880}, {1000, 50});
  // Called from top to bottom of the page. Each section has its place written in its own helper,
  // so the order here doesn't move anything.
  Buttons(safe);
  BaseButtonsAndToggles(safe);
  SlidersAndBars(safe);
  Fields(safe);
  Texts(safe);
  Lists(safe);
  return root;
}

void Gallery::ShowDialogs(World& world) {
  ModMenu::Of(world).Overlay({CommonPopup::kPath});
  if (GameObject* popup = ModMenu::Of(world).Top()) {
    auto* p = popup->GetComponent<CommonPopup>();
    // Empty callbacks: the popup shows both its paid and its free choice, but pressing either buys
    // nothing.
    p->Init([] {}, "12.5K", true, [] {});
    // Attached to the popup's "Panel" child, which the template must have, so the countdown goes
    // away together with the popup.
    GameObject& timer = UIStyle::Place(*popup->Find("Panel"), "Countdown", {0.5f, 0.5f}, {0, -265}, {260, 70}).gameObject();
    UIStyle::Sliced(timer, "UI/Panel", {0.1f, 0.08f, 0.06f, 0.7f}, 30);
    auto& text = UIStyle::Stretch(timer, "Text").gameObject().AddComponent<UIText>("", 40);
    text.SetBold(true);
    // The label is assigned before SetTimer, so the countdown has somewhere to write its first
    // value.
    timer.AddComponent<TimerText>().text = &text;
    timer.GetComponent<TimerText>()->SetTimer(125);
  }
  // Outside the test above, so the tip shows even when no popup could be opened.
  CommonTip::Show(world, "Tips fade in and out over the game");
}

// The indicator appears at once, and a separate object carries the hiding task, so the task can
// finish by destroying its carrier without touching the page.
void Gallery::ShowWaiting(World& world) {
  WaitTip::Show(world);
  // It goes again after a few seconds, so the gallery stays usable.
  StartTask(world.CreateObject("WaitingDemo"), HideLater(world));
}

}  // namespace ui
