// The standing modes of a stretched string: five screens animate the fundamental and four harmonics,
// a sixth (behind a mask) their sum; a cursor picks a point of the string, whose vibration an
// oscilloscope plots against time; the amplitude spectrum stands as five bars.
#pragma once

#include <QPointF>
#include <array>
#include <vector>

#include "modes/stringmodes.h"
#include "shell/simulationwindow.h"
#include "ui/canvas.h"
#include "ui/controls.h"
#include "ui/surface.h"

class QAction;

namespace ui {
class Label;
class LineSprite;
class ShapeSprite;
class Surface;
class Timer;
} // namespace ui

namespace modes {

// One of the two small pictures of the oscilloscope's switch: a coloured square that is clicked,
// or pressed with Space or Enter once it has the focus.
class SwitchPicture : public ui::Canvas {
    Q_OBJECT
public:
    SwitchPicture(QWidget *parent, const QString &name, ui::Color colour, const QString &accessibleName);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class ModesWindow : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit ModesWindow(QWidget *parent = nullptr);

    // The window's controls, as a user finds them on screen (tests drive them here).
    struct Controls {
        ui::ControlArray<ui::Surface> screens;            // 1 to 5 the modes, 6 their sum
        ui::ControlArray<ui::Label> screenTitles;         // 1 to 6, the screens' captions
        ui::ControlArray<ui::CommandButton> cursorBars;   // 1 to 6, one inside each screen
        ui::Canvas *sumMask = nullptr;                    // over the sum's screen
        ui::CheckBox *showSumBox = nullptr;               // lifts the mask
        ui::ControlArray<ui::ScrollBar> amplitudeScrolls; // 1 to 5
        ui::ControlArray<ui::TextBox> amplitudeFields;    // 1 to 5, display only
        ui::Surface *scopeSurface = nullptr;
        ui::ControlArray<SwitchPicture> scopeSwitch;      // 0 red (off), 1 green (on)
        ui::Label *scopeSwitchLabel = nullptr;            // "On/Off"
        ui::ScrollBar *timeBaseScroll = nullptr;
        ui::TextBox *timeBaseField = nullptr;
        ui::ScrollBar *scopeScaleScroll = nullptr;        // the oscilloscope's vertical scale
        ui::CommandButton *pauseButton = nullptr;         // "PAUSE" / "REPRENDRE"
        ui::Label *characteristicsLabel = nullptr;        // heading of the three below
        ui::Label *lengthLabel = nullptr;
        ui::Label *speedLabel = nullptr;
        ui::Label *periodLabel = nullptr;
        ui::Label *spectrumLabel = nullptr;
        ui::ControlArray<ui::ShapeSprite> spectrumBars;   // 1 to 5
        ui::Timer *animationTimer = nullptr;
        ui::Timer *scopeTimer = nullptr;
        QAction *markCountAction = nullptr;               // menu "Option": the number of marks
    };
    Controls controls;

    const StringModes &Model() const { return model_; }
    bool ScopeOn() const { return scopeOn_ != 0; }
    // The numbers the "Données" menu hands over: the oscilloscope's samples of the current run,
    // sweep after sweep (ScopeRecord).
    table::Table ScopeTable() const { return scopeRecord_.ToTable(); }
    // The spectrum's base line, where every bar stands (px on the window).
    double SpectrumBase() const { return spectrumBase_; }

    // Handlers, public so that tests drive them as the controls and timers do.
    void onAnimationTimer();
    void onScopeTimer();
    void onAmplitudeScrollChanged(int n);
    void onTimeBaseScrollChanged();
    void onScopeScaleScrollChanged();
    void onScreenMouseDown(int k, int button, int shift, double x, double y);
    void onBackgroundClicked();
    void onScopeSwitchClicked(int index);
    void onPauseClicked();
    void onShowSumClicked();
    void onMarkCountTriggered();

protected:
    // The picture is the whole window as the screen shows it: the screens with their titles, the
    // amplitudes, the oscilloscope, the spectrum and the mask where it stands.
    QList<QWidget *> PictureWidgets() const override { return {Client()}; }
    // The screens from the keyboard: the arrow keys move the cursor along the string (a pixel, ten
    // with Shift), Space or Enter puts it on the screen that has the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildScreens();
    void buildAmplitudeControls();
    void buildScope(int left, int top);
    void buildCharacteristics(int left, int top);
    void buildSpectrum(int left, int base);
    void connectHandlers();
    void buildTabOrder();

    // The six screens at the animation's current time.
    void DrawModes();
    void RestartSweep();
    void SetSpectrumBar(int n);

    StringModes model_;
    // The dots each screen shows (1 to 6), so that a screen whose dots do not move (a mode at rest,
    // the sum of modes at rest) is neither cleared nor redrawn.
    std::array<std::vector<QPointF>, sumScreen + 1> shownDots_;
    std::array<bool, sumScreen + 1> dotsShown_{};
    int scopeOn_ = 0;
    double spectrumBase_ = 0;
    // The samples of the oscilloscope's run, kept across its sweeps.
    ScopeRecord scopeRecord_;
};

// The oscilloscope's graticule: 10 x 8 divisions, the two central axes with small ticks.
QImage ScopeGraticule(const ui::PictureSize &size);

} // namespace modes
