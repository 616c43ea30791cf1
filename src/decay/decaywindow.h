// Radioactive decay: a field of randomly placed nuclei that turn from red to green as they decay,
// and the plot of the number of remaining nuclei against time.
#pragma once

#include <QImage>
#include <QPointF>
#include <utility>
#include <vector>

#include "decay/sample.h"
#include "shell/simulationwindow.h"
#include "ui/color.h"
#include "ui/controls.h"

namespace ui {
class Label;
class ShapeSprite;
class Surface;
class TextBox;
class Timer;
} // namespace ui

namespace decay {

constexpr ui::Color radioactiveColour = ui::RGB(255, 0, 0);
constexpr ui::Color stableColour = ui::RGB(0, 255, 0);

class desintegration : public shell::SimulationWindow {
    Q_OBJECT
public:
    explicit desintegration(QWidget *parent = nullptr);

    // Controls, by their names.
    ui::Surface *Picture1 = nullptr;
    ui::Surface *Picture2 = nullptr;
    ui::Surface *Picture3 = nullptr;
    ui::Label *ordonneelabel = nullptr;
    ui::Label *abscisselabel = nullptr;
    ui::ControlArray<ui::Label> etiquettey;
    ui::ControlArray<ui::Label> etiquettex;
    ui::Label *Label1 = nullptr;
    ui::Label *Label2 = nullptr;
    ui::ControlArray<ui::Label> Label3;
    ui::Label *Label4 = nullptr;
    ui::Label *Label5 = nullptr;
    ui::Label *Label6 = nullptr;
    ui::ControlArray<ui::Label> Label7;
    ui::ControlArray<ui::ShapeSprite> Shape1;
    ui::TextBox *Text1 = nullptr;
    ui::TextBox *Text2 = nullptr;
    ui::TextBox *Text3 = nullptr;
    ui::TextBox *Text4 = nullptr;
    ui::CommandButton *Command1 = nullptr;
    ui::CommandButton *Command2 = nullptr;
    ui::Timer *Timer1 = nullptr;

    const Sample &Model() const { return sample_; }
    // Plot geometry: left margin and height (px), and the scales (px per s, px per nucleus).
    double L() const { return L_; }
    double H() const { return H_; }
    double kx() const { return kx_; }
    double ky() const { return ky_; }

    // Handlers, public so that tests drive them as the buttons and the timer do.
    void Command2_Click();
    void Command1_Click();
    void DecayTick();
    // The plot cleared with its axes and graduations, and every nucleus in the colour of its state.
    void DrawDecayScreen();

protected:
    void Paint() override { RepaintScreen(); }

private:
    void buildSurfaces();
    void buildInputs(int left, int top);
    void buildLegend(int left, int top);
    void ComputeScales();
    void ShowRunState();
    // DrawDecayScreen, then the curve drawn since the last validation: the picture of the run as it is.
    void RepaintScreen();
    void PlotPoint(double t, double n);
    template <typename Nucleus> void DrawNuclei(std::size_t n, Nucleus nucleus, ui::Color colour);

    Sample sample_;
    double L_ = 0;               // px
    double H_ = 0;               // px
    double kx_ = 0;              // px per s
    double ky_ = 0;              // px per nucleus
    double plottedDuration_ = 0; // s: the duration of the last accepted inputs, on the time axis
    std::vector<int> decayed_;   // nuclei that decayed at the last tick
    std::vector<QPointF> dots_;  // scratch: a batch of nuclei drawn in one colour
    // Points of the curve drawn since the last validation (s, nuclei), for a faithful repaint.
    std::vector<std::pair<double, double>> curve_;
};

// The picture beside the field: a Geiger counter listening to a radioactive source.
QImage GeigerCounterPicture(int width, int height);

} // namespace decay
