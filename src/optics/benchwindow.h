// The optical bench window: the drawing of the bench with its rays, images and letters on its
// surface, and below it the four frames of controls that choose what is drawn and hold the
// values of the elements, the object and the screen.
#pragma once

#include <QString>
#include <vector>

#include "optics/bench.h"
#include "optics/diagramfile.h"
#include "optics/rays.h"
#include "shell/simulationwindow.h"
#include "ui/controls.h"

class QAction;
class QMenu;

namespace ui {
class Label;
class Surface;
struct DragSourceInfo;
} // namespace ui

namespace optics {

class BenchWindow : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit BenchWindow(QWidget *parent = nullptr);

    // The window's controls, as a user finds them on screen (tests drive them here).
    struct Controls {
        // The drawing and the letters on it.
        ui::Surface *benchSurface = nullptr;
        ui::ControlArray<ui::Label> centreLetter;      // (1..3) O1 .. O3, dragged
        ui::ControlArray<ui::Label> objectFocusLetter; // (1..3) F1 .. F3
        ui::ControlArray<ui::Label> imageFocusLetter;  // (1..3) F'1 .. F'3
        ui::Label *letterA = nullptr;                  // the object's letters, dragged
        ui::Label *letterB = nullptr;
        ui::Label *letterC = nullptr;
        ui::ControlArray<ui::Label> imageOfALetter;  // (1..3) A1 .. A3
        ui::ControlArray<ui::Label> imageOfBLetter;  // (1..3) B1 .. B3
        ui::ControlArray<ui::Label> imageOfCLetter;  // (1..3) C1 .. C3
        ui::Label *crystallineLensLabel = nullptr;   // "Cristallin"
        ui::Label *retinaLabel = nullptr;            // "Rétine"
        ui::Label *screenLabel = nullptr;            // "Ecran ", dragged
        ui::ControlArray<ui::Label> graduationLabel; // (0..20)
        ui::Label *directionLabel = nullptr;         // "Sens de propagation"
        ui::Label *readoutLabel = nullptr;           // the measurement under the mouse

        // "Axe et échelle".
        ui::Frame *axisFrame = nullptr;
        ui::CheckBox *drawAxisBox = nullptr;
        ui::CheckBox *showGraduationsBox = nullptr;
        ui::TextBox *xMinField = nullptr;
        ui::TextBox *xMaxField = nullptr;
        ui::CommandButton *verticalZoomDown = nullptr; // "Zoom vertical"
        ui::CommandButton *verticalZoomUp = nullptr;
        ui::ComboBox *precisionCombo = nullptr; // "Précision :"

        // "Lentilles - objet - oeil - écran ".
        ui::Frame *elementFrame = nullptr;
        ui::ControlArray<ui::CheckBox> elementBox;      // (1..3) "Lentille 1", "Lentille 2", "Oeil"
        ui::ControlArray<ui::TextBox> focalLengthField; // (1..3)
        ui::ControlArray<ui::TextBox> abscissaField;    // (1..3)
        ui::ControlArray<ui::TextBox> radiusField;      // (1..3), the third never visible
        ui::ControlArray<ui::CommandButton> focalLengthDown, focalLengthUp, abscissaDown, abscissaUp,
            radiusDown, radiusUp;
        ui::TextBox *retinaDistanceField = nullptr; // "Distance cristallin-rétine"
        ui::CommandButton *retinaDistanceDown = nullptr;
        ui::CommandButton *retinaDistanceUp = nullptr;
        ui::CheckBox *objectABBox = nullptr;
        ui::TextBox *objectSizeField = nullptr;
        ui::CommandButton *objectSizeDown = nullptr;
        ui::CommandButton *objectSizeUp = nullptr;
        ui::TextBox *objectPositionField = nullptr;
        ui::CommandButton *objectPositionDown = nullptr;
        ui::CommandButton *objectPositionUp = nullptr;
        ui::CheckBox *objectAtInfinityBox = nullptr;
        ui::TextBox *inclinationField = nullptr; // shown, never typed
        ui::CommandButton *inclinationDown = nullptr;
        ui::CommandButton *inclinationUp = nullptr;
        ui::CheckBox *placeScreenBox = nullptr;
        ui::TextBox *screenPositionField = nullptr;
        ui::CommandButton *screenPositionDown = nullptr;
        ui::CommandButton *screenPositionUp = nullptr;
        ui::CommandButton *validateButton = nullptr; // "VALIDATION"

        // "Tracé des rayons".
        ui::Frame *rayFrame = nullptr;
        ui::CheckBox *parallelRayBox = nullptr;   // "Issu de B et parallèle à l'axe"
        ui::CheckBox *centreRayBox = nullptr;     // "Issu de B et passant par le centre optique"
        ui::CheckBox *focusRayBox = nullptr;      // "Issu de B et passant par le foyer objet"
        ui::CheckBox *rimRaysFromBBox = nullptr;  // "Issus de B et s'appuyant sur la lentille "
        ui::CheckBox *rimRaysFromABox = nullptr;  // "Issus de A et s'appuyant sur la lentille"
        ui::CheckBox *virtualObjectBox = nullptr; // "Objet virtuel"
        ui::CheckBox *virtualImagesBox = nullptr; // "Images virtuelles"
        ui::CheckBox *selectAllRaysBox = nullptr; // "Tout sélectionner"
        ui::CommandButton *backButton = nullptr;  // "< Retour"
        ui::CommandButton *nextButton = nullptr;  // "Suivant >"

