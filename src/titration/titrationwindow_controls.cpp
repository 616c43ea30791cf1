// The controls of the titration window, built once when it loads.
#include "titration/titrationwindow.h"

#include "titration/windowlayout.h"
#include "ui/canvas.h"
#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/text.h"

namespace titration {

namespace {

ui::Label *NewLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top)
{
    auto *label = new ui::Label(parent, name, caption);
    label->SetAutoSize(true);
    label->Move(left, top);
    return label;
}

void SetIndex(QObject *control, int index)
{
    control->setProperty("index", index);
}

void SetTextColour(QWidget *widget, ui::Color colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ui::ToQColor(colour));
    widget->setPalette(palette);
}

void SetFrameBack(ui::Frame *frame, ui::Color colour)
{
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, ui::ToQColor(colour));
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
}

// Graduation labels 0..last of a plot, hidden until its axes are first drawn.
void AddGraduations(ui::Surface *plot, const QString &name, int last, ui::ControlArray<ui::Label> &labels)
{
    for (int i = 0; i <= last; ++i) {
        auto *label = new ui::Label(plot, name);
        SetIndex(label, i);
        label->SetFontSpec(layout::kGraduationPoints);
        label->SetAutoSize(true);
        label->setVisible(false);
        labels[i] = label;
    }
}

// A readout under the pointer: single border, transparent, sized to its text. It is placed with the
// size of its previous text, so it starts with a text of the same form, for the first press.
ui::Label *AddReadout(ui::Surface *plot, const QString &name, const QString &quantity)
{
    const QString zero = ui::NumberToText(0.0);
    auto *label = new ui::Label(
        plot, name, QStringLiteral(" V = ") + zero + QStringLiteral(" mL  ;  ") + quantity + zero + u' ');
    label->SetTransparent();
    label->SetBorder(true);
    label->SetAutoSize(true);
    label->setVisible(false);
    return label;
}

ui::Label *AddAxisTitle(ui::Surface *plot, const QString &name, const QString &caption)
{
    auto *label = new ui::Label(plot, name, caption);
    label->SetAutoSize(true);
    label->setVisible(false);
    return label;
}

ui::Surface *AddPlot(QWidget *parent, const QString &name, int top, int height)
{
    auto *plot = new ui::Surface(parent, layout::kPlotWidth, height);
    plot->setObjectName(name);
    plot->move(layout::kPlotLeft, top);
    plot->SetBackColor(ui::colors::White);
    plot->setCursor(Qt::CrossCursor);
    plot->Cls();
    return plot;
}

// "mol.L" with a raised "-1" after it.
void AddConcentrationUnit(QWidget *frame, const QString &name, int left, int top)
{
    ui::Label *unit = NewLabel(frame, name, QStringLiteral("mol.L"), left, top);
    ui::Label *exponent = NewLabel(frame, name + QStringLiteral("exposant"), QStringLiteral("-1"), 0, 0);
    exponent->SetFontSpec(6);
    exponent->Move(left + unit->Width(), top - 4);
}

ui::TextBox *AddField(QWidget *frame, const QString &name, int top)
{
    auto *field = new ui::TextBox(frame, name);
    field->setGeometry(150, top, 90, 22);
    return field;
}

constexpr int kRowTop = 20; // first row of a frame, px
constexpr int kRowStep = 26;

} // namespace

void TitrationWindow::buildPlots()
{
    courbepH = AddPlot(Client(), QStringLiteral("courbepH"), layout::kPhPlotTop, layout::kPhPlotHeight);
    courbepH->DrawWidth = 5;
    curseur = AddReadout(courbepH, QStringLiteral("curseur"), QStringLiteral("pH = "));
    ordonneelabel = AddAxisTitle(courbepH, QStringLiteral("ordonnéelabel"), QStringLiteral("pH"));
    abscisselabel = AddAxisTitle(courbepH, QStringLiteral("abscisselabel"), QStringLiteral("V (mL)"));
    AddGraduations(courbepH, QStringLiteral("étiquettex"), 10, etiquettex);
    AddGraduations(courbepH, QStringLiteral("étiquettey"), 14, etiquettey);
    connect(courbepH, &ui::Canvas::MouseDown, this, &TitrationWindow::courbepH_MouseDown);
    connect(courbepH, &ui::Canvas::MouseUp, this, [this] { courbepH_MouseUp(); });
}

