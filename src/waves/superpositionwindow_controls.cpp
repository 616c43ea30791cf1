// The controls of the superposition window and where they stand (laid out for 1024 x 768).
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/timer.h"
#include "waves/superpositionwindow.h"

namespace waves {
namespace {

// This green is used only for the two vibrator buttons. The common commands use blueButton.
constexpr ui::Color greenButton = ui::RGB(128, 255, 128);
constexpr ui::Color blueButton = ui::RGB(128, 128, 255);
// The rope surface spans y 8 to 8 + 305 = 313, so the control rows start 11 px below it.
constexpr int rowTop = 324; // px: the controls below the rope

// Used for captions with accented letters, such as "Sinusoïdale", given as UTF-8 literals.
QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

// The label is auto-sized before it is moved, so a caller can read its Height right after.
ui::Label *AutoLabel(QWidget *parent, const QString &name, const QString &caption, int x, int y)
{
    auto *label = new ui::Label(parent, name, caption);
    label->SetAutoSize(true);
    label->Move(x, y);
    return label;
}

// All command buttons share a bold 12-point font and differ only in colour.
ui::CommandButton *Button(QWidget *parent, const QString &name, const QString &caption, ui::Color colour)
{
    auto *button = new ui::CommandButton(parent, name, caption);
    button->SetBackColor(colour);
    button->SetFontSpec(12, true);
    return button;
}

// A decorative rectangle around a group of controls.
void Box(ui::Form *client, const QString &name, int x, int y, int w, int h)
{
    // The shape is created on the form and no pointer to it is kept.
    ui::ShapeSprite *box = client->AddShape(name);
    box->SetBorderColor(ui::RGB(128, 128, 128));
    box->Move(x, y, w, h);
}

} // namespace

void SuperpositionWindow::buildRope()
{
    Client()->SetBackColor(ui::RGB(224, 224, 224));
    // The surface is 4 px larger than the model's inner size in each direction: 997 + 4 = 1001 by
    // 301 + 4 = 305.
    controls.ropeSurface = new ui::Surface(Client(), static_cast<int>(twoWaveScaleWidth) + 4,
                                           static_cast<int>(twoWaveScaleHeight) + 4);
    controls.ropeSurface->setObjectName(QStringLiteral("ecran"));
    controls.ropeSurface->setAccessibleName(Text("Corde"));
    controls.ropeSurface->move(10, 8);
    controls.ropeSurface->SetBackColor(ui::colors::White);
    // The surface is cleared to the white background just set.
    controls.ropeSurface->Cls();

    // The label is created at y 0 because its final place depends on its auto-sized height.
    controls.scaleLabel =
        AutoLabel(controls.ropeSurface, QStringLiteral("Label12"), QStringLiteral("10 cm"), 2, 0);
    controls.scaleLabel->SetTransparent();
    controls.scaleLabel->SetForeColor(ui::RGB(96, 96, 96));
    // The label's bottom sits 1 px above W/40 ≈ 24.9 px from the top, in the corner of the rope
    // surface.
    controls.scaleLabel->Move(2, twoWaveScaleWidth / 40 - controls.scaleLabel->Height() - 1);

    // All markSlots sprites are created hidden. The constructor shows the first markTotal and
    // every mark-count change shows them again.
    for (int i = 0; i < markSlots; ++i) {
        controls.marks[i] = controls.ropeSurface->AddLine(QStringLiteral("marque"));
        controls.marks[i]->SetBorderWidth(5);
        controls.marks[i]->SetBorderColor(ui::colors::Black);
        controls.marks[i]->SetVisible(false);
    }
    // The loop runs over the addresses of both members, and the name is chosen by comparing
    // against exciter1's address.
    for (auto *exciter : {&controls.exciter1, &controls.exciter2}) {
        *exciter = controls.ropeSurface->AddLine(
            exciter == &controls.exciter1 ? QStringLiteral("excitateur1") : QStringLiteral("excitateur2"));
        (*exciter)->SetBorderColor(ui::RGB(255, 0, 0));
        (*exciter)->SetBorderWidth(3);
    }
    // The 120 ms interval matches AnimationInterval at the speed slider's load value 5. The
    // constructor sets the interval again from the slider.
    controls.tickTimer = new ui::Timer(this, QStringLiteral("Timer1"), 120, false);
}

void SuperpositionWindow::buildVibrators()
{
    // Vibrator 1 on the left, vibrator 2 on the right with its phase, the common commands between.
    Box(Client(), QStringLiteral("Shape1"), 10, rowTop, 232, 92);
    // Both vibrator labels carry the object name "Label5". They are told apart only by their index
    // in the ControlArray.
    controls.vibratorLabel[0] =
        AutoLabel(Client(), QStringLiteral("Label5"), QStringLiteral("Vibreur 1"), 20, rowTop + 8);
    controls.vibratorLabel[0]->SetFontSpec(12, true);
    controls.vibrator1Button =
        Button(Client(), QStringLiteral("Command1"), QStringLiteral("Faire vibrer"), greenButton);
    // The button sits 10 px inside the 232-px box, 212 px wide.
    controls.vibrator1Button->setGeometry(20, rowTop + 40, 212, 36);

    // This box is 140 px high, taller than vibrator 1's, to hold the phase boxes at rowTop + 86
    // and rowTop + 108.
    Box(Client(), QStringLiteral("Shape2"), 775, rowTop, 236, 140);
    controls.vibratorLabel[1] =
        AutoLabel(Client(), QStringLiteral("Label5"), QStringLiteral("Vibreur 2"), 785, rowTop + 8);
    controls.vibratorLabel[1]->SetFontSpec(12, true);
    controls.vibrator2Button =
        Button(Client(), QStringLiteral("Command2"), QStringLiteral("Faire vibrer"), greenButton);
    controls.vibrator2Button->setGeometry(789, rowTop + 40, 212, 36);
    controls.inPhaseBox =
        new ui::CheckBox(Client(), QStringLiteral("Check3"), QStringLiteral("En phase avec le vibreur 1"));
    controls.inPhaseBox->setGeometry(789, rowTop + 86, 215, 20);
    // In phase is ticked at load, matching the model's default phaseFactor of 1.
    controls.inPhaseBox->SetValue(1);
    controls.inOppositionBox = new ui::CheckBox(Client(), QStringLiteral("Check4"),
                                                QStringLiteral("En opposition avec le vibreur 1"));
    controls.inOppositionBox->setGeometry(789, rowTop + 108, 215, 20);

    controls.startBothButton = Button(Client(), QStringLiteral("Command5"),
                                      Text("Démarrer en même temps les deux vibreurs"), blueButton);
    // The button spans x 262 to 756, between vibrator 1's box (ending at 242) and vibrator 2's box
    // (starting at 775).
    controls.startBothButton->setGeometry(262, rowTop, 494, 40);
    controls.resetButton = Button(Client(), QStringLiteral("Command4"), QStringLiteral("R.A.Z."), blueButton);
    // Reset and Pause are each 242 px wide with a 10 px gap, 262 + 242 + 10 = 514, filling the
    // same 494 px as the button above.
    controls.resetButton->setGeometry(262, rowTop + 50, 242, 36);
    controls.pauseButton = Button(Client(), QStringLiteral("Command3"), QStringLiteral("Pause"), blueButton);
    controls.pauseButton->setGeometry(514, rowTop + 50, 242, 36);
}

void SuperpositionWindow::buildChoices()
{
    // The value rowTop + 108 = 432 places the choices below vibrator 1's box, which ends at rowTop
    // + 92.
    const int top = rowTop + 108;
    Box(Client(), QStringLiteral("Shape3"), 10, top, 232, 58);
    controls.sinusoidalBox = new ui::CheckBox(Client(), QStringLiteral("Check5"), Text("Sinusoïdale"));
    controls.sinusoidalBox->setGeometry(20, top + 8, 200, 20);
    // The box is ticked at load, matching the model's default shapeKind.
    controls.sinusoidalBox->SetValue(1);
    controls.bellBox = new ui::CheckBox(Client(), QStringLiteral("Check6"), QStringLiteral("En cloche"));
    controls.bellBox->setGeometry(20, top + 30, 200, 20);

    // The second box starts 66 px down: its 58 px height plus an 8 px gap.
    Box(Client(), QStringLiteral("Shape4"), 10, top + 66, 232, 58);
    controls.transverseBox =
        new ui::CheckBox(Client(), QStringLiteral("Check2"), QStringLiteral("transversale"));
    controls.transverseBox->setGeometry(20, top + 74, 200, 20);
    // The box is ticked at load, matching the model's default transverse value of 1.
    controls.transverseBox->SetValue(1);
    controls.longitudinalBox =
        new ui::CheckBox(Client(), QStringLiteral("Check1"), QStringLiteral("Longitudinale"));
    controls.longitudinalBox->setGeometry(20, top + 96, 200, 20);

    controls.fixedValuesFrame =
        new ui::Frame(Client(), QStringLiteral("Frame1"), Text("Caractéristiques non modifiables"));
    // The frame's top, rowTop + 150, is 10 px below vibrator 2's box, which ends at rowTop + 140.
    controls.fixedValuesFrame->setGeometry(775, rowTop + 150, 236, 74);
    controls.ropeLengthLabel = AutoLabel(controls.fixedValuesFrame, QStringLiteral("Label10"),
                                         QStringLiteral("Longueur de la corde: L = 5 m"), 10, 24);
    controls.waveSpeedLabel = AutoLabel(controls.fixedValuesFrame, QStringLiteral("Label11"),
                                        QStringLiteral("Vitesse de propagation: V = 2 m/s"), 10, 46);
}

void SuperpositionWindow::buildSliders()
{
    // Two rows of three sliders between the choices and the vibrator 2 group, each with "-" and
    // "+" at its ends and the value it sets beside it where it has one.
    struct SliderRow {
        // Each row holds the addresses where the created slider and label are stored, and the
        // row's range and values.
        ui::Slider **slider;
        const char *name;
        ui::Label **label;
        const char *labelName;
        const char *caption;
        int min, max, large, value;
        // The text box field is null for sliders that show no value box; no text box is then
        // created.
        ui::TextBox **text;
        const char *textName;
    };
    // These two labels have no field of their own. They are filled by the loop, then put in
    // markSettingLabel.
    ui::Label *marks = nullptr;
    ui::Label *thickness = nullptr;
    // Load values map through Share to the constructor's settings. For example, period 20 of 100
    // gives 1 s and damping 10 of 50 gives 4.
    const SliderRow rows[] = {
        {&controls.periodSlider, "Sliderpériode", &controls.periodLabel, "Label1",
         "Période des oscillations :", 5, 100, 1, 20, &controls.periodText, "Textper"},
        {&controls.amplitudeSlider, "Slideramplitude", &controls.amplitudeLabel, "Label2",
         "Amplitude des oscillations :", 0, 50, 5, 25, &controls.amplitudeText, "Textamp"},
        {&controls.dampingSlider, "Slideramortissement", &controls.dampingLabel, "Label3",
         "Amortissement :", 0, 50, 5, 10, nullptr, nullptr},
        {&controls.markCountSlider, "Slidermarque", &marks, "Label4", "Marques sur la corde :", 20, 100, 5, 80,
         nullptr, nullptr},
        {&controls.markHeightSlider, "Sliderépaisseur", &thickness, "Label4", "Epaisseur de la corde :", 1, 150,
         5, 2, nullptr, nullptr},
        {&controls.animationSpeedSlider, "Slider1", &controls.animationSpeedLabel, "Label9",
         "Vitesse de l'animation", 1, 10, 1, 5, nullptr, nullptr},
    };
    const int top = rowTop + 108;
    // The box ends at x 252 + 513 = 765, 10 px before vibrator 2's box.
    Box(Client(), QStringLiteral("Shape5"), 252, top, 513, 124);
    // The count 6 matches the six rows of the table above.
    for (int n = 0; n < 6; ++n) {
        const SliderRow &s = rows[n];
        // There are three columns 168 px apart (x 262, 430 and 598) and two rows 60 px apart.
        // Example: n = 4 goes to column 1, row 1.
        const int x = 262 + (n % 3) * 168;
        const int y = top + 8 + (n / 3) * 60;
        *s.label = AutoLabel(Client(), QString::fromLatin1(s.labelName), Text(s.caption), x, y);
        (*s.label)->SetFontSpec(8.25, true);
        AutoLabel(Client(), QStringLiteral("moins"), QStringLiteral("-"), x, y + 20);
        // The range first, then the value: no handler ever sees a period or a count of 0.
        auto *slider = new ui::Slider(Qt::Horizontal, Client(), Text(s.name));
        slider->setRange(s.min, s.max);
        slider->setSingleStep(1);
        slider->setPageStep(s.large);
        slider->SetValue(s.value);
        slider->setAccessibleName(Text(s.caption));
        // A slider with a value box is 84 px wide; its "+" goes at x + 98 and the box at x + 110
        // to x + 160, inside the 168 px column. Without a box, the slider is 134 px wide.
        slider->setGeometry(x + 10, y + 18, s.text ? 84 : 134, 22);
        AutoLabel(Client(), QStringLiteral("plus"), QStringLiteral("+"), x + (s.text ? 98 : 148), y + 20);
        *s.slider = slider;
        if (s.text) {
            auto *box = new ui::TextBox(Client(), QString::fromLatin1(s.textName));
            // The box only shows the value that ShowPeriod or ShowAmplitude writes into it.
            box->SetDisplayOnly();
            box->SetCentered();
            box->setAccessibleName(Text(s.caption));
            box->setGeometry(x + 110, y + 18, 50, 22);
            *s.text = box;
        }
    }
    // The two labels are stored only after the loop has created them.
    controls.markSettingLabel[0] = marks;
    controls.markSettingLabel[1] = thickness;
}

void SuperpositionWindow::connectHandlers()
{
    // Each timer tick calls onTickTimer, the only place the animation moves forward.
    connect(controls.tickTimer, &ui::Timer::Tick, this, &SuperpositionWindow::onTickTimer);
    connect(controls.vibrator1Button, &ui::CommandButton::Click, this,
            &SuperpositionWindow::onVibrator1Clicked);
    connect(controls.vibrator2Button, &ui::CommandButton::Click, this,
            &SuperpositionWindow::onVibrator2Clicked);
    connect(controls.pauseButton, &ui::CommandButton::Click, this, &SuperpositionWindow::onPauseClicked);
    connect(controls.resetButton, &ui::CommandButton::Click, this, &SuperpositionWindow::onResetClicked);
    connect(controls.startBothButton, &ui::CommandButton::Click, this,
            &SuperpositionWindow::onStartBothClicked);
    connect(controls.longitudinalBox, &ui::CheckBox::Click, this,
            &SuperpositionWindow::onLongitudinalBoxClicked);
    connect(controls.transverseBox, &ui::CheckBox::Click, this, &SuperpositionWindow::onTransverseBoxClicked);
    connect(controls.inPhaseBox, &ui::CheckBox::Click, this, &SuperpositionWindow::onInPhaseBoxClicked);
    connect(controls.inOppositionBox, &ui::CheckBox::Click, this,
            &SuperpositionWindow::onInOppositionBoxClicked);
    connect(controls.sinusoidalBox, &ui::CheckBox::Click, this, &SuperpositionWindow::onSinusoidalBoxClicked);
    connect(controls.bellBox, &ui::CheckBox::Click, this, &SuperpositionWindow::onBellBoxClicked);
    // Sliders are connected to MouseUp, so their handlers read the value when the mouse is
    // released.
    connect(controls.animationSpeedSlider, &ui::Slider::MouseUp, this,
            &SuperpositionWindow::onAnimationSpeedSliderReleased);
    connect(controls.periodSlider, &ui::Slider::MouseUp, this, &SuperpositionWindow::onPeriodSliderReleased);
    connect(controls.amplitudeSlider, &ui::Slider::MouseUp, this,
            &SuperpositionWindow::onAmplitudeSliderReleased);
    connect(controls.dampingSlider, &ui::Slider::MouseUp, this,
            &SuperpositionWindow::onDampingSliderReleased);
    connect(controls.markCountSlider, &ui::Slider::MouseUp, this,
            &SuperpositionWindow::onMarkCountSliderReleased);
    connect(controls.markHeightSlider, &ui::Slider::MouseUp, this,
            &SuperpositionWindow::onMarkHeightSliderReleased);
    // Each repaint of the surface redraws the rope grid through PaintRopeSurface.
    connect(controls.ropeSurface, &ui::Surface::Paint, this, &SuperpositionWindow::PaintRopeSurface);
}

} // namespace waves
