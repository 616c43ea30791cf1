// The controls of the reaction window and where they stand (laid out for 1024 x 768).
#include "reaction/reactionwindow.h"

#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"

namespace reaction {
namespace {

constexpr int gaugeWidth = 20;   // px
constexpr int gaugeColumn = 48;  // px from one kind's gauge to the next
constexpr int gaugeTopGap = 40;  // px from a group's title to the full-scale top of its gauges
constexpr int settingsRow = 30;  // px between two rows of settings
constexpr int stepperLeft = 330; // px from the captions to the "-" buttons

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

Equilibrechimique1::Equilibrechimique1(QWidget *parent)
    : shell::SimulationWindow(QStringLiteral("Equilibrechimique1"), parent)
{
    AddQuitMenu();
    AddHelpMenu();
    Client()->SetBackColor(ui::RGB(192, 192, 192));

    buildPlots();
    buildGauges();
    buildSettings(417, 342);
    buildButtons(417, 500);
    Timer = new ui::Timer(this, QStringLiteral("Timer"), 0, false);
    connectControls();

    // Load: the scroll bars at 100 run their change handling, which shows every initial number
    // (all 0) on both groups of gauges and titles both groups "Etat initial".
    for (int k = kindA; k <= kindD; ++k) {
        niveauScrollo[k]->SetRange(0, 100);
        niveauScrollo[k]->SetLargeChange(10);
        niveauScrollo[k]->SetValue(ScrollValueFromCount(model_.initialCount(k)));
    }
    ShowSettings();
    Tableau1->DrawWidth = 8;
    Timer->SetInterval(ReplayInterval(model_.parameters.collisionRate));
    DrawPopulationAxes();
}

void Equilibrechimique1::buildPlots()
{
    Tableau1 = new ui::Surface(Client(), 401, 321);
    Tableau1->setObjectName(QStringLiteral("Tableau1"));
    Tableau1->move(8, 8);
    Tableau2 = new ui::Surface(Client(), 577, 321);
    Tableau2->setObjectName(QStringLiteral("Tableau2"));
    Tableau2->move(417, 8);

    auto *vertical = new ui::Label(Tableau2, QStringLiteral("Label2"), Text("nombre d'entités"));
    vertical->SetAutoSize(true);
    vertical->Move(PlotX(0) + 8, 1);
    auto *horizontal = new ui::Label(Tableau2, QStringLiteral("Label3"), Text("temps"));
    horizontal->SetAutoSize(true);
    horizontal->Move(Tableau2->ScaleWidth() - horizontal->Width() - 6, PlotY(0) - horizontal->Height() - 4);
}

void Equilibrechimique1::buildGauges()
{
    buildGaugeGroup(0, 8, 342);
    buildGaugeGroup(1, 216, 342);
    auto *separator = Client()->AddLine(QStringLiteral("Line3"));
    separator->Move(208, 342, 208, 480);

    auto *frame = new ui::Frame(Client(), QStringLiteral("Frame1"), QString());
    frame->setGeometry(88, 500, 240, 64);
    Label7 = new ui::Label(frame, QStringLiteral("Label7"), QStringLiteral("A+B = C+D"));
    Label7->SetFontSpec(20, true);
    Label7->SetAlignment(ui::Label::Center);
    Label7->Move(4, 8, 232, 50);
}

void Equilibrechimique1::buildGaugeGroup(int group, int left, int top)
{
    const bool initial = group == 0;
    Label4[group] = new ui::Label(Client(), QStringLiteral("Label4"),
                                  initial ? Text("Etat initial") : Text("Etat intermédiaire"));
    Label4[group]->SetFontSpec(9.75, true);
    Label4[group]->Move(left, top, 190, 18);
    gaugeBottom_ = top + gaugeTopGap + gaugeScale;

    for (int k = kindA; k <= kindD; ++k) {
        const int x = left + (k - 1) * gaugeColumn;
        auto *value =
            new ui::Label(Client(), initial ? QStringLiteral("NiveauLabelo") : QStringLiteral("NiveauLabel"));
        value->SetAlignment(ui::Label::Center);
        value->Move(x - 10, top + 20, gaugeWidth + 20, 16);
        (initial ? NiveauLabelo : NiveauLabel)[k] = value;

        ui::ShapeSprite *gauge =
            Client()->AddShape(initial ? QStringLiteral("Niveauo") : QStringLiteral("Niveau"));
        gauge->SetBackColor(kindColours[k]);
        gauge->SetBorderWidth(0);
        gauge->Move(x, gaugeBottom_, gaugeWidth, 0);
        (initial ? Niveauo : Niveau)[k] = gauge;

        auto *base = Client()->AddLine(QStringLiteral("Line1"));
        base->Move(x - 3, gaugeBottom_ + 1, x + gaugeWidth + 3, gaugeBottom_ + 1);

        auto *name = new ui::Label(Client(), QStringLiteral("Label1"), QString(QChar(u'A' + (k - 1))));
        name->SetFontSpec(9.75, true);
        name->SetAlignment(ui::Label::Center);
        name->Move(x, gaugeBottom_ + 4, gaugeWidth, 18);
        Label1[(k - 1) + 4 * group] = name;

        if (initial) {
            auto *bar = new ui::ScrollBar(Qt::Vertical, Client(), QStringLiteral("niveauScrollo"));
            bar->setGeometry(x + gaugeWidth + 4, top + gaugeTopGap, 17, static_cast<int>(gaugeScale));
            niveauScrollo[k] = bar;
        }
    }
}

void Equilibrechimique1::buildSettings(int left, int top)
{
    const char *captions[] = {
        "Probabilité de réaction chimique si A et B se rencontrent : ",
        "Probabilité de réaction chimique si C et D se rencontrent : ",
        "Nombre de chocs  par unité de temps : ",
        "Nombre de molécules de solvant :",
    };
    const char *fieldNames[] = {"TextAB", "TextCD", "Textnr", "textnsolvant"};
    ui::TextBox **fields[] = {&TextAB, &TextCD, &Textnr, &textnsolvant};
    // The "-" and "+" buttons of each row, as the window numbers them.
    ui::CommandButton **steppers[][2] = {
        {&Command1, &Command2}, {&Command3, &Command4}, {&Command5, &Command6}, {&Command8, &Command7}};
    const int numbers[][2] = {{1, 2}, {3, 4}, {5, 6}, {8, 7}};

    for (int row = 0; row < 4; ++row) {
        const int y = top + row * settingsRow;
        auto *caption = new ui::Label(Client(), QStringLiteral("Label%1").arg(10 + row), Text(captions[row]));
        caption->SetAutoSize(true);
        caption->Move(left, y + 4);
        for (int side = 0; side < 2; ++side) {
            auto *button =
                new ui::CommandButton(Client(), QStringLiteral("Command%1").arg(numbers[row][side]),
                                      side == 0 ? QStringLiteral("-") : QStringLiteral("+"));
            button->setGeometry(left + stepperLeft + side * 76, y, 24, 22);
            *steppers[row][side] = button;
        }
        auto *field = new ui::TextBox(Client(), QString::fromLatin1(fieldNames[row]));
        field->SetDisplayOnly(); // shows the setting; the buttons change it
        field->SetCentered();
        field->setGeometry(left + stepperLeft + 27, y, 46, 22);
        *fields[row] = field;
    }

    Check1 = new ui::CheckBox(Client(), QStringLiteral("Check1"), Text("Elimination instantanée de C:"));
    Check1->setLayoutDirection(Qt::RightToLeft); // the text stands left of the box
    Check1->adjustSize();
    Check1->move(left, top + 4 * settingsRow + 6);

    for (int k = kindA; k <= kindD; ++k) {
        auto *frame = new ui::Frame(Client(), QStringLiteral("Frame2"), QString());
        const QColor colour = ui::ToQColor(kindColours[k]);
        frame->setStyleSheet(
            QStringLiteral("QGroupBox { border: 3px solid %1; margin: 0px; }").arg(colour.name()));
        frame->setGeometry(left + 442, top + (k - 1) * settingsRow, 130, 26);
        auto *box = new ui::CheckBox(frame, QStringLiteral("CourbeCheck"), QString(QChar(u'A' + (k - 1))));
        box->setGeometry(10, 3, 110, 20);
        CourbeCheck[k] = box;
    }
}

void Equilibrechimique1::buildButtons(int left, int top)
{
    const struct {
        ui::CommandButton **button;
        const char *name;
        const char *caption;
    } buttons[] = {
        {&simuboutton, "simuboutton", "SIMULATION "},
        {&pausebouton, "pausebouton", "PAUSE"},
        {&arreterbouton, "arreterbouton", "ARRETER"},
        {&effacerbouton, "effacerbouton", "EFFACER"},
    };
    int x = left;
    for (const auto &b : buttons) {
        *b.button = new ui::CommandButton(Client(), QString::fromLatin1(b.name), Text(b.caption));
        (*b.button)->SetFontSpec(9.75, true);
        (*b.button)->setGeometry(x, top, 130, 34);
        x += 144;
    }
    pausebouton->setEnabled(false);
    arreterbouton->setEnabled(false);
    effacerbouton->setEnabled(false);
}

void Equilibrechimique1::connectControls()
{
    for (int k = kindA; k <= kindD; ++k) {
        connect(niveauScrollo[k], &ui::ScrollBar::Change, this, [this, k] { niveauScrollo_Change(k); });
        connect(CourbeCheck[k], &ui::CheckBox::Click, this, &Equilibrechimique1::CourbeCheck_Click);
    }
    ui::CommandButton *steppers[] = {Command1, Command2, Command3, Command4,
                                     Command5, Command6, Command7, Command8};
    for (int i = 0; i < 8; ++i)
        connect(steppers[i], &ui::CommandButton::Click, this, [this, i] { Command_Click(i + 1); });
    connect(Check1, &ui::CheckBox::Click, this, [this] { model_.parameters.removeC = Check1->Value() == 1; });
    connect(simuboutton, &ui::CommandButton::Click, this, &Equilibrechimique1::simuboutton_Click);
    connect(pausebouton, &ui::CommandButton::Click, this, &Equilibrechimique1::pausebouton_Click);
    connect(arreterbouton, &ui::CommandButton::Click, this, &Equilibrechimique1::arreterbouton_Click);
    connect(effacerbouton, &ui::CommandButton::Click, this, &Equilibrechimique1::effacerbouton_Click);
    connect(Timer, &ui::Timer::Tick, this, &Equilibrechimique1::Timer_Timer);
    connect(Tableau2, &ui::Surface::Paint, this, &Equilibrechimique1::DrawPopulationAxes);
}

} // namespace reaction
