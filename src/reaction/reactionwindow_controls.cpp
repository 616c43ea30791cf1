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
// A group's four gauges stand at left, left + 48, left + 96 and left + 144.
constexpr int gaugeColumn = 48;  // px from one kind's gauge to the next
// With gaugeScale 72 and a group top of 342, every gauge stands on y = 342 + 40 + 72 = 454.
constexpr int gaugeTopGap = 40;  // px from a group's title to the full-scale top of its gauges
constexpr int settingsRow = 30;  // px between two rows of settings
constexpr int stepperLeft = 330; // px from the captions to the "-" buttons

// The captions hold accented letters such as "entités", so the bytes are decoded as UTF-8.
QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

ReactionWindow::ReactionWindow(QWidget *parent)
    : shell::SimulationWindow(QStringLiteral("Equilibrechimique1"), parent)
{
    AddQuitMenu();
    AddHelpMenu();
    // "Données": the numbers of every run on the plot, one block of columns per run.
    OfferData([this] { return RunsTable(model_); });
    // The order of the calls matters: buildPlots creates the plot surface before PlotX and PlotY
    // use it, and every control exists before connectControls wires it.
    Client()->SetBackColor(ui::RGB(192, 192, 192));

    buildPlots();
    buildGauges();
    buildSettings(417, 342);
    buildButtons(417, 500);
    // The timer starts disabled. Its interval comes from the collision rate, set below, and
    // onSimulateClicked enables it.
    controls.replayTimer = new ui::Timer(this, QStringLiteral("Timer"), 0, false);
    // Connecting here, before the scroll bars get their values, is what lets the SetValue calls
    // below run the change handler.
    connectControls();

    // Load: the scroll bars at 100 run their change handling, which shows every initial number
    // (all 0) on both groups of gauges and titles both groups "Etat initial".
    for (int k = kindA; k <= kindD; ++k) {
        controls.initialCountScroll[k]->SetRange(0, 100);
        // One page of the scroll bar is 10 values, which is 50 entities.
        controls.initialCountScroll[k]->SetLargeChange(10);
        // An initial count of 0 maps to value 100, the bottom of the bar.
        controls.initialCountScroll[k]->SetValue(ScrollValueFromCount(model_.initialCount(k)));
    }
    ShowSettings();
    // Each PSet on the mixture box becomes an 8 px dot.
    controls.mixtureSurface->DrawWidth = 8;
    controls.replayTimer->SetInterval(ReplayInterval(model_.parameters.collisionRate));
    DrawPopulationAxes();
}

void ReactionWindow::buildPlots()
{
    // The plot stands 8 px right of the mixture box: 8 + 401 + 8 = 417.
    controls.mixtureSurface = new ui::Surface(Client(), 401, 321);
    controls.mixtureSurface->setObjectName(QStringLiteral("Tableau1"));
    controls.mixtureSurface->move(8, 8);
    controls.plotSurface = new ui::Surface(Client(), 577, 321);
    controls.plotSurface->setObjectName(QStringLiteral("Tableau2"));
    controls.plotSurface->move(417, 8);

    auto *vertical = new ui::Label(controls.plotSurface, QStringLiteral("Label2"), Text("nombre d'entités"));
    vertical->SetAutoSize(true);
    // The axis labels are placed from the plot geometry: this one 8 px right of the vertical axis,
    // the other one just above the time axis, against the right edge.
    vertical->Move(PlotX(0) + 8, 1);
    auto *horizontal = new ui::Label(controls.plotSurface, QStringLiteral("Label3"), Text("temps"));
    horizontal->SetAutoSize(true);
    horizontal->Move(controls.plotSurface->ScaleWidth() - horizontal->Width() - 6,
                     PlotY(0) - horizontal->Height() - 4);
}

void ReactionWindow::buildGauges()
{
    // Both groups share the top 342, so they share one gauge bottom. The line at x = 208 separates
    // them.
    buildGaugeGroup(0, 8, 342);
    buildGaugeGroup(1, 216, 342);
    auto *separator = Client()->AddLine(QStringLiteral("Line3"));
    separator->Move(208, 342, 208, 480);

    auto *frame = new ui::Frame(Client(), QStringLiteral("Frame1"), QString());
    frame->setGeometry(88, 500, 240, 64);
    // The title label is a child of the frame, so Move takes coordinates inside the frame.
    controls.titleLabel = new ui::Label(frame, QStringLiteral("Label7"), QStringLiteral("A+B = C+D"));
    controls.titleLabel->SetFontSpec(20, true);
    controls.titleLabel->SetAlignment(ui::Label::Center);
    controls.titleLabel->Move(4, 8, 232, 50);
}

