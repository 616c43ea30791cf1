// The pH-metric titration window: the burette's and the beaker's solutions chosen from the
// catalogue, the titration curve pH = f(V) with its derivative and the turning zones of four
// indicators, and the percentage curves of the beaker's species with their legend.
#pragma once

#include <QImage>
#include <QStringList>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "shell/simulationwindow.h"
#include "titration/equivalence.h"
#include "titration/measuredpoints.h"
#include "titration/titration.h"
#include "ui/color.h"
#include "ui/controls.h"
#include "ui/surface.h"

class QAction;

namespace ui {
class Form;
class Label;
class LineSprite;
class Surface;
struct GraduatedAxes;
} // namespace ui

class QMenu;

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

    // The window's controls, as a user finds them on screen (tests drive them here).
    struct Controls {
        // The pH plot.
        ui::Surface *phPlotSurface = nullptr;                // pH = f(V), the derivative and the bands
        ui::Label *phReadoutLabel = nullptr;                 // V and pH under the pointer
        ui::Label *phAxisLabel = nullptr;                    // "pH"
        ui::Label *phVolumeAxisLabel = nullptr;              // "V (mL)"
        ui::ControlArray<ui::Label> phVolumeGraduationLabel; // (0..10) 0 to Vb
        ui::ControlArray<ui::Label> phGraduationLabel;       // (0..14) pH 0 to 14
        // Bands 10k, 10k+1, 10k+2 of indicator k: below, across and above its turning zone.
        std::map<int, IndicatorBand> indicatorBand;

        // The percentage plot and its legend.
        ui::Surface *percentPlotSurface = nullptr;                // share of each form against V
        ui::Label *percentReadoutLabel = nullptr;                 // V and % under the pointer
        ui::Label *percentAxisLabel = nullptr;                    // "%"
        ui::Label *percentVolumeAxisLabel = nullptr;              // "V (mL)"
        ui::ControlArray<ui::Label> percentVolumeGraduationLabel; // (0..10) 0 to Vb
        ui::ControlArray<ui::Label> percentGraduationLabel;       // (0..10) 0 to 100 %
        ui::Frame *legendFrame = nullptr;                         // "Légende"
        ui::ControlArray<ui::LineSprite> legendLine;              // (0..3) colour of forms 1 to 4
        ui::ControlArray<ui::Label> legendLabel;                  // (0..3) formula of forms 1 to 4
        ui::Label *pKaLabel = nullptr;                            // the pKa values of the beaker's species

        // The inputs.
        ui::Frame *buretteFrame = nullptr; // "Burette"
        ui::ComboBox *buretteSolutionList = nullptr;
        ui::TextBox *buretteConcentrationField = nullptr; // Ct, mol/L
        ui::TextBox *buretteVolumeField = nullptr;        // Vb, mL
        ui::Frame *beakerFrame = nullptr;                 // "Bécher"
        ui::ComboBox *beakerSolutionList = nullptr;
        ui::TextBox *beakerConcentrationField = nullptr; // Cb, mol/L
        ui::TextBox *sampleVolumeField = nullptr;        // Vp, mL
        ui::TextBox *waterVolumeField = nullptr;         // Vw, mL
        ui::CommandButton *computeButton = nullptr;      // "CALCULER"

        // What is shown.
        ui::Frame *indicatorFrame = nullptr;          // "Afficher les zones de virage"
        ui::ControlArray<ui::CheckBox> indicatorBox;  // (0..3) one indicator's turning zones
        ui::ControlArray<ui::Label> indicatorLabel;   // (0..3) captions of the indicator boxes
        ui::Frame *displayFrame = nullptr;            // "Affichage"
        ui::CheckBox *showPhCurveBox = nullptr;       // "Courbe pH = f(V)"
        ui::CheckBox *showPercentCurvesBox = nullptr; // "Courbes % = f(V)"
        ui::CheckBox *showDerivativeBox = nullptr;    // "dpH/dV = f(V)"
        ui::CheckBox *showEquivalencesBox = nullptr;  // "Points d'équivalence": marks and half-equivalences
        ui::CheckBox *showTangentsBox = nullptr;      // "Méthode des tangentes", around the first equivalence

        // Texts on the pH plot, made as they are needed and hidden when not: the marks' values, then
        // the legend of the curves compared (current, kept, measured).
        std::vector<ui::Label *> markLabel;
        std::vector<ui::Label *> phLegendLabel;

        ui::Surface *apparatusSurface = nullptr;         // the burette, the beaker and the pH meter
        ui::ControlArray<ui::LineSprite> horizontalRule; // (0..1) across the right-hand panel
        ui::LineSprite *verticalSeparator = nullptr;     // between the plots and the panel

        QAction *quitAction = nullptr;
        QAction *exportAction = nullptr; // "Exporter la courbe…": the curve as a table for a spreadsheet
        // "Comparer": the class's measured points and the curves kept from earlier computations.
        QMenu *compareMenu = nullptr;
        QAction *loadMeasuredAction = nullptr;   // "Points mesurés…"
        QAction *pasteMeasuredAction = nullptr;  // "Coller les points mesurés"
        QAction *clearMeasuredAction = nullptr;  // "Effacer les points mesurés"
        QAction *keepCurveAction = nullptr;      // "Garder la courbe"
        QAction *clearKeptCurvesAction = nullptr; // "Effacer les courbes gardées"
        QAction *helpAction = nullptr;
    };
    Controls controls;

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
    const std::vector<EquivalencePoint> &Equivalences() const { return equivalences_; }
    const std::vector<HalfEquivalencePoint> &HalfEquivalences() const { return halfEquivalences_; }
    const std::optional<TangentConstruction> &Tangents() const { return tangents_; }
    const std::vector<MeasuredPoint> &MeasuredPoints() const { return measured_; }
    // A curve kept for comparison, with the inputs that name it in the legend.
    struct KeptCurve {
        TitrationCurve curve;
        TitrationInputs inputs;
    };
    static constexpr int kMaxKeptCurves = 4;
    const std::vector<KeptCurve> &KeptCurves() const { return kept_; }
    // The texts of the pH plot's legend shown, top to bottom.
    QStringList PhLegendTexts() const;

    // Handlers, public so that tests can call them as the controls do.
    void onComputeClicked();
    void onShowPhCurveClicked();
    void onShowPercentCurvesClicked();
    void onShowDerivativeClicked();
    void onIndicatorClicked(int k);
    void onPhPlotMouseDown(int button, int shift, double x, double y);
    void onPhPlotMouseUp();
    void onPercentPlotMouseDown(int button, int shift, double x, double y);
    void onPercentPlotMouseUp();
    void onExportTriggered();
    void onShowEquivalencesClicked();
    void onShowTangentsClicked();
    void onLoadMeasuredTriggered();
    void onPasteMeasuredTriggered();
    void onClearMeasuredTriggered();
    void onKeepCurveTriggered();
    void onClearKeptCurvesTriggered();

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
    void UpdateCompareCommands();
    bool CurveIsKept() const;
    void buildCompareMenu();
    bool ApplyMeasuredTable(const MeasuredTable &table, const QString &source);

    void DrawPhAxes();
    void DrawDerivative();
    void DrawKeptCurves();
    void DrawMarkProjections();
    void DrawMarks();
    void DrawTangents();
    void DrawMeasuredPoints();
    void DrawPhLegend();
    struct LegendBox {
        double left, top, width, height; // px of the pH plot
    };
    LegendBox LegendPlace(double width, double height) const;
    ui::Label *MarkLabel(std::size_t index);
    void PlaceMarkLabel(ui::Label *label, double x, double y, bool right, bool below);
    bool CurveRises() const;
    bool TangentsStandOut() const;
    double TangentsReach(const TangentConstruction &t) const; // mL
    double TangentsFrom(const TangentConstruction &t) const;
    double TangentsTo(const TangentConstruction &t) const;
    int MeasuredOutside() const;
    void DrawPercentAxes();
    void UpdateLegend(const CatalogueEntry &solute);
    QImage BandsPicture() const;
    ui::GraduatedAxes VolumeAxes(double H) const;

    TitrationInputs inputs_;
    bool inputsAccepted_ = false;
    bool showDerivative_ = false;
    TitrationCurve curve_;
    int curveSolute_ = 0; // catalogue index the stored curve was computed for
    TitrationInputs curveInputs_; // the inputs the stored curve was computed from
    // What a pupil reads on the stored curve, found when it is computed.
    std::vector<EquivalencePoint> equivalences_;
    std::vector<HalfEquivalencePoint> halfEquivalences_;
    std::optional<TangentConstruction> tangents_;
    bool showEquivalences_ = true;
    bool showTangents_ = false;
    std::vector<MeasuredPoint> measured_; // the class's points, kept through every computation
    std::vector<KeptCurve> kept_;         // oldest first
    std::size_t markLabelsUsed_ = 0;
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
QImage ApparatusPicture(const ui::PictureSize &size);

} // namespace titration
