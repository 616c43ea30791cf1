// The controls of the superposition window and where they stand (laid out for 1024 x 768).
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/timer.h"
#include "waves/ondeprogressive3.h"

namespace waves {
namespace {

constexpr ui::Color greenButton = ui::RGB(128, 255, 128);
constexpr ui::Color blueButton = ui::RGB(128, 128, 255);
constexpr int rowTop = 324; // px: the controls below the rope

QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

ui::Label *AutoLabel(QWidget *parent, const QString &name, const QString &caption, int x, int y)
{
    auto *label = new ui::Label(parent, name, caption);
    label->SetAutoSize(true);
    label->Move(x, y);
    return label;
}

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
    ui::ShapeSprite *box = client->AddShape(name);
    box->SetBorderColor(ui::RGB(128, 128, 128));
    box->Move(x, y, w, h);
}

} // namespace

void Ondeprogressive3::buildRope()
{
    Client()->SetBackColor(ui::RGB(224, 224, 224));
    ecran = new ui::Surface(Client(), static_cast<int>(twoWaveScaleWidth) + 4, static_cast<int>(twoWaveScaleHeight) + 4);
    ecran->setObjectName(QStringLiteral("ecran"));
    ecran->setAccessibleName(Text("Corde"));
    ecran->move(10, 8);
    ecran->SetBackColor(ui::colors::White);
    ecran->Cls();

    Label12 = AutoLabel(ecran, QStringLiteral("Label12"), QStringLiteral("10 cm"), 2, 0);
    Label12->SetTransparent();
    Label12->SetForeColor(ui::RGB(96, 96, 96));
    Label12->Move(2, twoWaveScaleWidth / 40 - Label12->Height() - 1);

    for (int i = 0; i < markSlots; ++i) {
        marque[i] = ecran->AddLine(QStringLiteral("marque"));
        marque[i]->SetBorderWidth(5);
        marque[i]->SetBorderColor(ui::colors::Black);
        marque[i]->SetVisible(false);
    }
    for (auto *exciter : {&excitateur1, &excitateur2}) {
        *exciter = ecran->AddLine(exciter == &excitateur1 ? QStringLiteral("excitateur1") : QStringLiteral("excitateur2"));
        (*exciter)->SetBorderColor(ui::RGB(255, 0, 0));
        (*exciter)->SetBorderWidth(3);
    }
    Timer1 = new ui::Timer(this, QStringLiteral("Timer1"), 120, false);
}

void Ondeprogressive3::buildVibrators()
{
    // Vibrator 1 on the left, vibrator 2 on the right with its phase, the common commands between.
    Box(Client(), QStringLiteral("Shape1"), 10, rowTop, 232, 92);
    Label5[0] = AutoLabel(Client(), QStringLiteral("Label5"), QStringLiteral("Vibreur 1"), 20, rowTop + 8);
    Label5[0]->SetFontSpec(12, true);
    Command1 = Button(Client(), QStringLiteral("Command1"), QStringLiteral("Faire vibrer"), greenButton);
    Command1->setGeometry(20, rowTop + 40, 212, 36);

    Box(Client(), QStringLiteral("Shape2"), 775, rowTop, 236, 140);
    Label5[1] = AutoLabel(Client(), QStringLiteral("Label5"), QStringLiteral("Vibreur 2"), 785, rowTop + 8);
    Label5[1]->SetFontSpec(12, true);
    Command2 = Button(Client(), QStringLiteral("Command2"), QStringLiteral("Faire vibrer"), greenButton);
    Command2->setGeometry(789, rowTop + 40, 212, 36);
    Check3 = new ui::CheckBox(Client(), QStringLiteral("Check3"), QStringLiteral("En phase avec le vibreur 1"));
    Check3->setGeometry(789, rowTop + 86, 215, 20);
    Check3->SetValue(1);
    Check4 = new ui::CheckBox(Client(), QStringLiteral("Check4"), QStringLiteral("En opposition avec le vibreur 1"));
    Check4->setGeometry(789, rowTop + 108, 215, 20);

    Command5 = Button(Client(), QStringLiteral("Command5"), Text("Démarrer en même temps les deux vibreurs"), blueButton);
    Command5->setGeometry(262, rowTop, 494, 40);
    Command4 = Button(Client(), QStringLiteral("Command4"), QStringLiteral("R.A.Z."), blueButton);
    Command4->setGeometry(262, rowTop + 50, 242, 36);
    Command3 = Button(Client(), QStringLiteral("Command3"), QStringLiteral("Pause"), blueButton);
    Command3->setGeometry(514, rowTop + 50, 242, 36);
}

void Ondeprogressive3::buildChoices()
{
    const int top = rowTop + 108;
    Box(Client(), QStringLiteral("Shape3"), 10, top, 232, 58);
    Check5 = new ui::CheckBox(Client(), QStringLiteral("Check5"), Text("Sinusoïdale"));
    Check5->setGeometry(20, top + 8, 200, 20);
    Check5->SetValue(1);
    Check6 = new ui::CheckBox(Client(), QStringLiteral("Check6"), QStringLiteral("En cloche"));
    Check6->setGeometry(20, top + 30, 200, 20);

    Box(Client(), QStringLiteral("Shape4"), 10, top + 66, 232, 58);
    Check2 = new ui::CheckBox(Client(), QStringLiteral("Check2"), QStringLiteral("transversale"));
    Check2->setGeometry(20, top + 74, 200, 20);
    Check2->SetValue(1);
    Check1 = new ui::CheckBox(Client(), QStringLiteral("Check1"), QStringLiteral("Longitudinale"));
    Check1->setGeometry(20, top + 96, 200, 20);

    Frame1 = new ui::Frame(Client(), QStringLiteral("Frame1"), Text("Caractéristiques non modifiables"));
    Frame1->setGeometry(775, rowTop + 150, 236, 74);
    Label10 = AutoLabel(Frame1, QStringLiteral("Label10"), QStringLiteral("Longueur de la corde: L = 5 m"), 10, 24);
    Label11 = AutoLabel(Frame1, QStringLiteral("Label11"), QStringLiteral("Vitesse de propagation: V = 2 m/s"), 10, 46);
}