void ReactionWindow::buildGaugeGroup(int group, int left, int top)
{
    const bool initial = group == 0;
    controls.groupTitleLabel[group] = new ui::Label(
        Client(), QStringLiteral("Label4"), initial ? Text("Etat initial") : Text("Etat intermédiaire"));
    controls.groupTitleLabel[group]->SetFontSpec(9.75, true);
    controls.groupTitleLabel[group]->Move(left, top, 190, 18);
    // Each group assigns gaugeBottom_ again, but both groups have the same top, so both store the
    // same value.
    gaugeBottom_ = top + gaugeTopGap + gaugeScale;

    for (int k = kindA; k <= kindD; ++k) {
        const int x = left + (k - 1) * gaugeColumn;
        auto *value =
            new ui::Label(Client(), initial ? QStringLiteral("NiveauLabelo") : QStringLiteral("NiveauLabel"));
        value->SetAlignment(ui::Label::Center);
        // The number label is 40 px wide, 10 px past each side of the gauge, and centred over it.
        value->Move(x - 10, top + 20, gaugeWidth + 20, 16);
        (initial ? controls.initialGaugeLabel : controls.currentGaugeLabel)[k] = value;

        ui::ShapeSprite *gauge =
            Client()->AddShape(initial ? QStringLiteral("Niveauo") : QStringLiteral("Niveau"));
        gauge->SetBackColor(kindColours[k]);
        gauge->SetBorderWidth(0);
        // A gauge starts with height 0 on its bottom; ShowGauge grows it upward.
        gauge->Move(x, gaugeBottom_, gaugeWidth, 0);
        (initial ? controls.initialGauge : controls.currentGauge)[k] = gauge;

        auto *base = Client()->AddLine(QStringLiteral("Line1"));
        // The base line lies 1 px below the gauge and reaches 3 px past each side.
        base->Move(x - 3, gaugeBottom_ + 1, x + gaugeWidth + 3, gaugeBottom_ + 1);

        auto *name = new ui::Label(Client(), QStringLiteral("Label1"), QString(QChar(u'A' + (k - 1))));
        name->SetFontSpec(9.75, true);
        name->SetAlignment(ui::Label::Center);
        name->Move(x, gaugeBottom_ + 4, gaugeWidth, 18);
        // Names of the first group take slots 0..3, and those of the second 4..7; for example kind
        // A of group 1 takes 4.
        controls.gaugeNameLabel[(k - 1) + 4 * group] = name;

        if (initial) {
            auto *bar = new ui::ScrollBar(Qt::Vertical, Client(), QStringLiteral("niveauScrollo"));
            // The bar is as tall as a full gauge and starts where a full gauge's top is, so the
            // top of the bar matches 500 entities.
            bar->setGeometry(x + gaugeWidth + 4, top + gaugeTopGap, 17, static_cast<int>(gaugeScale));
            controls.initialCountScroll[k] = bar;
        }
    }
}

void ReactionWindow::buildSettings(int left, int top)
{
    const char *captions[] = {
        "Probabilité de réaction chimique si A et B se rencontrent : ",
        "Probabilité de réaction chimique si C et D se rencontrent : ",
        "Nombre de chocs  par unité de temps : ",
        "Nombre de molécules de solvant :",
    };
    const char *fieldNames[] = {"TextAB", "TextCD", "Textnr", "textnsolvant"};
    ui::TextBox **fields[] = {&controls.probabilityABField, &controls.probabilityCDField,
                              &controls.collisionRateField, &controls.solventCountField};
    // The "-" and "+" buttons of each row, and the numbers their object names carry.
    ui::CommandButton **steppers[][2] = {{&controls.probabilityABDown, &controls.probabilityABUp},
                                         {&controls.probabilityCDDown, &controls.probabilityCDUp},
                                         {&controls.collisionRateDown, &controls.collisionRateUp},
                                         {&controls.solventCountDown, &controls.solventCountUp}};
    // In the solvent row the pair is swapped: "-" is Command8 and "+" is Command7.
    const int numbers[][2] = {{1, 2}, {3, 4}, {5, 6}, {8, 7}};

    for (int row = 0; row < 4; ++row) {
        // With top 342 the rows stand at y = 342, 372, 402 and 432.
        const int y = top + row * settingsRow;
        auto *caption = new ui::Label(Client(), QStringLiteral("Label%1").arg(10 + row), Text(captions[row]));
        caption->SetAutoSize(true);
        caption->Move(left, y + 4);
        for (int side = 0; side < 2; ++side) {
            auto *button =
                new ui::CommandButton(Client(), QStringLiteral("Command%1").arg(numbers[row][side]),
                                      side == 0 ? QStringLiteral("-") : QStringLiteral("+"));
            // "-" stands at left + 330 and "+" at left + 406. The 46 px field at left + 357 fits
            // in the gap between them.
            button->setGeometry(left + stepperLeft + side * 76, y, 24, 22);
            *steppers[row][side] = button;
        }
        auto *field = new ui::TextBox(Client(), QString::fromLatin1(fieldNames[row]));
        field->SetDisplayOnly(); // shows the setting; the buttons change it
        field->SetCentered();
        field->setGeometry(left + stepperLeft + 27, y, 46, 22);
        *fields[row] = field;
    }

    controls.removeCBox =
        new ui::CheckBox(Client(), QStringLiteral("Check1"), Text("Elimination instantanée de C:"));
    controls.removeCBox->setLayoutDirection(Qt::RightToLeft); // the text stands left of the box
    controls.removeCBox->adjustSize();
    // The box goes in a fifth row, 6 px lower: y = top + 126.
    controls.removeCBox->move(left, top + 4 * settingsRow + 6);

    for (int k = kindA; k <= kindD; ++k) {
        auto *frame = new ui::Frame(Client(), QStringLiteral("Frame2"), QString());
        const QColor colour = ui::ToQColor(kindColours[k]);
        frame->setStyleSheet(
            QStringLiteral("QGroupBox { border: 3px solid %1; margin: 0px; }").arg(colour.name()));
        // With left 417 the frames span x = 859 to 989, inside the 994 px right edge of the plot.
        frame->setGeometry(left + 442, top + (k - 1) * settingsRow, 130, 26);
        auto *box = new ui::CheckBox(frame, QStringLiteral("CourbeCheck"), QString(QChar(u'A' + (k - 1))));
        box->setGeometry(10, 3, 110, 20);
        controls.curveBox[k] = box;
    }
}

