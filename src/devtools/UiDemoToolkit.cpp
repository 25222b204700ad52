/*
 * Builds the demo's toolkit page, with a sign-up form, toast buttons and two rows of slots with
 * gems to drag, and the toasts, tooltip and drag ghost that lie over the whole screen. The helpers
 * each assemble one kind of widget, and BuildToolkitMenu places them, connects them and returns
 * the menu, hidden at first, for the caller's navigation. Page colours follow the current theme
 * through subscribers that name a palette entry, while form fields and toasts hold their own looks
 * for the neutral, valid and error states. Server answers are imitated by routines that wait a
 * number of frames, and handlers report what happened through the say callback.
 */
#include "devtools/UiDemoToolkit.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "app/RoutineExtensions.h"
#include "content/ui/MenuLook.h"
#include "content/ui/UiBuilder.h"
#include "devtools/UiDemoLook.h"
#include "platform/core/Input.h"
#include "platform/core/MailAddress.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/InputFieldCaret.h"
#include "ui/MenuBase.h"
#include "ui/UIAlphaAnimation.h"
#include "ui/UIAnimator.h"
#include "ui/connectors/UIScreenConnector.h"
#include "ui/forms/FormInputField.h"
#include "ui/forms/FormValidatorsMngr.h"
#include "ui/forms/SubmitButton.h"
#include "ui/notifications/CommonNotifications.h"
#include "ui/notifications/ShowTooltipEvents.h"
#include "ui/notifications/Tooltip.h"
#include "ui/notifications/UINotification.h"
#include "ui/notifications/UINotificationMngr.h"
#include "ui/palettes/ColorPalette.h"
#include "ui/palettes/PaletteChangeGraphicColor.h"
#include "ui/palettes/PaletteChangeText.h"
#include "ui/palettes/PaletteInstanceManager.h"
#include "ui/palettes/UIPalette.h"
#include "ui/slots/SlotEffects.h"
#include "ui/slots/SlotUI.h"

