// The controls of the string-modes window and where they stand (laid out for 1024 x 768): the six
// screens in a column on the left, each mode's amplitude controls beside its screen, then the
// oscilloscope with its controls, the string's characteristics and the spectrum on the right.
#include "modes/modeswindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"
#include "ui/timer.h"

namespace modes {
namespace {

constexpr int border = 2 * ui::Canvas::kSunkenBorder;
constexpr int screenLeft = 8;          // px
constexpr int screenTop = 8;           // px
constexpr int modeOuterWidth = 365;    // px: 361 x 93 inside
constexpr int modeOuterHeight = 97;
constexpr int sumOuterHeight = 105;    // px: 361 x 101 inside
constexpr int screenPitch = 103;       // px from one screen's top to the next
constexpr int controlsLeft = 382;      // px, the amplitude column
constexpr int rightLeft = 545;         // px, the oscilloscope column
constexpr int scopeOuterWidth = 346;   // px: 342 x 274 inside
constexpr int scopeOuterHeight = 278;
constexpr int cursorStart = 248;       // px from the left of the fundamental's screen
constexpr int cursorWidth = 5;         // px
constexpr int spectrumBarWidth = 20;   // px
constexpr int spectrumPitch = 50;      // px between two bars
constexpr ui::Color kRed = ui::RGB(255, 0, 0);
constexpr ui::Color kGreen = ui::RGB(0, 192, 0);
constexpr ui::Color kSpectrum = ui::RGB(128, 128, 255);
constexpr ui::Color kMask = ui::RGB(160, 160, 176);

// Turns a UTF-8 literal into a QString; the captions with accents go through here, while
// ASCII-only names use QStringLiteral.
QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

// Every caption made with this sizes itself to its text and lets the window's background show
// through, so callers only place it with Move(x, y).
ui::Label *AutoLabel(QWidget *parent, const QString &name, const QString &caption)
{
    auto *label = new ui::Label(parent, name, caption);
    label->SetAutoSize(true);
    label->SetTransparent();
    return label;
}

// Adds a line sprite to the canvas and sets both ends once; each caller here drops the returned
// pointer, so these axis and tick lines are never moved afterwards.
ui::LineSprite *FixedLine(ui::Canvas *on, double x1, double y1, double x2, double y2)
{
    ui::LineSprite *line = on->AddLine();
    line->Move(x1, y1, x2, y2);
    return line;
}

} // namespace

// A plain coloured square acting as one side of the oscilloscope's on/off switch; strong focus
// lets it be reached with Tab and pressed from the keyboard, and each square carries an accessible
// name for its own state.
SwitchPicture::SwitchPicture(QWidget *parent, const QString &name, ui::Color colour, const QString &accessibleName)
    : ui::Canvas(parent, true)
{
    setObjectName(name);
    SetBackColor(colour);
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void SwitchPicture::keyPressEvent(QKeyEvent *event)
{
    // Space, Return and Enter emit the same Click as the mouse, so the switch works without one;
    // every other key goes on to the Canvas's own handling.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit Click();
        return;
    }
    ui::Canvas::keyPressEvent(event);
}

// Draws a graticule of 10 by 8 divisions: the painter is scaled so every coordinate is in design
// pixels while the image has the device's pixel count, which keeps the grid sharp on high-density
// screens.
QImage ScopeGraticule(const ui::PictureSize &size)
{
    const int width = size.width; // design pixels
    const int height = size.height;
    QImage image(size.device, QImage::Format_RGB32);
    // A newly constructed QImage holds undefined pixels, so it is filled white before anything is
    // drawn.
    image.fill(QColor(255, 255, 255));
    QPainter painter(&image);
    painter.scale(size.scale, size.scale); // design pixels, at the device resolution
    // Without antialiasing each one-pixel line falls on whole pixels instead of spreading grey
    // over two.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double dx = width / 10.0;
    const double dy = height / 8.0;
    painter.setPen(QColor(190, 200, 190));
    for (int i = 0; i <= 10; ++i) {
        // The last line would land one pixel outside the picture: with a width of 342, dx is 34.2
        // and lround(10 × 34.2) = 342, which is pulled back to 341, the last column. The same
        // clamp keeps the bottom line at height − 1.
        const int x = std::min(static_cast<int>(std::lround(i * dx)), width - 1);
        painter.drawLine(x, 0, x, height - 1);
    }
    for (int j = 0; j <= 8; ++j) {
        const int y = std::min(static_cast<int>(std::lround(j * dy)), height - 1);
        painter.drawLine(0, y, width - 1, y);
    }
    // The central axes, darker, with a tick every fifth of a division.
    painter.setPen(QColor(110, 120, 110));
    // The centre lines are the fifth vertical and the fourth horizontal division; for a 342 × 274
    // picture that is x = 171 and y = 137.
    const int cx = static_cast<int>(std::lround(5 * dx));
    const int cy = static_cast<int>(std::lround(4 * dy));
    painter.drawLine(cx, 0, cx, height - 1);
    painter.drawLine(0, cy, width - 1, cy);
    // Ten divisions of five ticks make 50 fifths; i runs from 1 to 49 so no tick falls on the
    // picture's edges, and every fifth tick lies on a grid line. Each tick is 7 px long, 3 either
    // side of the axis; with dx = 34.2 they stand 6.84 px apart before rounding.
    for (int i = 1; i < 50; ++i) {
        const int x = static_cast<int>(std::lround(i * dx / 5));
        painter.drawLine(x, cy - 3, x, cy + 3);
    }
    for (int j = 1; j < 40; ++j) {
        const int y = static_cast<int>(std::lround(j * dy / 5));
        painter.drawLine(cx - 3, y, cx + 3, y);
    }
    return image;
}

// Screens are indexed from 1 to sumScreen, the numbering of the model's cursorScreen, so screen n
// shows mode n and screen 6 the sum. The titles stored here are read by buildAmplitudeControls, so
// this must run first.
void ModesWindow::buildScreens()
{
    const char *captions[] = {"Le fondamental: fo", "Harmonique 1: 2fo", "Harmonique 2: 3fo", "Harmonique 3: 4fo",
                              "Harmonique 4: 5fo", "Superposition de tous les modes propres"};
    for (int n = 1; n <= sumScreen; ++n) {
        // Screen n's top is 8 + (n − 1) × 103: the fifth starts at 420 and the sum's at 523.
        const int top = screenTop + (n - 1) * screenPitch;
        // Only the sum's screen is 105 px tall; the five mode screens are 97, leaving 6 px between
        // one screen and the next.
        auto *screen = new ui::Surface(Client(), modeOuterWidth, n == sumScreen ? sumOuterHeight : modeOuterHeight);
        screen->setObjectName(QStringLiteral("Ecran"));
        screen->move(screenLeft, top);
        screen->DrawWidth = 3;
        screen->setCursor(Qt::PointingHandCursor);
        screen->setAccessibleName(Text(captions[n - 1]));
        screen->setFocusPolicy(Qt::StrongFocus);
        // Key presses on the screen reach ModesWindow::eventFilter first, which moves the cursor
        // from the keyboard.
        screen->installEventFilter(this);
        controls.screens[n] = screen;

        auto *title = new ui::Label(Client(), QStringLiteral("titreecran"), Text(captions[n - 1]));
        title->SetFontSpec(8.25, true);
        title->SetTransparent();
        title->setWordWrap(true);
        // The title sits at the top of the amplitude column beside its screen; word wrap inside
        // 150 × 32 px lets the sum's long caption break onto a second line.
        title->Move(controlsLeft, top + 2, 150, 32);
        title->SetAlignment(ui::Label::LeftJustify);
        controls.screenTitles[n] = title;

        // The cursor: a red bar as tall as the screen, placed only by a click on the screen.
        auto *bar = new ui::CommandButton(screen, QStringLiteral("curseur"), QString());
        bar->SetBackColor(kRed);
        bar->setFocusPolicy(Qt::NoFocus);
        // Child coordinates count from the screen's outer edge, so the sunken border is added to
        // put the bar inside the drawing area, 248 px from its left; InnerHeight makes it span
        // that area from top to bottom.
        bar->setGeometry(cursorStart + ui::Canvas::kSunkenBorder, ui::Canvas::kSunkenBorder, cursorWidth,
                         screen->InnerHeight());
        // Only the fundamental's cursor shows at load, matching the model's starting cursorScreen
        // of 1.
        bar->setVisible(n == 1);
        controls.cursorBars[n] = bar;
    }

    // The mask over the sum's screen, and the box that lifts it.
    controls.sumMask = new ui::Canvas(Client(), true);
    controls.sumMask->setObjectName(QStringLiteral("masque"));
    controls.sumMask->SetBackColor(kMask);
    // The grey mask takes exactly the sum screen's geometry; made after the screens, it stacks
    // above them as the later sibling and hides the superposition.
    controls.sumMask->setGeometry(controls.screens[sumScreen]->geometry());
    controls.showSumBox = new ui::CheckBox(Client(), QStringLiteral("Check1"), QString());
    controls.showSumBox->setAccessibleName(Text("Montrer la superposition"));
    controls.showSumBox->setToolTip(Text("Montrer la superposition"));
    controls.showSumBox->adjustSize();
    // adjustSize first gives the box its real width, so it can be right-aligned with the screens'
    // right edge; geometry().bottom() is the last row, 523 + 105 − 1 = 627, so the box stands at y
    // = 631.
    controls.showSumBox->move(screenLeft + modeOuterWidth - controls.showSumBox->width(),
                              controls.screens[sumScreen]->geometry().bottom() + 4);
}

// Must follow buildScreens, since each field's accessible name is built from the matching screen
// title. Only the five mode screens get amplitude controls; the sum's has none.
void ModesWindow::buildAmplitudeControls()
{
    for (int n = 1; n <= modeCount; ++n) {
        const int top = screenTop + (n - 1) * screenPitch;
        auto *caption = AutoLabel(Client(), QStringLiteral("Label1"), Text("Amplitude:"));
        caption->Move(controlsLeft, top + 36);
        auto *box = new ui::TextBox(Client(), QStringLiteral("amplitudetext"));
        box->setGeometry(controlsLeft, top + 54, 56, 22);
        box->SetDisplayOnly();
        box->setAccessibleName(Text("Amplitude: ") + controls.screenTitles[n]->Caption());
        controls.amplitudeFields[n] = box;
        auto *unit = AutoLabel(Client(), QStringLiteral("Label2"), QStringLiteral("cm"));
        unit->Move(controlsLeft + 60, top + 58);

        auto *scroll = new ui::ScrollBar(Qt::Vertical, Client(), QStringLiteral("amplitudescroll"));
        scroll->SetRange(0, 100);
        scroll->SetLargeChange(10);
        // Through AmplitudeOfScroll, (Max − Value) / Max, the starting positions give the model's
        // starting amplitudes: (100 − 50) / 100 = 0.5 for the fundamental and 0 for the harmonics,
        // the top of the bar being the largest amplitude.
        scroll->SetValue(n == 1 ? 50 : 100);
        // The bar stands 128 px right of the column and is as tall as a mode screen, level with
        // it.
        scroll->setGeometry(controlsLeft + 128, top, 18, modeOuterHeight);
        scroll->setAccessibleName(box->accessibleName());
        scroll->setFocusPolicy(Qt::StrongFocus);
        controls.amplitudeScrolls[n] = scroll;
    }
}

void ModesWindow::buildScope(int left, int top)
{
    controls.scopeSurface = new ui::Surface(Client(), scopeOuterWidth, scopeOuterHeight);
    controls.scopeSurface->setObjectName(QStringLiteral("ecranoscillo"));
    controls.scopeSurface->move(left, top);
    // The graticule is drawn at the surface's own picture size, so it fits both its design size
    // and its device resolution.
    controls.scopeSurface->SetPicture(
        ScopeGraticule(controls.scopeSurface->PictureSizeOf()));
    controls.scopeSurface->setAccessibleName(Text("Oscilloscope"));
    controls.scopeSurface->Cls();

    // The vertical scale, "+" above and "-" below its bar.
    const int scaleLeft = left + scopeOuterWidth + 10;
    auto *plus = AutoLabel(Client(), QStringLiteral("Label3"), QStringLiteral("+"));
    plus->SetFontSpec(12, true);
    plus->Move(scaleLeft + 4, top);
    controls.scopeScaleScroll =
        new ui::ScrollBar(Qt::Vertical, Client(), Text("échelleverticaleosciloscroll"));
    controls.scopeScaleScroll->SetRange(1, 10);
    // The bar starts at 1, its top. SetVerticalScaleFromScroll would give (Hs / 2) × (10 − 1) /
    // 10, but the model starts at a full half height, so for a 274-px screen the scale is 137
    // until the bar moves and 123.3 once it comes back to 1.
    controls.scopeScaleScroll->SetValue(1);
    // The bar is 50 px shorter than the scope, leaving room for the + above it and the − below it.
    controls.scopeScaleScroll->setGeometry(scaleLeft, top + 24, 18, scopeOuterHeight - 50);
    controls.scopeScaleScroll->setAccessibleName(Text("Échelle verticale de l'oscilloscope"));
    controls.scopeScaleScroll->setFocusPolicy(Qt::StrongFocus);
    auto *minus = AutoLabel(Client(), QStringLiteral("Label4"), QStringLiteral("-"));
    minus->SetFontSpec(12, true);
    minus->Move(scaleLeft + 6, top + scopeOuterHeight - 24);

    // The switch: two squares at the same place, the red one (off) showing at load.
    const int row = top + scopeOuterHeight + 10;
    controls.scopeSwitchLabel = AutoLabel(Client(), QStringLiteral("Label5"), QStringLiteral("On/Off"));
    controls.scopeSwitchLabel->Move(left, row);
    controls.scopeSwitch[0] =
        new SwitchPicture(Client(), QStringLiteral("onoff"), kRed, Text("Oscilloscope arrêté : On/Off"));
    controls.scopeSwitch[1] =
        new SwitchPicture(Client(), QStringLiteral("onoff"), kGreen, Text("Oscilloscope en marche : On/Off"));
    // Both squares share one place; with the green one hidden, only the red one, off, shows.
    for (int i = 0; i < 2; ++i)
        controls.scopeSwitch[i]->setGeometry(left + 6, row + 20, 24, 24);
    controls.scopeSwitch[1]->hide();

    // The time base.
    const int baseLeft = left + 60;
    auto *baseCaption = AutoLabel(Client(), QStringLiteral("Label6"), Text("Base de temps:"));
    baseCaption->Move(baseLeft, row);
    auto *slower = AutoLabel(Client(), QStringLiteral("Label7"), QStringLiteral("-"));
    slower->SetFontSpec(12, true);
    slower->Move(baseLeft, row + 20);
    controls.timeBaseScroll = new ui::ScrollBar(Qt::Horizontal, Client(), QStringLiteral("basetempsscroll"));
    // No starting value is set here. Through TimeBaseOfScroll, position v gives 2 × v / 10 s per
    // division, so 1 to 10 covers 0.2 to 2 s; ScrollOfTimeBase puts the model's starting 1 s per
    // division at position 5.
    controls.timeBaseScroll->SetRange(1, 10);
    controls.timeBaseScroll->setGeometry(baseLeft + 12, row + 24, 150, 18);
    controls.timeBaseScroll->setAccessibleName(Text("Base de temps:"));
    controls.timeBaseScroll->setFocusPolicy(Qt::StrongFocus);
    auto *faster = AutoLabel(Client(), QStringLiteral("Label9"), QStringLiteral("+"));
    faster->SetFontSpec(12, true);
    faster->Move(baseLeft + 166, row + 19);
    controls.timeBaseField = new ui::TextBox(Client(), QStringLiteral("basetempstext"));
    controls.timeBaseField->setGeometry(baseLeft + 186, row + 22, 48, 22);
    controls.timeBaseField->SetDisplayOnly();
    controls.timeBaseField->setAccessibleName(Text("Base de temps (s/div)"));
    auto *unit = AutoLabel(Client(), QStringLiteral("Label10"), QStringLiteral("s/div"));
    unit->Move(baseLeft + 238, row + 26);

    controls.pauseButton =
        new ui::CommandButton(Client(), QStringLiteral("Command1"), QStringLiteral("PAUSE"));
    controls.pauseButton->SetFontSpec(9.75, true);
    controls.pauseButton->setGeometry(left + scopeOuterWidth + 1, row + 12, 110, 34);
}

void ModesWindow::buildCharacteristics(int left, int top)
{
    controls.characteristicsLabel =
        AutoLabel(Client(), QStringLiteral("Label11"), Text("Carastéristiques de la corde:"));
    controls.characteristicsLabel->SetFontSpec(9.75, true, true);
    controls.characteristicsLabel->Move(left, top);
    controls.lengthLabel = AutoLabel(Client(), QStringLiteral("LLabel"), QString());
    controls.lengthLabel->Move(left + 12, top + 24);
    controls.speedLabel = AutoLabel(Client(), QStringLiteral("CLabel"), QString());
    controls.speedLabel->Move(left + 12, top + 42);
    controls.periodLabel = AutoLabel(Client(), QStringLiteral("ToLabel"), QString());
    controls.periodLabel->Move(left + 12, top + 60);
}

// spectrumBase_ keeps the base line so the bars can be measured from it later; every height here
// counts up from that line in units of spectrumFullHeight, 129 px for an amplitude of 1.
void ModesWindow::buildSpectrum(int left, int base)
{
    spectrumBase_ = base;
    controls.spectrumLabel = AutoLabel(Client(), QStringLiteral("Label8"), QStringLiteral("SPECTRE:"));
    controls.spectrumLabel->SetFontSpec(9.75, true, true);
    controls.spectrumLabel->Move(left, base - spectrumFullHeight - 50);

    // The amplitude axis with its arrow and ticks, the frequency axis under the bars.
    const double axisX = left + 72;
    // The amplitude axis ends 22 px above a full bar, which leaves room for its arrow head, a V 10
    // px deep and 5 px to each side.
    const double top = base - spectrumFullHeight - 22;
    FixedLine(Client(), axisX, base, axisX, top);
    FixedLine(Client(), axisX, top, axisX - 5, top + 10);
    FixedLine(Client(), axisX, top, axisX + 5, top + 10);
    // The frequency axis runs 5 × 50 + 20 = 270 px: the bars begin 30 px past the amplitude axis
    // and the fifth ends 250 px past it, so 20 px of axis is left beyond the last bar.
    const double right = axisX + 5 * spectrumPitch + 20;
    FixedLine(Client(), axisX, base, right, base);
    auto *axisName = AutoLabel(Client(), QStringLiteral("Label12"), QStringLiteral("Amplitude"));
    axisName->Move(axisX + 8, top - 6);
    const struct { const char *text; double amplitude; } ticks[] = {{"1", 1}, {"0,5", 0.5}, {"0", 0}};
    for (const auto &tick : ticks) {
        // A tick stands at its amplitude times the full bar: 1 at base − 129, level with a full
        // bar's top, 0.5 at base − 64.5 and 0 on the base line.
        const double y = base - spectrumFullHeight * tick.amplitude;
        FixedLine(Client(), axisX - 5, y, axisX + 5, y);
        auto *label = new ui::Label(Client(), QStringLiteral("Label13"), Text(tick.text));
        label->SetTransparent();
        label->Move(axisX - 40, y - 8, 30, 16);
        label->SetAlignment(ui::Label::RightJustify);
    }

    const char *frequencies[] = {"fo", "2fo", "3fo", "4fo", "5fo"};
    for (int n = 1; n <= modeCount; ++n) {
        // Bars stand 50 px apart: mode n's left edge is axisX + 30 + (n − 1) × 50, so the fifth
        // starts at axisX + 230.
        const double barLeft = axisX + 30 + (n - 1) * spectrumPitch;
        ui::ShapeSprite *bar = Client()->AddShape(QStringLiteral("amplispectre"));
        bar->SetBackColor(kSpectrum);
        bar->SetBorderColor(kSpectrum);
        // The designed bar: full height, standing on the base line.
        bar->Move(barLeft, base - spectrumFullHeight, spectrumBarWidth, spectrumFullHeight);
        controls.spectrumBars[n] = bar;
        auto *label = new ui::Label(Client(), QStringLiteral("Label14"), QString::fromUtf8(frequencies[n - 1]));
        label->SetTransparent();
        // The 60-px label reaches 10 px beyond the bar on each side, so centred text sits under
        // the bar's middle.
        label->Move(barLeft - 10, base + 4, spectrumBarWidth + 20, 16);
        label->SetAlignment(ui::Label::Center);
    }
}

// The lambda links each widget after the one before it; the first has no predecessor and only
// starts the chain. The order runs each mode's screen and then its amplitude bar, then the sum's
// screen, which has no bar.
void ModesWindow::buildTabOrder()
{
    // Down the column of screens with each one's amplitude, then the oscilloscope's controls.
    QWidget *previous = nullptr;
    auto next = [&previous](QWidget *widget) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    };
    for (int n = 1; n <= sumScreen; ++n) {
        next(controls.screens[n]);
        if (n <= modeCount)
            next(controls.amplitudeScrolls[n]);
    }
    next(controls.showSumBox);
    next(controls.scopeSwitch[0]);
    // Both switch squares are in the chain; Qt's focus chain passes over the hidden one, so Tab
    // reaches whichever square is showing.
    next(controls.scopeSwitch[1]);
    next(controls.timeBaseScroll);
    next(controls.scopeScaleScroll);
    next(controls.pauseButton);
}