void Ondeprogressive3::buildSliders()
{
    // Two rows of three sliders between the choices and the vibrator 2 group, each with "-" and
    // "+" at its ends and the value it sets beside it where it has one.
    struct SliderRow {
        ui::Slider **slider;
        const char *name;
        ui::Label **label;
        const char *labelName;
        const char *caption;
        int min, max, large, value;
        ui::TextBox **text;
        const char *textName;
    };
    ui::Label *marks = nullptr;
    ui::Label *thickness = nullptr;
    const SliderRow rows[] = {
        {&Sliderperiode, "Sliderpériode", &Label1, "Label1", "Période des oscillations :", 5, 100, 1, 20, &Textper,
         "Textper"},
        {&Slideramplitude, "Slideramplitude", &Label2, "Label2", "Amplitude des oscillations :", 0, 50, 5, 25,
         &Textamp, "Textamp"},
        {&Slideramortissement, "Slideramortissement", &Label3, "Label3", "Amortissement :", 0, 50, 5, 10, nullptr,
         nullptr},
        {&Slidermarque, "Slidermarque", &marks, "Label4", "Marques sur la corde :", 20, 100, 5, 80, nullptr, nullptr},
        {&Sliderepaisseur, "Sliderépaisseur", &thickness, "Label4", "Epaisseur de la corde :", 1, 150, 5, 2, nullptr,
         nullptr},
        {&Slider1, "Slider1", &Label9, "Label9", "Vitesse de l'animation", 1, 10, 1, 5, nullptr, nullptr},
    };
    const int top = rowTop + 108;
    Box(Client(), QStringLiteral("Shape5"), 252, top, 513, 124);
    for (int n = 0; n < 6; ++n) {
        const SliderRow &s = rows[n];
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
        slider->setGeometry(x + 10, y + 18, s.text ? 84 : 134, 22);
        AutoLabel(Client(), QStringLiteral("plus"), QStringLiteral("+"), x + (s.text ? 98 : 148), y + 20);
        *s.slider = slider;
        if (s.text) {
            auto *box = new ui::TextBox(Client(), QString::fromLatin1(s.textName));
            box->SetDisplayOnly();
            box->SetCentered();
            box->setAccessibleName(Text(s.caption));
            box->setGeometry(x + 110, y + 18, 50, 22);
            *s.text = box;
        }
    }
    Label4[0] = marks;
    Label4[1] = thickness;
}

void Ondeprogressive3::connectHandlers()
{
    connect(Timer1, &ui::Timer::Tick, this, &Ondeprogressive3::Timer1_Timer);
    connect(Command1, &ui::CommandButton::Click, this, &Ondeprogressive3::Command1_Click);
    connect(Command2, &ui::CommandButton::Click, this, &Ondeprogressive3::Command2_Click);
    connect(Command3, &ui::CommandButton::Click, this, &Ondeprogressive3::Command3_Click);
    connect(Command4, &ui::CommandButton::Click, this, &Ondeprogressive3::Command4_Click);
    connect(Command5, &ui::CommandButton::Click, this, &Ondeprogressive3::Command5_Click);
    connect(Check1, &ui::CheckBox::Click, this, &Ondeprogressive3::Check1_Click);
    connect(Check2, &ui::CheckBox::Click, this, &Ondeprogressive3::Check2_Click);
    connect(Check3, &ui::CheckBox::Click, this, &Ondeprogressive3::Check3_Click);
    connect(Check4, &ui::CheckBox::Click, this, &Ondeprogressive3::Check4_Click);
    connect(Check5, &ui::CheckBox::Click, this, &Ondeprogressive3::Check5_Click);
    connect(Check6, &ui::CheckBox::Click, this, &Ondeprogressive3::Check6_Click);
    connect(Slider1, &ui::Slider::MouseUp, this, &Ondeprogressive3::Slider1_MouseUp);
    connect(Sliderperiode, &ui::Slider::MouseUp, this, &Ondeprogressive3::Sliderperiode_MouseUp);
    connect(Slideramplitude, &ui::Slider::MouseUp, this, &Ondeprogressive3::Slideramplitude_MouseUp);
    connect(Slideramortissement, &ui::Slider::MouseUp, this, &Ondeprogressive3::Slideramortissement_MouseUp);
    connect(Slidermarque, &ui::Slider::MouseUp, this, &Ondeprogressive3::Slidermarque_MouseUp);
    connect(Sliderepaisseur, &ui::Slider::MouseUp, this, &Ondeprogressive3::Sliderepaisseur_MouseUp);
    connect(ecran, &ui::Surface::Paint, this, &Ondeprogressive3::PaintEcran);
}

} // namespace waves