namespace devtools {

namespace {
using engine::Color;
using engine::SceneObject;
using namespace content::uikit;
using namespace Utilities::UI;
using Say = std::function<void(const std::string&)>;

using namespace devtools::demo;
const Color kFieldBack = Color::FromHex("#15202b");

// The same, pivoted at the centre (a tooltip's target is placed by its pivot).
Place Centred(glm::vec2 at, glm::vec2 size) {
    // Adding half the size moves the pivot to the centre while the rectangle stays where TopLeft
    // would put it: {640, 190} with size {440, 80} becomes the anchored position {860, -230}.
    return {{0, 1}, {0, 1}, {at.x + size.x / 2, -at.y - size.y / 2}, size};
}

// The arguments run in pairs: main tones, secondary tones, text colours. All are plain strings, so
// a swapped pair still compiles and shows only on screen.
std::shared_ptr<ColorPalette> Palette(const char* main1, const char* main2, const char* second1,
                                      const char* second2, const char* text1, const char* text2) {
    auto p = std::make_shared<ColorPalette>();
    p->mainTone1 = Color::FromHex(main1);
    p->mainTone2 = Color::FromHex(main2);
    p->secondaryTone1 = Color::FromHex(second1);
    p->secondaryTone2 = Color::FromHex(second2);
    p->textColor = Color::FromHex(text1);
    p->textColor2 = Color::FromHex(text2);
    return p;
}

// Fills just the three entries the page's subscribers name: background.main, background.dark and
// text.main. A subscriber with another id would get that entry's default colour, so a new id needs
// a new argument here.
std::shared_ptr<UIPalette> Theme(const char* back, const char* backDark, const char* text) {
    auto theme = std::make_shared<UIPalette>();
    theme->background.main = Color::FromHex(back);
    theme->background.dark = Color::FromHex(backDark);
    theme->text.main = Color::FromHex(text);
    return theme;
}

// The canvas group makes the fade act on the object and its children as one. The animator keeps
// its default initial state, so a caller that needs a hidden start sets initialValue itself, as
// the toolkit page does.
UIAnimator* Fading(SceneObject& object, float duration) {
    auto* group = object.AddComponent<engine::CanvasGroup>();
    auto* animator = object.AddComponent<UIAnimator>();
    auto* fade = object.AddComponent<UIAlphaAnimation>();
    fade->info.cg = group;
    fade->info.duration = duration;
    animator->animations.emplace_back(fade);
    return animator;
}

// S is a palette subscriber component with an id and an OnEditorReset method. The id, such as
// "text.main", names the theme entry that colours the graphic, and it is set before the reset
// runs.
template <class S>
void Paint(engine::Graphic& graphic, const char* id) {
    auto* subscriber = graphic.Owner().AddComponent<S>();
    subscriber->id = id;
    subscriber->OnEditorReset();
}

// The name's check: 2 to 20 characters.
class NameLengthValidator : public FormValidator {
public:
    std::string MsgId() const override { return "dev.ui_demo.name_length"; }
    void Validate(ValidateEvent done) override {
        // Counts characters, not bytes, so a letter that takes two bytes in UTF-8 counts once:
        // "Zoë" is four bytes but three characters. Both limits are inclusive.
        const size_t n = engine::Utf8::CharacterCount(InputText());
        Report(done, n >= 2 && n <= 20);
    }
};

// The e-mail check as a server would answer it: half a second later.
class LateEmailValidator : public FormValidator {
public:
    // Counted in frames: 30 make half a second at 60 frames a second.
    int answerFrames = 30;
    std::string MsgId() const override { return "emailFormatValidator"; }
    void Validate(ValidateEvent done) override {
        // The text is judged at once and only the answer waits, so typing during the delay does
        // not change the result that is reported.
        const bool valid = engine::MailAddress::TryParse(InputText()).has_value();
        RoutineExtensions::ExecuteNextFrame(
            *this, [this, done, valid] { Report(done, valid); }, answerFrames);
    }
};

// A gem of the slots row: its glyph and colour.
struct DemoGem : SlotElement {
    DemoGem(std::string n, std::string g, Color c) : name(std::move(n)), glyph(std::move(g)), color(c) {}
    std::string name, glyph;
    Color color;
};

// A slot that shows its gem, dimmed while it is dragged away.
class DemoSlot : public SlotUI<DemoGem> {
public:
    engine::Ref<engine::Image> icon;
    // The slot's events pass different arguments, so one generic lambda takes them all and ignores
    // them; Show reads the slot's current element instead. A drag changes only the icon's alpha,
    // as the gem stays in its slot until it is dropped.
    void OnCreated() override {
        auto show = [this](auto&&...) { Show(); };
        OnAdd.Subscribe(*this, show);
        OnUpdate.Subscribe(*this, show);
        OnRemove.Subscribe(*this, show);
        OnBeginDragEvent.AddListener([this] { Dim(0.35f); });
        OnEndDragEvent.AddListener([this] { Dim(1.0f); });
        Show();
    }

private:
    void Show() {
        // The icon is assigned after the component has been added, so it can still be empty here.
        if (!icon) return;
        const auto& gem = Element();
        // An empty slot only switches its icon off; the old glyph and colour stay until the next
        // gem overwrites them. Setting the gem's own colour also ends any dimming left by a drag.
        icon->SetEnabled(gem != nullptr);
        if (gem) {
            icon->sprite = gem->glyph;
            icon->color = gem->color;
        }
    }
    void Dim(float alpha) {
        if (icon) icon->color = icon->color.WithAlpha(alpha);
    }
};
// These fix the slot templates to DemoGem, giving AddComponent and Instance plain types to name.
class DemoSlotGroup : public SlotGroup<DemoGem> {};
class DemoSlotsMngr : public SlotsMngr<DemoGem> {};
class DemoSlotEffects : public SlotEffects<DemoGem> {};

// The gem under the pointer while one is dragged.
class DemoDragGhost : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    void Tick() override {
        // The downcast holds because BuildToolkitMenu adds the manager as a DemoSlotsMngr. With no
        // manager, dragged stays null and the ghost is hidden.
        DemoSlotsMngr* manager = static_cast<DemoSlotsMngr*>(DemoSlotsMngr::Instance());
        const Slot<DemoGem>* dragged = manager ? manager->DraggingSlot.Get() : nullptr;
        if (!image) return;
        // Only the image is switched off, not its object, so this Tick goes on running and can
        // bring the ghost back at the next drag.
        image->SetEnabled(dragged && dragged->Element());
        if (!dragged || !dragged->Element()) return;
        image->sprite = dragged->Element()->glyph;
        image->color = dragged->Element()->color;
        const engine::Canvas* canvas = image->GetCanvas();
        const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
        // The pointer is in screen pixels and the anchored position in canvas units, hence the
        // division: at scale 0.5, a pointer at x 400 puts the ghost at 800. This relies on the
        // ghost being anchored to the canvas's lower left corner.
        image->Rect()->SetAnchoredPosition(engine::Input::MousePosition() / scale);
    }
};

// A labelled text field with its state icon and info text, checked as it is left.
FormValidatorsMngr* FormRow(SceneObject& parent, const std::string& name, float y, const std::string& title,
                            const std::string& placeholder, const std::shared_ptr<ColorPalette> palettes[3]) {
    // A row takes 154 units from y: the title at the top, the box at 44 and the info line from 120
    // to 154. The rows at 180 and 340 therefore leave 6 units between them.
    Text(parent, name + " Title", TopLeft({60, y}, {500, 40}), title, 28, kMuted,
         engine::Label::Alignment::MiddleLeft);
    engine::Image* box = Panel(parent, name, TopLeft({60, y + 44}, {500, 72}), kFieldBack);
    Paint<PaletteChangeGraphicColor>(*box, "background.dark");
    auto* input = box->Owner().AddComponent<engine::InputField>();
    input->targetGraphic = box;
    input->colors.selected = {1.35f, 1.35f, 1.5f, 1.0f};
    input->characterLimit = 40;
    // The text is 500 - 80 = 420 wide and moved 30 to the left, so it runs from 10 to 430. The
    // state icon begins at 440 and is never covered by typing. The placeholder uses the same
    // rectangle, so the first letter appears where the hint stood.
    input->textComponent = Text(box->Owner(), "Text", {{0, 0}, {1, 1}, {-30, 0}, {-80, 0}}, "", 32, kText,
                                engine::Label::Alignment::MiddleLeft);
    input->placeholder = Text(box->Owner(), "Placeholder", {{0, 0}, {1, 1}, {-30, 0}, {-80, 0}}, placeholder,
                              32, kMuted.WithAlpha(0.6f), engine::Label::Alignment::MiddleLeft);
    input->placeholder->italic = true;
    // The caret sits on the text's object, and caret and input each hold a reference to the other;
    // both have to be set.
    auto* caret = input->textComponent->Owner().AddComponent<engine::InputFieldCaret>();
    caret->color = kAccent;
    caret->field = input;
    input->caret = caret;
    auto* field = box->Owner().AddComponent<FormInputField>();
    // Runs before the settings below, so nothing it fills in can replace them.
    field->OnEditorReset();
    field->alsoUseEnterForNextSelection = true;
    field->icon = Panel(box->Owner(), "Icon", {{1, 0.5f}, {1, 0.5f}, {-36, 0}, {48, 48}}, kMuted);
    field->icon->sprite = "";
    // The icon stays off until the field has a result to show.
    field->icon->SetEnabled(false);
    field->infoLabel = Text(parent, name + " Info", TopLeft({60, y + 120}, {500, 34}), "", 24, kMuted,
                            engine::Label::Alignment::MiddleLeft);
    field->infoLocalization = field->infoLabel->Owner().AddComponent<engine::LocalizedLabel>();
    // The array is read by position: neutral, valid, error. The [3] in the parameter is not
    // enforced by the compiler, so the caller must pass three entries.
    field->defaultPalette = palettes[0];
    field->validPalette = palettes[1];
    field->errorPalette = palettes[2];
    field->validSprite = "\xE2\x9C\x94";  // a check mark
    field->errorSprite = "\xE2\x9C\x96";  // a cross
    // The manager shares the box's object with the input and the field. Returning it is enough for
    // the caller, who adds validators to its owner and finds the input there.
    auto* manager = box->Owner().AddComponent<FormValidatorsMngr>();
    manager->_field = field;
    manager->onEndEditing = true;
    return manager;
}

// One toast of the pool: a header (title, icon, close button) over a content area (text, action).
UINotification* ToastWidget(SceneObject& parent, int index) {
    // The content begins where the header ends, and the two heights add up to the toast's own: 72
    // + 96 = 168.
    constexpr float kHeader = 72, kContent = 96;
    engine::RectTransform* rt =
        Element(parent, fmt::format("Toast {}", index), TopLeft({0, 0}, {640, kHeader + kContent}));
    auto* toast = rt->Owner().AddComponent<UINotification>();
    toast->rt = rt;
    // The fade is on the toast's root object, so header and content appear and vanish together.
    toast->anim = Fading(rt->Owner(), 0.2f);
    toast->headerBckgrnd = Panel(rt->Owner(), "Header", TopLeft({0, 0}, {640, kHeader}), kButton);
    toast->headerRT = toast->headerBckgrnd->Rect();
    toast->title = Text(toast->headerBckgrnd->Owner(), "Title", {{0, 0}, {1, 1}, {10, 0}, {-140, 0}}, "", 30,
                        kText, engine::Label::Alignment::MiddleLeft);
    toast->title->bold = true;
    toast->iconImg =
        Panel(toast->headerBckgrnd->Owner(), "Icon", {{0, 0.5f}, {0, 0.5f}, {34, 0}, {44, 44}}, kText);
    // Created without a handler, like the action button below: the toast holds both buttons, and
    // what they do depends on the notification it shows.
    toast->closeButton =
        TextButton(toast->headerBckgrnd->Owner(), "Close", {{1, 0.5f}, {1, 0.5f}, {-40, 0}, {56, 56}},
                   "\xC3\x97", Color{0, 0, 0, 0.2f}, {});
    toast->contentBckgrnd = Panel(rt->Owner(), "Content", TopLeft({0, kHeader}, {640, kContent}), kFieldBack);
    toast->contentRT = toast->contentBckgrnd->Rect();
    engine::RectTransform* text =
        Element(toast->contentBckgrnd->Owner(), "Text", {{0, 0}, {1, 1}, {0, 0}, {0, 0}});
    // Stretched to the content area first, then inset by 70 on the left, 20 on the right and 8
    // above and below, which leaves 550 by 80 of the 640 by 96.
    text->SetOffsetMin({70, 8});
    text->SetOffsetMax({-20, -8});
    toast->content = text->Owner().AddComponent<engine::Label>();
    toast->content->fontSize = 26;
    toast->content->wrap = true;
    toast->content->alignment = engine::Label::Alignment::MiddleLeft;
    toast->actionButton = TextButton(toast->contentBckgrnd->Owner(), "Action",
                                     {{1, 0.5f}, {1, 0.5f}, {-90, 0}, {160, 60}}, "", kAccent, {});
    // TextButton returns only the button, so its label is looked up among the children.
    toast->actionButtonLbl = toast->actionButton->Owner().GetComponentInChildren<engine::Label>();
    toast->actionButtonLblLoc = Localize(*toast->actionButtonLbl, "dev.ui_demo.retry");
    return toast;
}
}  // namespace