bool ModesWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are handled here; every other event, and keys on widgets other than the
    // screens, go to the base class.
    if (event->type() != QEvent::KeyPress)
        return shell::SimulationWindow::eventFilter(watched, event);
    for (int k = 1; k <= sumScreen; ++k) {
        if (watched != controls.screens[k])
            continue;
        const auto *key = static_cast<QKeyEvent *>(event);
        const double step = key->modifiers() & Qt::ShiftModifier ? 10 : 1;
        // The cursor keeps its abscissa in metres, so x starts from its pixel position even when
        // it stands on another screen, and the cursor moves to this one at the same place; with no
        // cursor it starts in the middle. At 0.5 m and 361 px per metre, x is round(180.5) = 181,
        // and Shift with Right gives 191.
        double x = model_.cursorScreen == 0 ? controls.screens[k]->ScaleWidth() / 2
                                            : std::round(model_.cursorPosition * model_.pixelsPerMetre);
        // Keys other than the arrows, Space, Return and Enter are left to the screen by returning
        // false; the last three place the cursor where it already stands.
        if (key->key() == Qt::Key_Left)
            x -= step;
        else if (key->key() == Qt::Key_Right)
            x += step;
        else if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // The key becomes a left-button press at the clamped abscissa, from 0 to one pixel short
        // of the width, so keyboard and mouse share onScreenMouseDown.
        onScreenMouseDown(k, ui::LeftButton, 0, std::clamp(x, 0.0, controls.screens[k]->ScaleWidth() - 1), 0);
        return true;
    }
    return shell::SimulationWindow::eventFilter(watched, event);
}

