// The standing modes of a stretched string: five screens animate the fundamental and four harmonics,
// a sixth (behind a mask) their sum; a cursor picks a point of the string, whose vibration an
// oscilloscope plots against time; the amplitude spectrum stands as five bars.
#pragma once

#include "modes/stringmodes.h"
#include "shell/simulationwindow.h"
#include "ui/canvas.h"
#include "ui/controls.h"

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

class Harmoniques : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit Harmoniques(QWidget *parent = nullptr);

    // Controls, by their names; arrays keep their indices.
    ui::ControlArray<ui::Surface> Ecran;          // 1 to 6
    ui::ControlArray<ui::Label> titreecran;       // 1 to 6, the screens' captions
    ui::ControlArray<ui::CommandButton> curseur;  // 1 to 6
    ui::Canvas *masque = nullptr;
    ui::CheckBox *Check1 = nullptr;
    ui::ControlArray<ui::ScrollBar> amplitudescroll; // 1 to 5
    ui::ControlArray<ui::TextBox> amplitudetext;     // 1 to 5
    ui::Surface *ecranoscillo = nullptr;
    ui::ControlArray<SwitchPicture> onoff;        // 0 red (off), 1 green (on)
    ui::Label *onofflabel = nullptr;
    ui::ScrollBar *basetempsscroll = nullptr;
    ui::TextBox *basetempstext = nullptr;
    ui::ScrollBar *echelleverticaleosciloscroll = nullptr;
    ui::CommandButton *Command1 = nullptr;
    ui::Label *Label11 = nullptr;
    ui::Label *LLabel = nullptr;
    ui::Label *CLabel = nullptr;
    ui::Label *ToLabel = nullptr;
    ui::Label *Label8 = nullptr;
    ui::ControlArray<ui::ShapeSprite> amplispectre; // 1 to 5
    ui::Timer *Timer1 = nullptr;
    ui::Timer *Timer2 = nullptr;
    QAction *Optio = nullptr;

    const StringModes &Model() const { return model_; }
    bool ScopeOn() const { return scopeOn_ != 0; }
    // The spectrum's base line, where every bar stands (px on the window).
    double SpectrumBase() const { return spectrumBase_; }

    // Handlers, public so that tests drive them as the controls and timers do.
    void Timer1_Timer();
    void Timer2_Timer();
    void amplitudescroll_Change(int n);
    void basetempsscroll_Change();
    void echelleverticaleosciloscroll_Change();
    void Ecran_MouseDown(int k, int button, int shift, double x, double y);
    void Form_Click();
    void onoff_Click(int index);
    void Command1_Click();
    void Check1_Click();
    void Optio_Click();

protected:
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
    int scopeOn_ = 0;
    double spectrumBase_ = 0;
};

// The oscilloscope's graticule: 10 x 8 divisions, the two central axes with small ticks.
QImage ScopeGraticule(int width, int height);

} // namespace modes
