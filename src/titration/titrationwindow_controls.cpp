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

// Creates an auto-sized caption label at (left, top). Captions, units and legend texts in this
// file all go through it.
ui::Label *NewLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top)
{
    auto *label = new ui::Label(parent, name, caption);
    label->SetAutoSize(true);
    label->Move(left, top);
    return label;
}

// Stores the position as the dynamic property "index". Several controls here share one object
// name, such as "étiquettex", "LégendeLabel" or "Indicateurcheckbox", and this property is what
// tells them apart.
void SetIndex(QObject *control, int index)
{
    control->setProperty("index", index);
}

// Only this widget's own palette changes: its WindowText role takes the colour, and the other
// roles keep whatever it already had.
void SetTextColour(QWidget *widget, ui::Color colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ui::ToQColor(colour));
    widget->setPalette(palette);
}

// Qt paints a child widget's Window role only when autoFillBackground is set. Without the last
// call, the frame would show its parent's background rather than this colour.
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
    // The bound is inclusive, so last + 1 labels are made. For example, last = 10 gives indices 0
    // to 10, and labels must accept index last. Each label gets its index property, the graduation
    // font and auto size, and starts empty and hidden.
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
    // Every zero is formatted by NumberToText, the same as a real value, so the first text has the
    // shape of later ones. With quantity "pH = " the caption is " V = <zero> mL  ;  pH = <zero> ",
    // and auto size gives it the width a real reading needs.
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
    // The plot is sized kPlotWidth by height and placed at kPlotLeft, top. Cls comes after
    // SetBackColor so the surface starts out in white.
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
    // The exponent is created at the origin and moved only afterwards. Its position depends on the
    // width of the unit label, which is known once that auto-sized label holds "mol.L".
    ui::Label *exponent = NewLabel(frame, name + QStringLiteral("exposant"), QStringLiteral("-1"), 0, 0);
    exponent->SetFontSpec(6);
    // Six-point text placed flush after "mol.L" and 4 px higher, so "-1" reads as a superscript.
    exponent->Move(left + unit->Width(), top - 4);
}

ui::TextBox *AddField(QWidget *frame, const QString &name, int top)
{
    auto *field = new ui::TextBox(frame, name);
    // Every field spans x 150 to 240 and is 22 px high. This is why each unit label is placed at x
    // 246, 6 px to the right of the field.
    field->setGeometry(150, top, 90, 22);
    return field;
}

// Rows sit kRowStep apart: tops at 20, 46, 72 and 98. Each caption is set 4 px lower than its row
// so its text lines up with the 22 px field beside it.
constexpr int kRowTop = 20; // first row of a frame, px
constexpr int kRowStep = 26;

} // namespace

void TitrationWindow::buildPlots()
{
    controls.phPlotSurface =
        AddPlot(Client(), QStringLiteral("courbepH"), layout::kPhPlotTop, layout::kPhPlotHeight);
    // The pH curve is drawn 5 px thick. DrawMarks and DrawTangents lower the width again after
    // their own drawing.
    controls.phPlotSurface->DrawWidth = 5;
    controls.phReadoutLabel =
        AddReadout(controls.phPlotSurface, QStringLiteral("curseur"), QStringLiteral("pH = "));
    controls.phAxisLabel =
        AddAxisTitle(controls.phPlotSurface, QStringLiteral("ordonnéelabel"), QStringLiteral("pH"));
    controls.phVolumeAxisLabel =
        AddAxisTitle(controls.phPlotSurface, QStringLiteral("abscisselabel"), QStringLiteral("V (mL)"));
    // The volume axis gets 11 labels (indices 0 to 10) and the pH axis 15 labels (indices 0 to
    // 14).
    AddGraduations(controls.phPlotSurface, QStringLiteral("étiquettex"), 10,
                   controls.phVolumeGraduationLabel);
    AddGraduations(controls.phPlotSurface, QStringLiteral("étiquettey"), 14, controls.phGraduationLabel);
    // MouseDown goes straight to the member function. MouseUp goes through a lambda, which drops
    // whatever arguments the signal carries.
    connect(controls.phPlotSurface, &ui::Canvas::MouseDown, this, &TitrationWindow::onPhPlotMouseDown);
    connect(controls.phPlotSurface, &ui::Canvas::MouseUp, this, [this] { onPhPlotMouseUp(); });
}

