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

constexpr int fieldOuterWidth = 465;  // px, Picture1 with its border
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

desintegration::desintegration(QWidget *parent)
    : shell::SimulationWindow(Text("désintégration"), parent),
      sample_(fieldOuterWidth - border, fieldOuterHeight - border)
{
    AddQuitMenu();
    AddHelpMenu();
    Client()->SetBackColor(ui::RGB(192, 192, 192));
    buildSurfaces();
    buildInputs(fieldLeft, 405);
    buildLegend(plotLeft, 548);
    Timer1 = new ui::Timer(this, QStringLiteral("Timer1"), 0, false);

    connect(Command1, &ui::CommandButton::Click, this, &desintegration::Command1_Click);
    connect(Command2, &ui::CommandButton::Click, this, &desintegration::Command2_Click);
    connect(Timer1, &ui::Timer::Tick, this, &desintegration::DecayTick);
    connect(Picture1, &ui::Surface::Paint, this, &desintegration::RepaintScreen);

    // A class must not see the same "random" nuclei on every machine: the generator starts from the
    // clock, and the opening nuclei are placed with it.
    num::Reseed();
    sample_.PlaceNuclei(NucleusCount(sample_.nucleusCount()), fieldOuterWidth - border, fieldOuterHeight - border);

    // Load: the fields show the defaults, the plot's margin fits the count, the timer ticks a
    // hundredth of the duration; the nuclei were placed by the sample, drawn with large dots.
    Text1->SetText(ui::NumberToText(sample_.observationDuration()));
    Text2->SetText(ui::NumberToText(sample_.halfLife()));
    Text3->SetText(ui::NumberToText(sample_.remainingCount()));
    Text4->SetText(ui::NumberToText(sample_.remainingCount()));
    etiquettey[0]->SetCaption(ui::NumberToText(sample_.nucleusCount()));
    Timer1->SetInterval(sample_.tickInterval());
    L_ = 2 * etiquettey[0]->Width();
    H_ = Picture2->ScaleHeight() - 2 * etiquettex[0]->Height();
    plottedDuration_ = sample_.observationDuration();
    ComputeScales();
    Picture1->DrawWidth = DotWidth(sample_.nucleusCount());
    Command2->SetDefault(true);
}

void desintegration::buildSurfaces()
{
    Picture1 = new ui::Surface(Client(), fieldOuterWidth, fieldOuterHeight);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(fieldLeft, 8);
    Picture2 = new ui::Surface(Client(), 513, 529);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->move(plotLeft, 8);

    ordonneelabel = AutoLabel(Picture2, Text("ordonnéelabel"), Text("Nombre de noyaux radioactifs restants"));
    ordonneelabel->SetFontSpec(8.25, true);
    abscisselabel = AutoLabel(Picture2, QStringLiteral("abscisselabel"), QStringLiteral("t (s)"));
    abscisselabel->SetFontSpec(8.25, true);
    ordonneelabel->hide();
    abscisselabel->hide();

    // Graduation labels of one width, wide enough for the largest count, their text centred: the
    // margin computed from that width fits every count the field accepts.
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(QStringLiteral(" 100000")) + 6;
    const int height = metrics.height() + 2;
    for (int i = 0; i <= 10; ++i) {
        for (auto [array, name] :
             {std::pair{&etiquettex, Text("étiquettex")}, std::pair{&etiquettey, Text("étiquettey")}}) {
            auto *label = new ui::Label(Picture2, name);
            label->Move(0, 0, width, height);
            label->SetAlignment(ui::Label::Center);
            label->hide();
            (*array)[i] = label;
        }
    }

    Picture3 = new ui::Surface(Client(), 204, 185);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->move(fieldLeft + fieldOuterWidth - 204, 405);
    Picture3->SetPicture(GeigerCounterPicture(204 - border, 185 - border));
    Picture3->Cls();
    Label6 = new ui::Label(Client(), QStringLiteral("Label6"), QStringLiteral("Compteur Geiger"));
    Label6->SetAlignment(ui::Label::Center);
    Label6->Move(Picture3->x(), Picture3->y() + 188, 204, 16);
}

void desintegration::buildInputs(int left, int top)
{
    Label1 = AutoLabel(Client(), QStringLiteral("Label1"), Text("Durée d'observation:"));
    Label1->Move(left, top + 4);
    Text1 = new ui::TextBox(Client(), QStringLiteral("Text1"));
    Text1->setGeometry(left + fieldColumn, top, 60, 22);

    Label2 = AutoLabel(Client(), QStringLiteral("Label2"), Text("Demi-vie du noyau:"));
    Label2->Move(left, top + inputRow + 4);
    Text2 = new ui::TextBox(Client(), QStringLiteral("Text2"));
    Text2->setGeometry(left + fieldColumn, top + inputRow, 60, 22);

    for (int i = 0; i < 2; ++i) {
        Label3[i] = AutoLabel(Client(), QStringLiteral("Label3"), QStringLiteral("s"));
        Label3[i]->Move(left + fieldColumn + 64, top + i * inputRow + 4);
    }

    // The long captions wrap on two lines beside their fields.
    Label5 = new ui::Label(Client(), QStringLiteral("Label5"),
                           Text("Nombre initial de noyaux       (100000 maximum) :"));
    Label5->setWordWrap(true);
    Label5->Move(left, top + 2 * inputRow, fieldColumn - 8, 30);
    Text3 = new ui::TextBox(Client(), QStringLiteral("Text3"));
    Text3->setGeometry(left + fieldColumn, top + 2 * inputRow + 4, 60, 22);

    Label4 =
        new ui::Label(Client(), QStringLiteral("Label4"), Text("Nombre de noyaux radioactifs restants:"));
    Label4->setWordWrap(true);
    Label4->Move(left, top + 3 * inputRow + 8, fieldColumn - 8, 30);
    Text4 = new ui::TextBox(Client(), QStringLiteral("Text4"));
    QFont bold = Text4->font();
    bold.setPointSizeF(12);
    bold.setBold(true);
    Text4->setFont(bold);
    Text4->SetDisplayOnly(); // the count the run shows, not a setting
    Text4->setGeometry(left + fieldColumn - 10, top + 3 * inputRow + 10, 80, 26);

    Command2 = new ui::CommandButton(Client(), QStringLiteral("Command2"), QStringLiteral("VALIDATION"));
    Command2->setGeometry(left, top + 4 * inputRow + 24, 120, 34);
    Command1 = new ui::CommandButton(Client(), QStringLiteral("Command1"), Text("démarrer"));
    Command1->SetFontSpec(12, true);
    Command1->setGeometry(left + 128, top + 4 * inputRow + 24, 120, 34);

    auto *separator = Client()->AddLine(QStringLiteral("Line1"));
    separator->Move(left, top - 6, left + fieldOuterWidth, top - 6);
}

void desintegration::buildLegend(int left, int top)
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
        Shape1[i] = dot;
        Label7[i] = AutoLabel(Client(), QStringLiteral("Label7"), Text(entries[i].caption));
        Label7[i]->SetFontSpec(9.75, true);
        Label7[i]->Move(x + 24, top + 10);
    }
    auto *separator = Client()->AddLine(QStringLiteral("Line2"));
    separator->Move(left, top, left + 513, top);
}

} // namespace decay
