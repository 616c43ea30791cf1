// The controls of the decay window and where they stand (laid out for 1024 x 768).
#include "decay/decaywindow.h"

#include <QFontMetrics>

#include "ui/label.h"
#include "ui/random.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"
#include "ui/timer.h"

namespace decay {
namespace {

constexpr int fieldOuterWidth = 465;  // px, the field surface with its border
constexpr int fieldOuterHeight = 385; // px
constexpr int border = 2 * ui::Canvas::kSunkenBorder;
constexpr int fieldLeft = 8;     // px
constexpr int plotLeft = 503;    // px
constexpr int fieldColumn = 185; // px: where the text fields start
constexpr int inputRow = 32;     // px between two rows of inputs

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

ui::Label *AutoLabel(QWidget *parent, const QString &name, const QString &caption)
{
    auto *label = new ui::Label(parent, name, caption);
    label->SetAutoSize(true);
    return label;
}

} // namespace

DecayWindow::DecayWindow(QWidget *parent)
    : shell::SimulationWindow(Text("désintégration"), parent),
      sample_(fieldOuterWidth - border, fieldOuterHeight - border)
{
    AddQuitMenu();
    AddHelpMenu();
    // "Données": the points of the current run, recorded at each tick.
    OfferData([this] { return run_.ToTable(); });
    OfferSeance<Settings>([this] { return CurrentSettings(); }, [this](const Settings &s) { ApplySettings(s); });
    Client()->SetBackColor(ui::RGB(192, 192, 192));
    buildSurfaces();
    buildInputs(fieldLeft, 405);
    buildLegend(plotLeft, 548);
    controls.tickTimer = new ui::Timer(this, QStringLiteral("Timer1"), 0, false);
    // A run lasts its ticks' time even at 1 ms a tick: the ticks are counted against the clock.
    controls.tickTimer->SetKeepsTime(true);

    connect(controls.startStopButton, &ui::CommandButton::Click, this, &DecayWindow::onStartStopClicked);
    connect(controls.validateButton, &ui::CommandButton::Click, this, &DecayWindow::onValidateClicked);
    connect(controls.tickTimer, &ui::Timer::Tick, this, &DecayWindow::DecayTick);
    connect(controls.fieldSurface, &ui::Surface::Paint, this, &DecayWindow::RepaintScreen);

    // A class must not see the same "random" nuclei on every machine: the generator starts from the
    // clock, and the opening nuclei are placed with it.
    num::Reseed();
    sample_.PlaceNuclei(NucleusCount(sample_.nucleusCount()), fieldOuterWidth - border, fieldOuterHeight - border);

    // Load: the fields show the defaults, the plot's margin fits the count, the timer ticks a
    // hundredth of the duration; the nuclei were placed by the sample, drawn with large dots.
    controls.durationField->SetText(ui::NumberToText(sample_.observationDuration()));
    controls.halfLifeField->SetText(ui::NumberToText(sample_.halfLife()));
    controls.initialCountField->SetText(ui::NumberToText(sample_.remainingCount()));
    controls.remainingCountField->SetText(ui::NumberToText(sample_.remainingCount()));
    controls.countGraduationLabel[0]->SetCaption(ui::NumberToText(sample_.nucleusCount()));
    controls.tickTimer->SetInterval(sample_.tickInterval());
    plotMargin_ = 2 * controls.countGraduationLabel[0]->Width();
    plotHeight_ = controls.plotSurface->ScaleHeight() - 2 * controls.timeGraduationLabel[0]->Height();
    plottedDuration_ = sample_.observationDuration();
    ComputeScales();
    controls.fieldSurface->DrawWidth = DotWidth(sample_.nucleusCount());
    controls.validateButton->SetDefault(true);
}

void DecayWindow::buildSurfaces()
{
    controls.fieldSurface = new ui::Surface(Client(), fieldOuterWidth, fieldOuterHeight);
    controls.fieldSurface->setObjectName(QStringLiteral("Picture1"));
    controls.fieldSurface->move(fieldLeft, 8);
    controls.plotSurface = new ui::Surface(Client(), 513, 529);
    controls.plotSurface->setObjectName(QStringLiteral("Picture2"));
    controls.plotSurface->move(plotLeft, 8);

    controls.countAxisLabel =
        AutoLabel(controls.plotSurface, Text("ordonnéelabel"), Text("Nombre de noyaux radioactifs restants"));
    controls.countAxisLabel->SetFontSpec(8.25, true);
    controls.timeAxisLabel =
        AutoLabel(controls.plotSurface, QStringLiteral("abscisselabel"), QStringLiteral("t (s)"));
    controls.timeAxisLabel->SetFontSpec(8.25, true);
    controls.countAxisLabel->hide();
    controls.timeAxisLabel->hide();

    // Graduation labels of one width, wide enough for the largest count, their text centred: the
    // margin computed from that width fits every count the field accepts.
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(QStringLiteral(" 100000")) + 6;
    const int height = metrics.height() + 2;
    for (int i = 0; i <= 10; ++i) {
        for (auto [array, name] : {std::pair{&controls.timeGraduationLabel, Text("étiquettex")},
                                   std::pair{&controls.countGraduationLabel, Text("étiquettey")}}) {
            auto *label = new ui::Label(controls.plotSurface, name);
            label->Move(0, 0, width, height);
            label->SetAlignment(ui::Label::Center);
            label->hide();
            (*array)[i] = label;
        }
    }

    controls.geigerSurface = new ui::Surface(Client(), 204, 185);
    controls.geigerSurface->setObjectName(QStringLiteral("Picture3"));
    controls.geigerSurface->move(fieldLeft + fieldOuterWidth - 204, 405);
    controls.geigerSurface->SetPicture(GeigerCounterPicture(controls.geigerSurface->PictureSizeOf()));
    controls.geigerSurface->Cls();
    controls.geigerCaptionLabel =
        new ui::Label(Client(), QStringLiteral("Label6"), QStringLiteral("Compteur Geiger"));
    controls.geigerCaptionLabel->SetAlignment(ui::Label::Center);
    controls.geigerCaptionLabel->Move(controls.geigerSurface->x(), controls.geigerSurface->y() + 188, 204,
                                      16);
}

void DecayWindow::buildInputs(int left, int top)
{
    controls.durationLabel = AutoLabel(Client(), QStringLiteral("Label1"), Text("Durée d'observation:"));
    controls.durationLabel->Move(left, top + 4);
    controls.durationField = new ui::TextBox(Client(), QStringLiteral("Text1"));
    controls.durationField->setGeometry(left + fieldColumn, top, 60, 22);

    controls.halfLifeLabel = AutoLabel(Client(), QStringLiteral("Label2"), Text("Demi-vie du noyau:"));
    controls.halfLifeLabel->Move(left, top + inputRow + 4);
    controls.halfLifeField = new ui::TextBox(Client(), QStringLiteral("Text2"));
    controls.halfLifeField->setGeometry(left + fieldColumn, top + inputRow, 60, 22);

    for (int i = 0; i < 2; ++i) {
        controls.unitLabel[i] = AutoLabel(Client(), QStringLiteral("Label3"), QStringLiteral("s"));
        controls.unitLabel[i]->Move(left + fieldColumn + 64, top + i * inputRow + 4);
    }

    // The long captions wrap on two lines beside their fields.
    controls.initialCountLabel = new ui::Label(Client(), QStringLiteral("Label5"),
                                               Text("Nombre initial de noyaux       (100000 maximum) :"));
    controls.initialCountLabel->setWordWrap(true);
    controls.initialCountLabel->Move(left, top + 2 * inputRow, fieldColumn - 8, 30);
    controls.initialCountField = new ui::TextBox(Client(), QStringLiteral("Text3"));
    controls.initialCountField->setGeometry(left + fieldColumn, top + 2 * inputRow + 4, 60, 22);

    controls.remainingCountLabel =
        new ui::Label(Client(), QStringLiteral("Label4"), Text("Nombre de noyaux radioactifs restants:"));
    controls.remainingCountLabel->setWordWrap(true);
    // It ends where the readout begins: a caption reaching under the readout would be laid out and
    // painted again with it, at every frame of a run.
    controls.remainingCountLabel->Move(left, top + 3 * inputRow + 8, fieldColumn - 10, 30);
    controls.remainingCountField = new ui::TextBox(Client(), QStringLiteral("Text4"));
    QFont bold = controls.remainingCountField->font();
    bold.setPointSizeF(12);
    bold.setBold(true);
    controls.remainingCountField->setFont(bold);
    controls.remainingCountField->SetDisplayOnly(); // the count the run shows, not a setting
    controls.remainingCountField->setGeometry(left + fieldColumn - 10, top + 3 * inputRow + 10, 80, 26);

    controls.validateButton =
        new ui::CommandButton(Client(), QStringLiteral("Command2"), QStringLiteral("VALIDATION"));
    controls.validateButton->setGeometry(left, top + 4 * inputRow + 24, 120, 34);
    controls.startStopButton = new ui::CommandButton(Client(), QStringLiteral("Command1"), Text("démarrer"));
    controls.startStopButton->SetFontSpec(12, true);
    controls.startStopButton->setGeometry(left + 128, top + 4 * inputRow + 24, 120, 34);

    auto *separator = Client()->AddLine(QStringLiteral("Line1"));
    separator->Move(left, top - 6, left + fieldOuterWidth, top - 6);
}

void DecayWindow::buildLegend(int left, int top)
{
    const struct {
        const char *caption;
        ui::Color colour;
    } entries[] = {{"Noyau radioactif", radioactiveColour}, {"Noyau stable", stableColour}};
    for (int i = 0; i < 2; ++i) {
        const int x = left + 16 + i * 200;
        ui::ShapeSprite *dot = Client()->AddShape(QStringLiteral("Shape1"));
        dot->SetKind(ui::ShapeSprite::Circle);
        dot->SetBackColor(entries[i].colour);
        dot->Move(x, top + 10, 16, 16);
        controls.legendDot[i] = dot;
        controls.legendLabel[i] = AutoLabel(Client(), QStringLiteral("Label7"), Text(entries[i].caption));
        controls.legendLabel[i]->SetFontSpec(9.75, true);
        controls.legendLabel[i]->Move(x + 24, top + 10);
    }
    auto *separator = Client()->AddLine(QStringLiteral("Line2"));
    separator->Move(left, top, left + 513, top);
}

} // namespace decay