void TitrationWindow::buildPercentPlot()
{
    controls.percentPlotSurface = AddPlot(Client(), QStringLiteral("courbepourcen"), layout::kPercentPlotTop,
                                          layout::kPercentPlotHeight);
    // Unlike the pH plot, the percentage plot starts hidden.
    controls.percentPlotSurface->setVisible(false);
    controls.percentReadoutLabel =
        AddReadout(controls.percentPlotSurface, QStringLiteral("curseurp"), QStringLiteral("% = "));
    controls.percentAxisLabel =
        AddAxisTitle(controls.percentPlotSurface, QStringLiteral("ordonnéelabelp"), QStringLiteral("%"));
    controls.percentVolumeAxisLabel =
        AddAxisTitle(controls.percentPlotSurface, QStringLiteral("abscisselabelp"), QStringLiteral("V (mL)"));
    AddGraduations(controls.percentPlotSurface, QStringLiteral("étiquettexp"), 10,
                   controls.percentVolumeGraduationLabel);
    // Both axes of this plot get 11 labels, indices 0 to 10.
    AddGraduations(controls.percentPlotSurface, QStringLiteral("étiquetteyp"), 10,
                   controls.percentGraduationLabel);
    connect(controls.percentPlotSurface, &ui::Canvas::MouseDown, this,
            &TitrationWindow::onPercentPlotMouseDown);
    connect(controls.percentPlotSurface, &ui::Canvas::MouseUp, this, [this] { onPercentPlotMouseUp(); });
}

void TitrationWindow::buildLegend()
{
    controls.legendFrame = new ui::Frame(Client(), QStringLiteral("légendeFrame"), QStringLiteral("Légende"));
    // The frame runs from y 571 to 693, below the magenta rule at 564 drawn by buildDecoration. It
    // starts hidden.
    controls.legendFrame->setGeometry(layout::kPanelLeft, 571, layout::kPanelWidth, 122);
    controls.legendFrame->setVisible(false);
    // The lines need a canvas to be drawn on; it takes the frame's colour.
    auto *area = new ui::Form(controls.legendFrame);
    area->setObjectName(QStringLiteral("légendeFond"));
    area->SetBackColor(layout::kWindowBack);
    // The canvas is inset by 8 px on each side and 18 px from the top, leaving room for the
    // frame's caption.
    area->setGeometry(8, 18, layout::kPanelWidth - 16, 98);
    constexpr int kLineStep = 18;
    // Each row k has a 3 px line from x 6 to 40 at y = 10 + 18k, which gives 10, 28, 46 and 64.
    // Its label sits at x 50, 7 px higher, so the text is centred on the line.
    for (int k = 0; k < 4; ++k) {
        const int y = 10 + kLineStep * k;
        controls.legendLine[k] = area->AddLine(QStringLiteral("légendeLine"));
        controls.legendLine[k]->SetBorderWidth(3);
        controls.legendLine[k]->Move(6, y, 40, y);
        controls.legendLabel[k] = NewLabel(area, QStringLiteral("LégendeLabel"), QString(), 50, y - 7);
        SetIndex(controls.legendLabel[k], k);
    }
    // Only the first two legend rows are visible at first. Rows 2 and 3 start hidden.
    for (int k = 2; k < 4; ++k) {
        controls.legendLine[k]->SetVisible(false);
        controls.legendLabel[k]->setVisible(false);
    }
    // The label's top is 10 + 72 - 2 = 80, one step below the fourth row at 64.
    controls.pKaLabel = NewLabel(area, QStringLiteral("pKaLabel"), QString(), 6, 10 + 4 * kLineStep - 2);
}