void TitrationWindow::buildPercentPlot()
{
    courbepourcen = AddPlot(Client(), QStringLiteral("courbepourcen"), layout::kPercentPlotTop,
                            layout::kPercentPlotHeight);
    courbepourcen->setVisible(false);
    curseurp = AddReadout(courbepourcen, QStringLiteral("curseurp"), QStringLiteral("% = "));
    ordonneelabelp = AddAxisTitle(courbepourcen, QStringLiteral("ordonnéelabelp"), QStringLiteral("%"));
    abscisselabelp = AddAxisTitle(courbepourcen, QStringLiteral("abscisselabelp"), QStringLiteral("V (mL)"));
    AddGraduations(courbepourcen, QStringLiteral("étiquettexp"), 10, etiquettexp);
    AddGraduations(courbepourcen, QStringLiteral("étiquetteyp"), 10, etiquetteyp);
    connect(courbepourcen, &ui::Canvas::MouseDown, this, &TitrationWindow::courbepourcen_MouseDown);
    connect(courbepourcen, &ui::Canvas::MouseUp, this, [this] { courbepourcen_MouseUp(); });
}

void TitrationWindow::buildLegend()
{
    legendeFrame = new ui::Frame(Client(), QStringLiteral("légendeFrame"), QStringLiteral("Légende"));
    legendeFrame->setGeometry(layout::kPanelLeft, 571, layout::kPanelWidth, 122);
    legendeFrame->setVisible(false);
    // The lines need a canvas to be drawn on; it takes the frame's colour.
    auto *area = new ui::Form(legendeFrame);
    area->setObjectName(QStringLiteral("légendeFond"));
    area->SetBackColor(layout::kWindowBack);
    area->setGeometry(8, 18, layout::kPanelWidth - 16, 98);
    constexpr int kLineStep = 18;
    for (int k = 0; k < 4; ++k) {
        const int y = 10 + kLineStep * k;
        legendeLine[k] = area->AddLine(QStringLiteral("légendeLine"));
        legendeLine[k]->SetBorderWidth(3);
        legendeLine[k]->Move(6, y, 40, y);
        LegendeLabel[k] = NewLabel(area, QStringLiteral("LégendeLabel"), QString(), 50, y - 7);
        SetIndex(LegendeLabel[k], k);
    }
    for (int k = 2; k < 4; ++k) {
        legendeLine[k]->SetVisible(false);
        LegendeLabel[k]->setVisible(false);
    }
    pKaLabel = NewLabel(area, QStringLiteral("pKaLabel"), QString(), 6, 10 + 4 * kLineStep - 2);
}

void TitrationWindow::buildInputs()
{
    Frame2 = new ui::Frame(Client(), QStringLiteral("Frame2"), QStringLiteral("Burette"));
    Frame2->setGeometry(layout::kPanelLeft, 4, layout::kPanelWidth, 102);
    SetFrameBack(Frame2, layout::kBuretteBack);
    NewLabel(Frame2, QStringLiteral("Label2"), QStringLiteral("Solution"), 10, kRowTop + 4);
    buretteCombo = new ui::ComboBox(Frame2, QStringLiteral("buretteCombo"));
    buretteCombo->setGeometry(150, kRowTop, 244, 22);
    NewLabel(Frame2, QStringLiteral("Label3"), QStringLiteral("Concentration"), 10, kRowTop + kRowStep + 4);
    buretteconc = AddField(Frame2, QStringLiteral("buretteconc"), kRowTop + kRowStep);
    AddConcentrationUnit(Frame2, QStringLiteral("Label4"), 246, kRowTop + kRowStep + 4);
    NewLabel(Frame2, QStringLiteral("Label5"), QStringLiteral("Volume de la burette"), 10,
             kRowTop + 2 * kRowStep + 4);
    burettevol = AddField(Frame2, QStringLiteral("burettevol"), kRowTop + 2 * kRowStep);
    NewLabel(Frame2, QStringLiteral("Label6"), QStringLiteral("mL"), 246, kRowTop + 2 * kRowStep + 4);

    Frame3 = new ui::Frame(Client(), QStringLiteral("Frame3"), QStringLiteral("Bécher"));
    Frame3->setGeometry(layout::kPanelLeft, 110, layout::kPanelWidth, 128);
    SetFrameBack(Frame3, layout::kBecherBack);
    NewLabel(Frame3, QStringLiteral("Label7"), QStringLiteral("Solution"), 10, kRowTop + 4);
    becherCombo = new ui::ComboBox(Frame3, QStringLiteral("bécherCombo"));
    becherCombo->setGeometry(150, kRowTop, 244, 22);
    NewLabel(Frame3, QStringLiteral("Label8"), QStringLiteral("Concentration"), 10, kRowTop + kRowStep + 4);
    becherconc = AddField(Frame3, QStringLiteral("bécherconc"), kRowTop + kRowStep);
    AddConcentrationUnit(Frame3, QStringLiteral("Label9"), 246, kRowTop + kRowStep + 4);
    NewLabel(Frame3, QStringLiteral("Label10"), QStringLiteral("Volume prélevé"), 10,
             kRowTop + 2 * kRowStep + 4);
    bechervol = AddField(Frame3, QStringLiteral("béchervol"), kRowTop + 2 * kRowStep);
    NewLabel(Frame3, QStringLiteral("Label11"), QStringLiteral("mL"), 246, kRowTop + 2 * kRowStep + 4);
    NewLabel(Frame3, QStringLiteral("Label12"), QStringLiteral("Volume d'eau ajouté"), 10,
             kRowTop + 3 * kRowStep + 4);
    bechervoleau = AddField(Frame3, QStringLiteral("béchervoleau"), kRowTop + 3 * kRowStep);
    NewLabel(Frame3, QStringLiteral("Label13"), QStringLiteral("mL"), 246, kRowTop + 3 * kRowStep + 4);

    Calculer = new ui::CommandButton(Client(), QStringLiteral("Calculer"), QStringLiteral("CALCULER"));
    Calculer->SetBackColor(layout::kButtonGrey);
    Calculer->SetFontSpec(9.75, true);
    Calculer->setGeometry(layout::kPanelLeft, 244, layout::kPanelWidth, 30);
    Calculer->SetDefault(true); // Enter in any field computes
    connect(Calculer, &ui::CommandButton::Click, this, &TitrationWindow::Calculer_Click);
}