// The root must carry the canvas, since the ghost reads its scale. What is created under the page
// fades with the menu, while the toasts, tooltip and ghost go under the root and stay independent
// of it. The say callback is copied into the handlers, so it must remain callable as long as the
// screen exists.
MenuBase* BuildToolkitMenu(SceneObject& root, Say say) {
    // The palettes: two themes for the page, three looks for the fields and toasts.
    auto* palettes = root.AddComponent<PaletteInstanceManager>();
    auto night = Theme("#22303f", "#15202b", "#e8eef4");
    auto dusk = Theme("#3a2a44", "#23182b", "#f4e6d8");
    // Set before the first Paint call, so a current theme exists by the time subscribers are
    // added.
    palettes->CurrentPalette = night;
    const std::shared_ptr<ColorPalette> fieldLooks[3] = {
        Palette("#9fb4c8", "#9fb4c8", "#3b5a78", "#9fb4c8", "#e8eef4", "#e8eef4"),
        Palette("#5ab06a", "#5ab06a", "#3d7a4a", "#c8f0d0", "#f0fff4", "#e0f4e4"),
        Palette("#e0605a", "#e0605a", "#8a3430", "#ffd8d4", "#fff0ee", "#ffe4e0")};

    engine::Image* panel =
        Panel(root, "Toolkit Menu", {{1, 0.5f}, {1, 0.5f}, {-600, 10}, {1140, 920}}, kButton);
    Paint<PaletteChangeGraphicColor>(*panel, "background.main");
    SceneObject& page = panel->Owner();
    UIAnimator* animator = Fading(page, 0.2f);
    auto* menu = content::menus::AddMenu<MenuBase>(page, "toolkit", animator);
    // The page starts hidden and waits for the navigation to open it.
    animator->initialValue = false;
    engine::Label* title = Text(page, "Title", TopLeft({0, 20}, {1140, 80}), "Toolkit", 52, kText);
    Paint<PaletteChangeText>(*title, "text.main");
    engine::Ref<PaletteInstanceManager> paletteRef(palettes);
    TextButton(page, "Theme", TopLeft({930, 30}, {180, 60}), "Theme", kAccent,
               [paletteRef, night, dusk, say] {
                   if (!paletteRef) return;
                   // Compares the shared pointers, not the colours: the theme counts as night only
                   // when it is this very object, and from anything else the press leads to night.
                   const bool toDusk = paletteRef->CurrentPalette == night;
                   paletteRef->CurrentPalette =
                       toDusk ? std::shared_ptr<PaletteBase>(dusk) : std::shared_ptr<PaletteBase>(night);
                   // The new theme is stored first and then passed on to the subscribers, so both
                   // agree and the next press compares against the right one.
                   paletteRef->HandleChange(paletteRef->CurrentPalette);
                   say(toDusk ? "theme dusk" : "theme night");
               });

    // The sign-up form.
    engine::Label* formTitle = Text(page, "Form Title", TopLeft({60, 120}, {140, 50}), "<b>Sign up</b>", 36,
                                    kText, engine::Label::Alignment::MiddleLeft);
    Paint<PaletteChangeText>(*formTitle, "text.main");
    // Centred at x 223 and 46 wide, the button starts at 200, exactly where the title's box of 60
    // + 140 ends, and its centre at 145 is the middle of the title's height.
    engine::Button* help =
        TextButton(page, "Form Help", {{0, 1}, {0, 1}, {223, -145}, {46, 46}}, "?", kAccent, {});
    auto* helpTip = help->Owner().AddComponent<ShowTooltipEvents>();
    helpTip->OnEditorReset();
    helpTip->text = "Names take 2 to 20 characters; the e-mail check answers after half a second";
    FormValidatorsMngr* name = FormRow(page, "Name Field", 180, "Name", "Your name", fieldLooks);
    name->validators.emplace_back(name->Owner().AddComponent<NameLengthValidator>());
    FormValidatorsMngr* mail = FormRow(page, "Mail Field", 340, "E-mail", "you@example.org", fieldLooks);
    mail->validators.emplace_back(mail->Owner().AddComponent<LateEmailValidator>());
    engine::Button* submitButton =
        TextButton(page, "Submit", TopLeft({60, 520}, {300, 80}), "Sign up", kAccent, {});
    auto* submit = submitButton->Owner().AddComponent<SubmitButton>();
    submit->OnEditorReset();
    submit->button = submitButton;
    // The loader hangs outside the button: centred 40 past its right edge and 44 wide, it starts
    // 18 units beyond it.
    submit->loaderImg =
        Panel(submitButton->Owner(), "Loader", {{1, 0.5f}, {1, 0.5f}, {40, 0}, {44, 44}}, kAccent);
    submit->loaderImg->sprite = "\xE2\x97\x94";  // a clock-like circle
    // A further form row has to be listed here as well, or the submit button does not know of it.
    submit->validators = {name, mail};
    // Tab order: name, e-mail, submit.
    auto* nameInput = name->Owner().GetComponent<engine::InputField>();
    auto* mailInput = mail->Owner().GetComponent<engine::InputField>();
    // In explicit mode only the links set by hand count, so every pair needs one in each
    // direction. The name has none upwards and the button none downwards, which ends the chain.
    // The casts give the braced list a single element type.
    for (engine::Selectable* s :
         {static_cast<engine::Selectable*>(nameInput), static_cast<engine::Selectable*>(mailInput),
          static_cast<engine::Selectable*>(submitButton)})
        s->navigation.mode = engine::Navigation::Mode::Explicit;
    nameInput->navigation.selectOnDown = mailInput;
    mailInput->navigation.selectOnUp = nameInput;
    mailInput->navigation.selectOnDown = submitButton;
    submitButton->navigation.selectOnUp = mailInput;
    engine::Ref<SubmitButton> submitRef(submit);
    engine::Ref<engine::InputField> nameRef(nameInput);
    // The handler returns at once and keeps a copy of respond for the routine, which calls it when
    // the pretended server has answered. The 45 frames make three quarters of a second at 60
    // frames a second.
    submit->Init([submitRef, nameRef, say](std::function<void()> respond) {
        say("signing up");
        // The routine runs on the submit button, so without it there is nothing to start it on.
        if (!submitRef) return;
        // The server takes three quarters of a second.
        RoutineExtensions::ExecuteNextFrame(
            *submitRef,
            [respond, nameRef, say] {
                respond();
                // The name is read when the answer arrives, and is empty if the field is gone by
                // then.
                const std::string who = nameRef ? nameRef->Text() : "";
                CommonNotifications::Valid(fmt::format("Welcome, {}", who), "Your account is ready.", 4, true,
                                           "", {});
                say(fmt::format("signed up {}", who));
            },
            45);
    });

    // The toast buttons.
    Text(page, "Toasts Title", TopLeft({640, 120}, {440, 50}), "<b>Toasts</b>", 36, kText,
         engine::Label::Alignment::MiddleLeft);
    TextButton(page, "Toast Note", Centred({640, 190}, {440, 80}), "Note", kButton,
               [say] {
                   // Looked up at the press because the notification manager is created further
                   // down in this function.
                   if (UINotificationMngr* m = UINotificationMngr::Instance())
                       m->AddNotification("A plain note", "It hides when closed.");
                   say("toast note");
               })
        ->Owner()
        .AddComponent<ShowTooltipEvents>()
        ->text = "A toast without a palette, until it is closed";
    TextButton(page, "Toast Success", Centred({640, 290}, {440, 80}), "Success", Color::FromHex("#3d7a4a"),
               [say] {
                   CommonNotifications::Valid("Saved", 3, true);
                   say("toast success");
               });
    TextButton(page, "Toast Error", Centred({640, 390}, {440, 80}), "Error", Color::FromHex("#8a3430"),
               [say] {
                   // Of the three toasts, this one has an action: it passes the key of the
                   // button's label and a handler that reports the press.
                   CommonNotifications::Error("Upload failed", "The cloud did not answer.", 0, true,
                                              "dev.ui_demo.retry", [say] { say("retry pressed"); });
                   say("toast error");
               });
    // The names must match those the buttons were created with. Only the note button has tooltip
    // events, so the null test passes over the other two; giving one of them a tooltip needs no
    // change here.
    for (const char* name : {"Toast Note", "Toast Success", "Toast Error"}) {
        if (auto* tip = page.FindChild(name)->GetComponent<ShowTooltipEvents>()) tip->OnEditorReset();
    }

    // The gems: a bag whose slots trade among themselves and a belt that only trades with the bag.
    Text(page, "Slots Title", TopLeft({60, 640}, {1000, 50}),
         "<b>Drag the gems</b>  <size=24><color=#9fb4c8>bag: any "
         "order; belt: from and to the bag</color></size>",
         36, kText, engine::Label::Alignment::MiddleLeft);
    // Added before the groups and slots, and found by the drag ghost through Instance.
    root.AddComponent<DemoSlotsMngr>();
    // Builds one row of slots, 150 units apart. Capturing by reference is fine because the lambda
    // is used only within this function. Bag ends at 60 + 450 = 510 and Belt runs from 620 to 920,
    // inside the page's 1140.
    const auto group = [&](const std::string& groupName, float x, int count, bool interchangeable) {
        engine::RectTransform* row = Element(page, groupName, TopLeft({x, 700}, {count * 150.0f, 150}));
        auto* g = row->Owner().AddComponent<DemoSlotGroup>();
        g->interchangeable = interchangeable;
        for (int i = 0; i < count; ++i) {
            // Each slot is 130 wide with a margin of 10 on either side of its cell, so the second
            // runs from 160 to 290. Names count from 1, and the starting gems below find their
            // slots by them.
            engine::Image* back = Panel(row->Owner(), fmt::format("{} {}", groupName, i + 1),
                                        TopLeft({i * 150.0f + 10, 10}, {130, 130}), kFieldBack);
            auto* slot = back->Owner().AddComponent<DemoSlot>();
            slot->icon = Panel(back->Owner(), "Icon", Place::Fill(20), kText);
            // The icon and the hover overlay take no pointer hits, so hovering and dragging reach
            // the slot's back panel beneath them.
            slot->icon->raycastTarget = false;
            engine::Image* hover = Panel(back->Owner(), "Hover", Place::Fill(), Color{1, 1, 1, 0.2f});
            hover->raycastTarget = false;
            hover->SetEnabled(false);
            auto* effects = back->Owner().AddComponent<DemoSlotEffects>();
            effects->hover = hover;
            // All three colours are mostly transparent because the overlay is created after the
            // icon and lies over the gem.
            effects->hoverColor = Color{1, 1, 1, 0.2f};
            effects->goodColor = Color{0.35f, 0.9f, 0.45f, 0.35f};
            effects->badColor = Color{0.95f, 0.3f, 0.3f, 0.35f};
        }
        return row;
    };
    group("Bag", 60, 3, true);
    group("Belt", 620, 2, false);
    struct Start {
        const char* slot;
        const char* name;
        const char* glyph;
        const char* colour;
    };
    for (const Start& g : {Start{"Bag/Bag 1", "ruby", "\xE2\x97\x86", "#e0605a"},
                           Start{"Bag/Bag 2", "jade", "\xE2\x97\x8F", "#5ab06a"},
                           Start{"Belt/Belt 1", "topaz", "\xE2\x96\xB2", "#e0a030"}}) {
        // The path is the group's name and then the slot's, exactly as group made them. Adding
        // comes after the icon is assigned, since the slot's add event is what draws the gem.
        page.FindChild(g.slot)->GetComponent<DemoSlot>()->Add(
            std::make_shared<DemoGem>(g.name, g.glyph, Color::FromHex(g.colour)));
    }

    // Over everything: the toasts (top right), the tooltip and the drag ghost.
    engine::RectTransform* toasts = Element(root, "Toasts", {{1, 1}, {1, 1}, {-30, -30}, {640, 700}, {1, 1}});
    // The stack only positions its children, which keep their own size. Three toasts of 168 with
    // two gaps of 14 take 532 of the 700 units available.
    auto* stack = toasts->Owner().AddComponent<engine::VerticalLayoutGroup>();
    stack->SetSpacing(14);
    stack->SetChildControl(false, false);
    stack->SetChildForceExpand(false, false);
    auto* manager = toasts->Owner().AddComponent<UINotificationMngr>();
    // The pool is created in full here, so showing a notification needs no new widgets.
    for (int i = 0; i < 3; ++i)
        manager->notificationsPool.emplace_back(ToastWidget(toasts->Owner(), i + 1));
    manager->defaultPalette = Palette("#3b5a78", "#15202b", "#e0a030", "#e8eef4", "#e8eef4", "#c8d4e0");
    manager->validPalette = Palette("#3d7a4a", "#1b3322", "#5ab06a", "#c8f0d0", "#f0fff4", "#d8f0dc");
    manager->errorPalette = Palette("#8a3430", "#33191a", "#e0a030", "#ffd8d4", "#fff0ee", "#ffe0dc");
    manager->validIcon = "\xE2\x9C\x94";
    manager->errorIcon = "!";

    engine::Image* tipBack =
        Panel(root, "Tooltip", Place::Centre({520, 90}), Color::FromHex("#0b1118").WithAlpha(0.92f));
    // A tooltip that took pointer hits could steal the hover from the very target it describes.
    tipBack->raycastTarget = false;
    auto* tooltip = tipBack->Owner().AddComponent<Tooltip>();
    // A fixed-size text: its height (not an inset) places the tooltip under its target.
    tooltip->label = Text(tipBack->Owner(), "Text", Place::Centre({496, 66}), "", 24, kText);
    tooltip->label->wrap = true;
    // Tags in a tooltip's text are shown as they are written.
    tooltip->label->richText = false;
    tooltip->growthText = tooltip->label;
    tooltip->connector = tipBack->Owner().AddComponent<UIScreenConnector>();
    tooltip->anim = Fading(tipBack->Owner(), 0.15f);

    engine::Image* ghost = Panel(root, "Drag Ghost", {{0, 0}, {0, 0}, {0, 0}, {90, 90}}, kText);
    // The ghost stays under the pointer for the whole drag, so it must not hide the slots below
    // from it. Being created last, it is drawn over everything else on this page.
    ghost->raycastTarget = false;
    // Off until DemoDragGhost finds a dragged gem.
    ghost->SetEnabled(false);
    ghost->Owner().AddComponent<DemoDragGhost>()->image = ghost;
    return menu;
}

}  // namespace devtools