void TitrationWindow::buildInputs()
{
    controls.buretteFrame = new ui::Frame(Client(), QStringLiteral("Frame2"), QStringLiteral("Burette"));
    // The frame spans y 4 to 106. Its last field row ends at 72 + 22 = 94, inside that height.
    controls.buretteFrame->setGeometry(layout::kPanelLeft, 4, layout::kPanelWidth, 102);
    SetFrameBack(controls.buretteFrame, layout::kBuretteBack);
    NewLabel(controls.buretteFrame, QStringLiteral("Label2"), QStringLiteral("Solution"), 10, kRowTop + 4);
    controls.buretteSolutionList = new ui::ComboBox(controls.buretteFrame, QStringLiteral("buretteCombo"));
    controls.buretteSolutionList->setGeometry(150, kRowTop, 244, 22);
    NewLabel(controls.buretteFrame, QStringLiteral("Label3"), QStringLiteral("Concentration"), 10,
             kRowTop + kRowStep + 4);
    controls.buretteConcentrationField =
        AddField(controls.buretteFrame, QStringLiteral("buretteconc"), kRowTop + kRowStep);
    AddConcentrationUnit(controls.buretteFrame, QStringLiteral("Label4"), 246, kRowTop + kRowStep + 4);
    NewLabel(controls.buretteFrame, QStringLiteral("Label5"), QStringLiteral("Volume de la burette"), 10,
             kRowTop + 2 * kRowStep + 4);
    controls.buretteVolumeField =
        AddField(controls.buretteFrame, QStringLiteral("burettevol"), kRowTop + 2 * kRowStep);
    NewLabel(controls.buretteFrame, QStringLiteral("Label6"), QStringLiteral("mL"), 246,
             kRowTop + 2 * kRowStep + 4);

    controls.beakerFrame = new ui::Frame(Client(), QStringLiteral("Frame3"), QStringLiteral("Bécher"));
    // The frame starts at y 110, leaving a 4 px gap after the burette frame. Its height of 128
    // holds four rows, the last ending at 98 + 22 = 120.
    controls.beakerFrame->setGeometry(layout::kPanelLeft, 110, layout::kPanelWidth, 128);
    SetFrameBack(controls.beakerFrame, layout::kBeakerBack);
    NewLabel(controls.beakerFrame, QStringLiteral("Label7"), QStringLiteral("Solution"), 10, kRowTop + 4);
    controls.beakerSolutionList = new ui::ComboBox(controls.beakerFrame, QStringLiteral("bécherCombo"));
    controls.beakerSolutionList->setGeometry(150, kRowTop, 244, 22);
    NewLabel(controls.beakerFrame, QStringLiteral("Label8"), QStringLiteral("Concentration"), 10,
             kRowTop + kRowStep + 4);
    controls.beakerConcentrationField =
        AddField(controls.beakerFrame, QStringLiteral("bécherconc"), kRowTop + kRowStep);
    AddConcentrationUnit(controls.beakerFrame, QStringLiteral("Label9"), 246, kRowTop + kRowStep + 4);
    NewLabel(controls.beakerFrame, QStringLiteral("Label10"), QStringLiteral("Volume prélevé"), 10,
             kRowTop + 2 * kRowStep + 4);
    controls.sampleVolumeField =
        AddField(controls.beakerFrame, QStringLiteral("béchervol"), kRowTop + 2 * kRowStep);
    NewLabel(controls.beakerFrame, QStringLiteral("Label11"), QStringLiteral("mL"), 246,
             kRowTop + 2 * kRowStep + 4);
    NewLabel(controls.beakerFrame, QStringLiteral("Label12"), QStringLiteral("Volume d'eau ajouté"), 10,
             kRowTop + 3 * kRowStep + 4);
    controls.waterVolumeField =
        AddField(controls.beakerFrame, QStringLiteral("béchervoleau"), kRowTop + 3 * kRowStep);
    NewLabel(controls.beakerFrame, QStringLiteral("Label13"), QStringLiteral("mL"), 246,
             kRowTop + 3 * kRowStep + 4);

    controls.computeButton =
        new ui::CommandButton(Client(), QStringLiteral("Calculer"), QStringLiteral("CALCULER"));
    controls.computeButton->SetBackColor(layout::kButtonGrey);
    controls.computeButton->SetFontSpec(9.75, true);
    // The button spans y 244 to 274, just above the blue rule that buildDecoration draws at 277.
    controls.computeButton->setGeometry(layout::kPanelLeft, 244, layout::kPanelWidth, 30);
    controls.computeButton->SetDefault(true); // Enter in any field computes
    connect(controls.computeButton, &ui::CommandButton::Click, this, &TitrationWindow::onComputeClicked);
}

