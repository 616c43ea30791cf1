// The pH-metric titration window: the burette's and the beaker's solutions chosen from the
// catalogue, the titration curve pH = f(V) with its derivative and the turning zones of four
// indicators, and the percentage curves of the beaker's species with their legend.
#pragma once

#include <QImage>
#include <array>
#include <map>

#include "shell/simulationwindow.h"
#include "titration/titration.h"
#include "ui/color.h"
#include "ui/controls.h"

class QAction;

namespace ui {
class Form;
class Label;
class LineSprite;
class Surface;
struct GraduatedAxes;
} // namespace ui

namespace titration {

// One of the three pH bands of an indicator, drawn behind the grid and the curve of the pH plot.
struct IndicatorBand {
    double left = 0, top = 0, width = 0, height = 0; // px of the pH plot
    ui::Color colour = 0;
    bool visible = false;
};

class TitrationWindow : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit TitrationWindow(QWidget *parent = nullptr);

    // The pH plot.
    ui::Surface *courbepH = nullptr;
    ui::Label *curseur = nullptr;
    ui::Label *ordonneelabel = nullptr; // "ordonnéelabel"
    ui::Label *abscisselabel = nullptr;
    ui::ControlArray<ui::Label> etiquettex;  // "étiquettex"(0..10)
    ui::ControlArray<ui::Label> etiquettey;  // "étiquettey"(0..14)
    std::map<int, IndicatorBand> Indicateur; // bands 0..2, 10..12, 20..22, 30..32

    // The percentage plot and its legend.
    ui::Surface *courbepourcen = nullptr;
    ui::Label *curseurp = nullptr;
    ui::Label *ordonneelabelp = nullptr; // "ordonnéelabelp"
    ui::Label *abscisselabelp = nullptr;
    ui::ControlArray<ui::Label> etiquettexp;      // "étiquettexp"(0..10)
    ui::ControlArray<ui::Label> etiquetteyp;      // "étiquetteyp"(0..10)
    ui::Frame *legendeFrame = nullptr;            // "légendeFrame"
    ui::ControlArray<ui::LineSprite> legendeLine; // "légendeLine"(0..3)
    ui::ControlArray<ui::Label> LegendeLabel;     // "LégendeLabel"(0..3)
    ui::Label *pKaLabel = nullptr;

    // The inputs.
    ui::Frame *Frame2 = nullptr;
    ui::ComboBox *buretteCombo = nullptr;
    ui::TextBox *buretteconc = nullptr;
    ui::TextBox *burettevol = nullptr;
    ui::Frame *Frame3 = nullptr;
    ui::ComboBox *becherCombo = nullptr; // "bécherCombo"
    ui::TextBox *becherconc = nullptr;   // "bécherconc"
    ui::TextBox *bechervol = nullptr;    // "béchervol"
    ui::TextBox *bechervoleau = nullptr; // "béchervoleau"
    ui::CommandButton *Calculer = nullptr;

    // What is shown.
    ui::Frame *Frame1 = nullptr;
    ui::ControlArray<ui::CheckBox> Indicateurcheckbox; // (0..3)
    ui::ControlArray<ui::Label> Label1;                // (0..3) captions of the indicator boxes
    ui::Frame *Frame4 = nullptr;
    ui::CheckBox *Check1 = nullptr;
    ui::CheckBox *Check2 = nullptr;
    ui::CheckBox *Check3 = nullptr;

    ui::Surface *Picture1 = nullptr;
    ui::ControlArray<ui::LineSprite> Line1;
    ui::LineSprite *Line2 = nullptr;

    QAction *Quitte = nullptr;
    QAction *Exporter = nullptr; // "Exporter la courbe…": the curve as a table for a spreadsheet
    QAction *Info = nullptr;

    // State, for tests.
    const TitrationInputs &Inputs() const { return inputs_; }
    const TitrationCurve &Curve() const { return curve_; }
    bool InputsAccepted() const { return inputsAccepted_; }
    double LeftMargin() const { return L_; }
    double PhPlotHeight() const { return H_; }
    double PhPixelsPerMl() const { return kx_; }
    double PhPixelsPerPh() const { return ky_; }
    double PercentPlotHeight() const { return Hp_; }
    double PercentPixelsPerMl() const { return kxp_; }
    double PercentPixelsPerTenth() const { return kyp_; }

    // Handlers, public so that tests can call them as the controls do.
    void Calculer_Click();
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Indicateurcheckbox_Click(int k);
    void courbepH_MouseDown(int button, int shift, double x, double y);
    void courbepH_MouseUp();
    void courbepourcen_MouseDown(int button, int shift, double x, double y);
    void courbepourcen_MouseUp();
    void Exporter_Click();

    void DrawPhCurve();
    void DrawPercentCurves();

protected:
    void Paint() override;
    // The picture for a worksheet: the two plots, without the drawn apparatus.
    QList<QWidget *> PictureWidgets() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPlots();
    void buildPercentPlot();
    void buildLegend();
    void buildInputs();
    void buildDisplayChoices();
    void buildDecoration();
    void InitialiseTitrationWindow();
    void ComputeScales();
    void PlaceIndicatorBands();
    void AcceptInputs();
    bool AcceptField(ui::TextBox *field, double &value, bool accepted, const char *message);
    void UpdateExportCommand();

    void DrawPhAxes();
    void DrawDerivative();
    void DrawPercentAxes();
    void UpdateLegend(const CatalogueEntry &solute);
    QImage BandsPicture() const;
    ui::GraduatedAxes VolumeAxes(double H) const;

    TitrationInputs inputs_;
    bool inputsAccepted_ = false;
    bool showDerivative_ = false;
    TitrationCurve curve_;
    int curveSolute_ = 0; // catalogue index the stored curve was computed for
    std::array<std::array<float, 2>, 4> indicatorZones_{}; // pH range (a, b) of each indicator

    double L_ = 0;   // px, left margin of both plots
    double H_ = 0;   // px, height of the pH plot
    double kx_ = 0;  // px per mL, pH plot
    double ky_ = 0;  // px per pH unit
    double Hp_ = 0;  // px, height of the percentage plot
    double kxp_ = 0; // px per mL, percentage plot
    double kyp_ = 0; // px per tenth (10 %)
};

// The titration set-up drawn for the window: a burette on a stand over a beaker on a magnetic
// stirrer, with a pH probe wired to a pH meter.
QImage ApparatusPicture(int width, int height);

} // namespace titration