void TitrationWindow::buildDisplayChoices()
{
    const int left = layout::kPanelLeft + layout::kPictureWidth + 6;
    const int width = layout::kPanelLeft + layout::kPanelWidth - left;

    Frame1 =
        new ui::Frame(Client(), QStringLiteral("Frame1"), QStringLiteral("Afficher les zones de virage"));
    Frame1->setGeometry(left, 280, width, 112);
    static const char *const kIndicators[4] = {"Hélianthine (3,1-4,4)", "Phénolphatléine (8,2-10)",
                                               "Bleu de bromothymol (6,0-7,6)",
                                               "Vert de bromocrésol (3,8-5,4)"};
    for (int k = 0; k < 4; ++k) {
        const int top = kRowTop + 22 * k;
        Indicateurcheckbox[k] = new ui::CheckBox(Frame1, QStringLiteral("Indicateurcheckbox"), QString());
        SetIndex(Indicateurcheckbox[k], k);
        Indicateurcheckbox[k]->setGeometry(8, top, 18, 20);
        Label1[k] =
            NewLabel(Frame1, QStringLiteral("Label1"), QString::fromUtf8(kIndicators[k]), 28, top + 3);
        SetIndex(Label1[k], k);
        connect(Indicateurcheckbox[k], &ui::CheckBox::Click, this,
                [this, k] { Indicateurcheckbox_Click(k); });
    }

    Frame4 = new ui::Frame(Client(), QStringLiteral("Frame4"), QStringLiteral("Affichage"));
    Frame4->setGeometry(left, 398, width, 90);
    Check1 = new ui::CheckBox(Frame4, QStringLiteral("Check1"), QStringLiteral("Courbe pH = f(V)"));
    SetTextColour(Check1, layout::kCurveRed);
    Check1->setGeometry(8, kRowTop, width - 16, 20);
    Check1->SetValue(1);
    Check2 = new ui::CheckBox(Frame4, QStringLiteral("Check2"), QStringLiteral("Courbes % = f(V)"));
    Check2->setGeometry(8, kRowTop + 22, width - 16, 20);
    Check3 = new ui::CheckBox(Frame4, QStringLiteral("Check3"), QStringLiteral("dpH/dV = f(V)"));
    SetTextColour(Check3, layout::kDerivativeBlue);
    Check3->setGeometry(8, kRowTop + 44, width - 16, 20);
    connect(Check1, &ui::CheckBox::Click, this, &TitrationWindow::Check1_Click);
    connect(Check2, &ui::CheckBox::Click, this, &TitrationWindow::Check2_Click);
    connect(Check3, &ui::CheckBox::Click, this, &TitrationWindow::Check3_Click);
}

void TitrationWindow::buildDecoration()
{
    Picture1 = new ui::Surface(Client(), layout::kPictureWidth, layout::kPictureHeight);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(layout::kPanelLeft, 280);
    Picture1->SetPicture(ApparatusPicture(Picture1->InnerWidth(), Picture1->InnerHeight()));
    Picture1->Cls();

    const int right = layout::kPanelLeft + layout::kPanelWidth;
    Line1[0] = Client()->AddLine(QStringLiteral("Line1"));
    Line1[0]->SetBorderColor(layout::kDerivativeBlue);
    Line1[0]->SetBorderWidth(2);
    Line1[0]->Move(layout::kPanelLeft, 277, right, 277);
    Line1[1] = Client()->AddLine(QStringLiteral("Line1"));
    Line1[1]->SetBorderColor(layout::kMagenta);
    Line1[1]->SetBorderWidth(2);
    Line1[1]->Move(layout::kPanelLeft, 564, right, 564);
    Line2 = Client()->AddLine(QStringLiteral("Line2"));
    Line2->SetBorderColor(layout::kDerivativeBlue);
    Line2->SetBorderWidth(2);
    Line2->Move(layout::kSeparatorX, 4, layout::kSeparatorX, 698);
}

} // namespace titration