void TitrationWindow::buildDisplayChoices()
{
    // Both frames start 6 px to the right of the apparatus picture at kPanelLeft. Their width runs
    // to the right edge of the panel, so the picture and the frames share the panel's width.
    const int left = layout::kPanelLeft + layout::kPictureWidth + 6;
    const int width = layout::kPanelLeft + layout::kPanelWidth - left;

    controls.indicatorFrame =
        new ui::Frame(Client(), QStringLiteral("Frame1"), QStringLiteral("Afficher les zones de virage"));
    controls.indicatorFrame->setGeometry(left, 280, width, 112);
    // kIndicators[k] is the caption for box k. The order here has to match the index passed to
    // onIndicatorClicked.
    static const char *const kIndicators[4] = {"Hélianthine (3,1-4,4)", "Phénolphatléine (8,2-10)",
                                               "Bleu de bromothymol (6,0-7,6)",
                                               "Vert de bromocrésol (3,8-5,4)"};
    for (int k = 0; k < 4; ++k) {
        // The four rows start at tops 20, 42, 64 and 86, which fit inside the frame's height of
        // 112. Each caption sits at x 28, 3 px lower than its 18 px box.
        const int top = kRowTop + 22 * k;
        controls.indicatorBox[k] =
            new ui::CheckBox(controls.indicatorFrame, QStringLiteral("Indicateurcheckbox"), QString());
        SetIndex(controls.indicatorBox[k], k);
        controls.indicatorBox[k]->setGeometry(8, top, 18, 20);
        controls.indicatorLabel[k] = NewLabel(controls.indicatorFrame, QStringLiteral("Label1"),
                                              QString::fromUtf8(kIndicators[k]), 28, top + 3);
        SetIndex(controls.indicatorLabel[k], k);
        // k is captured by value, so each box reports its own index. Capturing by reference would
        // leave every lambda pointing to the dead loop variable.
        connect(controls.indicatorBox[k], &ui::CheckBox::Click, this, [this, k] { onIndicatorClicked(k); });
    }

    controls.displayFrame = new ui::Frame(Client(), QStringLiteral("Frame4"), QStringLiteral("Affichage"));
    // The frame spans y 398 to 532. Its five boxes sit 22 px apart, with tops from 20 to 108.
    controls.displayFrame->setGeometry(left, 398, width, 134);
    controls.showPhCurveBox =
        new ui::CheckBox(controls.displayFrame, QStringLiteral("Check1"), QStringLiteral("Courbe pH = f(V)"));
    SetTextColour(controls.showPhCurveBox, layout::kCurveRed);
    controls.showPhCurveBox->setGeometry(8, kRowTop, width - 16, 20);
    // Only "Courbe pH" and, further down, "Points d'équivalence" start checked. All Click
    // connections are made after these values are set.
    controls.showPhCurveBox->SetValue(1);
    controls.showPercentCurvesBox =
        new ui::CheckBox(controls.displayFrame, QStringLiteral("Check2"), QStringLiteral("Courbes % = f(V)"));
    controls.showPercentCurvesBox->setGeometry(8, kRowTop + 22, width - 16, 20);
    controls.showDerivativeBox =
        new ui::CheckBox(controls.displayFrame, QStringLiteral("Check3"), QStringLiteral("dpH/dV = f(V)"));
    SetTextColour(controls.showDerivativeBox, layout::kDerivativeBlue);
    controls.showDerivativeBox->setGeometry(8, kRowTop + 44, width - 16, 20);
    controls.showEquivalencesBox = new ui::CheckBox(controls.displayFrame, QStringLiteral("Checkequivalence"),
                                                    QStringLiteral("Points d'équivalence"));
    controls.showEquivalencesBox->setGeometry(8, kRowTop + 66, width - 16, 20);
    controls.showEquivalencesBox->SetValue(1);
    controls.showTangentsBox = new ui::CheckBox(controls.displayFrame, QStringLiteral("Checktangentes"),
                                                QStringLiteral("Méthode des tangentes"));
    controls.showTangentsBox->setGeometry(8, kRowTop + 88, width - 16, 20);
    connect(controls.showEquivalencesBox, &ui::CheckBox::Click, this,
            &TitrationWindow::onShowEquivalencesClicked);
    connect(controls.showTangentsBox, &ui::CheckBox::Click, this, &TitrationWindow::onShowTangentsClicked);
    connect(controls.showPhCurveBox, &ui::CheckBox::Click, this, &TitrationWindow::onShowPhCurveClicked);
    connect(controls.showPercentCurvesBox, &ui::CheckBox::Click, this,
            &TitrationWindow::onShowPercentCurvesClicked);
    connect(controls.showDerivativeBox, &ui::CheckBox::Click, this,
            &TitrationWindow::onShowDerivativeClicked);
}