void ModesWindow::connectHandlers()
{
    // Each lambda captures its screen's number, so one handler serves all six; the amplitude bars
    // and the two switch squares pass their indices the same way.
    for (int n = 1; n <= sumScreen; ++n)
        connect(controls.screens[n], &ui::Surface::MouseDown, this,
                [this, n](int button, int shift, double x, double y) {
                    onScreenMouseDown(n, button, shift, x, y);
                });
    for (int n = 1; n <= modeCount; ++n)
        connect(controls.amplitudeScrolls[n], &ui::ScrollBar::Change, this,
                [this, n] { onAmplitudeScrollChanged(n); });
    connect(controls.timeBaseScroll, &ui::ScrollBar::Change, this, &ModesWindow::onTimeBaseScrollChanged);
    connect(controls.scopeScaleScroll, &ui::ScrollBar::Change, this, &ModesWindow::onScopeScaleScrollChanged);
    for (int i = 0; i < 2; ++i)
        connect(controls.scopeSwitch[i], &ui::Canvas::Click, this, [this, i] { onScopeSwitchClicked(i); });
    connect(controls.pauseButton, &ui::CommandButton::Click, this, &ModesWindow::onPauseClicked);
    connect(controls.showSumBox, &ui::CheckBox::Click, this, &ModesWindow::onShowSumClicked);
    // Clicks on the window's own canvas, between the controls, reach onBackgroundClicked.
    connect(Client(), &ui::Canvas::Click, this, &ModesWindow::onBackgroundClicked);
    // markCountAction and both timers must exist before this runs.
    connect(controls.markCountAction, &QAction::triggered, this, &ModesWindow::onMarkCountTriggered);
    connect(controls.animationTimer, &ui::Timer::Tick, this, &ModesWindow::onAnimationTimer);
    connect(controls.scopeTimer, &ui::Timer::Tick, this, &ModesWindow::onScopeTimer);
}

} // namespace modes