void ReactionWindow::buildButtons(int left, int top)
{
    const struct {
        ui::CommandButton **button;
        const char *name;
        const char *caption;
    } buttons[] = {
        {&controls.simulateButton, "simuboutton", "SIMULATION "},
        {&controls.pauseButton, "pausebouton", "PAUSE"},
        {&controls.stopButton, "arreterbouton", "ARRETER"},
        {&controls.clearButton, "effacerbouton", "EFFACER"},
    };
    int x = left;
    for (const auto &b : buttons) {
        *b.button = new ui::CommandButton(Client(), QString::fromLatin1(b.name), Text(b.caption));
        (*b.button)->SetFontSpec(9.75, true);
        (*b.button)->setGeometry(x, top, 130, 34);
        // Buttons are 130 px wide with a 14 px gap, at x = 417, 561, 705 and 849.
        x += 144;
    }
    // Pause and stop are enabled by onSimulateClicked, and clear by EnableSettings once a run is
    // stopped.
    controls.pauseButton->setEnabled(false);
    controls.stopButton->setEnabled(false);
    controls.clearButton->setEnabled(false);
}

void ReactionWindow::connectControls()
{
    for (int k = kindA; k <= kindD; ++k) {
        connect(controls.initialCountScroll[k], &ui::ScrollBar::Change, this,
                [this, k] { onInitialCountScrollChanged(k); });
        connect(controls.curveBox[k], &ui::CheckBox::Click, this, &ReactionWindow::onCurveBoxClicked);
    }
    // Their order here has no effect, because onStepperClicked tells the buttons apart by pointer.
    ui::CommandButton *steppers[] = {controls.probabilityABDown, controls.probabilityABUp,
                                     controls.probabilityCDDown, controls.probabilityCDUp,
                                     controls.collisionRateDown, controls.collisionRateUp,
                                     controls.solventCountUp,    controls.solventCountDown};
    for (ui::CommandButton *stepper : steppers)
        connect(stepper, &ui::CommandButton::Click, this, [this, stepper] { onStepperClicked(stepper); });
    connect(controls.removeCBox, &ui::CheckBox::Click, this,
            [this] { model_.parameters.removeC = controls.removeCBox->Value() == 1; });
    connect(controls.simulateButton, &ui::CommandButton::Click, this, &ReactionWindow::onSimulateClicked);
    connect(controls.pauseButton, &ui::CommandButton::Click, this, &ReactionWindow::onPauseClicked);
    connect(controls.stopButton, &ui::CommandButton::Click, this, &ReactionWindow::onStopClicked);
    connect(controls.clearButton, &ui::CommandButton::Click, this, &ReactionWindow::onClearClicked);
    connect(controls.replayTimer, &ui::Timer::Tick, this, &ReactionWindow::onReplayTimer);
    // When the plot surface repaints, its axes are drawn again.
    connect(controls.plotSurface, &ui::Surface::Paint, this, &ReactionWindow::DrawPopulationAxes);
}

} // namespace reaction