void TitrationWindow::buildDecoration()
{
    // The picture sits at the panel's left edge with its top at y 280, level with the indicator
    // frame beside it. The image is built at the size the surface reports through PictureSizeOf.
    controls.apparatusSurface = new ui::Surface(Client(), layout::kPictureWidth, layout::kPictureHeight);
    controls.apparatusSurface->setObjectName(QStringLiteral("Picture1"));
    controls.apparatusSurface->move(layout::kPanelLeft, 280);
    controls.apparatusSurface->SetPicture(
        ApparatusPicture(controls.apparatusSurface->PictureSizeOf()));
    controls.apparatusSurface->Cls();

    const int right = layout::kPanelLeft + layout::kPanelWidth;
    // The two horizontal rules share the name "Line1". The blue rule at y 277 separates the
    // compute button from the picture and option frames. The magenta rule at y 564 sits above the
    // legend frame.
    controls.horizontalRule[0] = Client()->AddLine(QStringLiteral("Line1"));
    controls.horizontalRule[0]->SetBorderColor(layout::kDerivativeBlue);
    controls.horizontalRule[0]->SetBorderWidth(2);
    controls.horizontalRule[0]->Move(layout::kPanelLeft, 277, right, 277);
    controls.horizontalRule[1] = Client()->AddLine(QStringLiteral("Line1"));
    controls.horizontalRule[1]->SetBorderColor(layout::kMagenta);
    controls.horizontalRule[1]->SetBorderWidth(2);
    controls.horizontalRule[1]->Move(layout::kPanelLeft, 564, right, 564);
    controls.verticalSeparator = Client()->AddLine(QStringLiteral("Line2"));
    controls.verticalSeparator->SetBorderColor(layout::kDerivativeBlue);
    controls.verticalSeparator->SetBorderWidth(2);
    // The vertical separator runs at kSeparatorX from y 4 to 698, the full height used by the
    // panel.
    controls.verticalSeparator->Move(layout::kSeparatorX, 4, layout::kSeparatorX, 698);
}

} // namespace titration