        // "Points particuliers et images".
        ui::Frame *pointFrame = nullptr;
        ui::CheckBox *showObjectLettersBox = nullptr; // "Afficher A et B"
        ui::CheckBox *showCentresBox = nullptr;
        ui::CheckBox *showObjectFociBox = nullptr;
        ui::CheckBox *showImageFociBox = nullptr;
        ui::CheckBox *showImageArrowsBox = nullptr;
        ui::CheckBox *selectAllPointsBox = nullptr;     // "Tout sélectionner"
        ui::ControlArray<ui::CheckBox> showImageOfABox; // (1..3) letters of the images of A
        ui::ControlArray<ui::CheckBox> showImageOfBBox; // (1..3) letters of the images of B
        ui::ControlArray<ui::CheckBox> showImageOfCBox; // (1..3) letters of the images of C
        ui::Label *imagesOfCLabel = nullptr;            // "Afficher les images de C:"

        // Menus.
        QAction *newAction = nullptr;
        QAction *openAction = nullptr;
        QAction *saveAction = nullptr;
        QAction *undoAction = nullptr;           // "Annuler", Ctrl+Z
        QAction *redoAction = nullptr;           // "Rétablir", Ctrl+Y
        QAction *autoTraceAction = nullptr;      // "Tracé automatique des rayons"
        QAction *raysFromObjectAction = nullptr; // "Faire démarrer les rayons de A et B"
        QAction *showArrowsAction = nullptr;     // "Afficher le sens de propagation sur les rayons"
        QAction *singleColourAction = nullptr;   // "Couleur unique pour les rayons"
        QAction *centredObjectAction = nullptr;  // "Objet ABC centré sur l'axe"
    };
    Controls controls;

    // The state, for tests and benchmarks.
    const BenchState &Bench() const { return bench_; }
    BenchState &MutableBench() { return bench_; }

    // The stages of the drawing.
    void RefreshBench();
    void HideBenchLabels();
    void PlaceMarksAndLabels();
    void DrawConstruction();
    // The lighter redraw of each step of a drag, once the dragged item has been moved.
    void RedrawWhileDragging();
    void ResetBench();

    // Handlers, public so that tests call them as the controls and menus do.
    void onElementBoxClicked(int i);
    void onRayBoxClicked(ui::CheckBox *box);
    void onSelectAllRaysClicked();
    void onObjectABClicked();
    void onObjectAtInfinityClicked();
    void onSelectAllPointsClicked();
    void onBackClicked();
    void onNextClicked();
    void onNewTriggered();
    void onAutoTraceTriggered(bool marked);
    void onRaysFromObjectTriggered(bool marked);
    void onShowArrowsTriggered(bool marked);
    void onSingleColourTriggered(bool marked);
    void onCentredObjectTriggered(bool marked);
    void onValidateClicked();
    void onPrecisionComboActivated(int index);

    // The mouse on the drawing: the measurement readout, and the redraw after each movement.
    void onBenchSurfaceMouseDown(int button, int shift, double x, double y);
    void onBenchSurfaceMouseMove(int button, int shift, double x, double y);
    void onBenchSurfaceMouseUp(int button, int shift, double x, double y);
    // The reading of an image letter, or of an F or F' letter, while the button is held on it.
    void onLetterMouseDown(ui::Label *letter);
    // A dragged letter passing over the drawing at (x, y) in its pixels.
    void onBenchSurfaceDragOver(const QString &name, int index, double x, double y);

    // Diagram files.
    void onOpenTriggered();
    void onSaveTriggered();
    // The diagram file shown in the title, if any.
    QString FileName() const { return fileName_; }

    // Every change of the bench can be undone, a whole drag or a file opened as one step.
    void Undo();
    void Redo();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

protected:
    void Paint() override { RefreshBench(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildSurface();
    void buildLetters();
    void buildAxisFrame();
    void buildElementFrame();
    void buildRayFrame();
    void buildPointFrame();
    void buildMenus();
    void connectHandlers();
    void connectEditing();
    void connectMouse();
    template <typename Sender, typename Signal, typename Handler>
    void onUser(Sender *sender, Signal signal, Handler handler);

    // Undo: the whole bench with its boxes, compared after each action of the user.
    struct Snapshot {
        BenchState bench;
        std::vector<int> boxes;
        QString file;
    };
    Snapshot Capture() const;
    void Restore(const Snapshot &snapshot);
    static bool SameDiagram(const Snapshot &a, const Snapshot &b);
    // Runs an action of the user; once the outermost one ends, a change becomes one undo step.
    template <typename Action> void Edit(Action &&action);
    void Commit();
    void updateUndoActions();

    // Diagram files.
    DiagramBoxes Boxes() const;
    std::array<ui::CheckBox *, kBoxRecordCount + 1> BoxesInFileOrder() const;
    void ApplyDiagram(const Diagram &diagram);
    void updateTitle();

    void showReadout(const QString &caption, double X, double top);

    RayChoices Choices() const;
    void ReadBoxes();
    void FillPrecisionList();
    void ShowFields();
    void PlaceElementMarks();
    void PlaceImageLetters(bool show);
    void PlaceGraduations();
    void SeparateLabels();
    void DrawRays(const RayChoices &choices, RayFamily family);
    void DrawImageArrows(double sign);
    void DrawLenses();
    void DrawAxis();
    bool PlaceLetter(ui::Label *label, double left, double top, bool show = true);
    void Dot(double x, double y);
    void Line(double x1, double y1, double x2, double y2);

    BenchState bench_;
    std::vector<RaySegment> segments_; // reused by every family
    bool loaded_ = false;

    std::vector<ui::CheckBox *> allBoxes_; // every check box, for the undo snapshots
    std::vector<Snapshot> undo_, redo_;
    Snapshot committed_; // the bench as the last undo step left it
    int editDepth_ = 0;
    bool undoReady_ = false;
    QString fileName_;
};

} // namespace optics
