// The controls of the sinusoids window and where they stand (laid out for 1024 x 768): the seven
// small screens in a row, each with its amplitude scroll bar, its red bar and a small scale under
// it; the board below with its vertical scale on the right.
#include "sinusoids/sinusoidswindow.h"

#include "ui/label.h"
#include "ui/sprites.h"
#include "ui/surface.h"

namespace sinusoids {
namespace {

// The outer sizes add this border, so a small screen keeps 116 x 101 pixels inside.
constexpr int border = 2 * ui::Canvas::kSunkenBorder;
constexpr int columnLeft = 14;       // px, the first column
constexpr int columnPitch = 142;     // px from one column to the next
constexpr int screenTop = 24;        // px
constexpr int smallOuterWidth = 116 + border;
constexpr int smallOuterHeight = 101 + border;
constexpr int boardOuterWidth = 877 + border;  // 13155 x 4035 layout units inside
constexpr int boardOuterHeight = 269 + border;
constexpr int boardTop = 282;        // px
constexpr double unitsPerPixel = ui::Canvas::kLayoutUnitsPerPixel;
constexpr ui::Color kRed = ui::RGB(255, 0, 0);

// Needed for the accented object names such as the small screens' and the scale labels'.
QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

// Auto-sized before any Move, so callers can read the label's height or width to centre it.
ui::Label *AutoLabel(QWidget *parent, const QString &name, const QString &caption)
{
    auto *label = new ui::Label(parent, name, caption);
    label->SetAutoSize(true);
    label->SetTransparent();
    return label;
}

} // namespace

// Column k starts at 14 + (k - 1) x 142 px: 14 for the fundamental, 866 for 7fo.
void SinusoidsWindow::buildSmallScreens()
{
    const char *captions[] = {"Fondamental: fo",   "Harmonique 1: 2fo", "Harmonique 2: 3fo", "Harmonique 3: 4fo",
                              "Harmonique 4: 5fo", "Harmonique 5: 6fo", "Harmonique 6: 7fo"};
    // The bars' zero line and their reach, in pixels of the window.
    const double zero = barZero / unitsPerPixel;
    // 607.5 / 15 = 40.5 px of reach; the zero line lies at 2892.5 / 15 ≈ 192.83 px.
    const double reach = barHalfHeight / unitsPerPixel;
    for (int k = 1; k <= sineCount; ++k) {
        const int left = columnLeft + (k - 1) * columnPitch;
        auto *title = AutoLabel(Client(), QStringLiteral("Label4"), Text(captions[k - 1]));
        title->SetFontSpec(8.25, true);
        title->Move(left, screenTop - 18);
        controls.screenTitles[k] = title;

        auto *screen = new ui::Surface(Client(), smallOuterWidth, smallOuterHeight);
        screen->setObjectName(Text("petitécran"));
        screen->move(left, screenTop);
        screen->setAccessibleName(title->Caption());
        controls.sineScreens[k] = screen;

        // The amplitude scroll bar as long as the bar's travel, the bar, then its scale.
        auto *scroll = new ui::ScrollBar(Qt::Vertical, Client(), QStringLiteral("VScroll1"));
        scroll->SetRange(0, 50);
        // These first values only set each large change in the constructor (25 / 5 = 5, 10 / 5 =
        // 2) before the positions are reset from the amplitudes.
        scroll->SetValue(k == 1 ? 25 : 10);
        // Top int(152.33) - 2 = 150 px and height 81 + 5 = 86 px, so the thumb's travel matches
        // the bar's from +1 to -1.
        scroll->setGeometry(left + 8, static_cast<int>(zero - reach) - 2, 18, static_cast<int>(2 * reach) + 5);
        scroll->setAccessibleName(Text("Amplitude: ") + title->Caption());
        scroll->setFocusPolicy(Qt::StrongFocus);
        controls.amplitudeScrolls[k] = scroll;

        ui::ShapeSprite *bar = Client()->AddShape(QStringLiteral("Shape1"));
        bar->SetBackColor(kRed);
        bar->SetBorderColor(kRed);
        // Zero height at first; PlaceBar sets the real top and height once the amplitudes are
        // known.
        bar->Move(left + 46, zero, 17, 0);
        controls.amplitudeBars[k] = bar;

        const double scaleX = left + 72;
        ui::LineSprite *spine = Client()->AddLine(QStringLiteral("Line1"));
        spine->Move(scaleX, zero - reach, scaleX, zero + reach);
        const char *marks[] = {"1", "0", "-1"};
        for (int m = 0; m < 3; ++m) {
            // m = 0 puts the mark "1" at the top of the reach, m = 1 "0" on the zero line, m = 2
            // "-1" at the bottom.
            const double y = zero - reach + m * reach;
            ui::LineSprite *tick = Client()->AddLine(QStringLiteral("Line2"));
            tick->Move(scaleX - 4, y, scaleX + 4, y);
            auto *label = AutoLabel(Client(), Text("étiquette"), QString::fromUtf8(marks[m]));
            label->Move(scaleX + 7, y - label->height() / 2.0);
            // Three labels per column, indices 0 to 20 over the seven columns.
            controls.scaleLabels[(k - 1) * 3 + m] = label;
        }
        // The zero line through the bar.
        ui::LineSprite *axis = Client()->AddLine(QStringLiteral("Line3"));
        // From left + 40 to left + 72, it crosses the bar drawn between left + 46 and left + 63.
        axis->Move(left + 40, zero, scaleX, zero);
    }
}

void SinusoidsWindow::buildBoard()
{
    controls.frequencyLabel = AutoLabel(Client(), QStringLiteral("Label1"), QStringLiteral("fo = 1 Hz"));
    controls.frequencyLabel->SetFontSpec(9.75, true);
    controls.frequencyLabel->Move(columnLeft, boardTop - 26);

    controls.boardTitle = new ui::Label(Client(), QStringLiteral("Label2"),
                                        Text("Superposition du fondamental et des harmoniques"));
    controls.boardTitle->SetFontSpec(9.75, true);
    controls.boardTitle->SetBackColor(ui::RGB(255, 255, 128));
    controls.boardTitle->SetBorder(true);
    controls.boardTitle->setMargin(2);
    // Auto-size after the font, border and margin are set, so the width read for centring is
    // final.
    controls.boardTitle->SetAutoSize(true);
    // Centred over the board's outer width, 28 px above it.
    controls.boardTitle->Move(columnLeft + (boardOuterWidth - controls.boardTitle->width()) / 2.0,
                              boardTop - 28);

    controls.boardSurface = new ui::Surface(Client(), boardOuterWidth, boardOuterHeight);
    controls.boardSurface->setObjectName(QStringLiteral("Tableau"));
    controls.boardSurface->SetScaleMode(1);
    controls.boardSurface->SetBackColor(ui::RGB(0, 128, 0));
    controls.boardSurface->setCursor(Qt::CrossCursor);
    controls.boardSurface->setAccessibleName(controls.boardTitle->Caption());
    controls.boardSurface->move(columnLeft, boardTop);
    controls.boardSurface->Cls();

    // The time readout: it follows the pointer and lets the board keep the pointer's events.
    controls.timeReadout = new ui::Label(controls.boardSurface, QStringLiteral("curseur"));
    controls.timeReadout->SetBackColor(ui::RGB(255, 255, 255));
    controls.timeReadout->SetBorder(true);
    controls.timeReadout->setMargin(1);
    controls.timeReadout->SetAlignment(ui::Label::Center);
    controls.timeReadout->SetAutoSize(true);
    // Pointer events over the readout reach the board, so a drag under it keeps sending MouseMove.
    controls.timeReadout->setAttribute(Qt::WA_TransparentForMouseEvents);
    controls.timeReadout->hide();

    // 14 px right of the board's outer edge.
    const int scaleLeft = columnLeft + boardOuterWidth + 14;
    controls.boardScaleLabel =
        new ui::Label(Client(), QStringLiteral("Label3"), QStringLiteral("Echelle verticale"));
    controls.boardScaleLabel->SetTransparent();
    controls.boardScaleLabel->setWordWrap(true);
    controls.boardScaleLabel->SetAlignment(ui::Label::Center);
    controls.boardScaleLabel->Move(scaleLeft - 20, boardTop - 36, 70, 34);
    controls.boardScaleScroll = new ui::ScrollBar(Qt::Vertical, Client(), QStringLiteral("VScroll2"));
    // Position 5 of 10 gives the initial board scale 0.25 that the constructor reads.
    controls.boardScaleScroll->SetRange(0, 10);
    controls.boardScaleScroll->SetValue(5);
    controls.boardScaleScroll->setGeometry(scaleLeft + 6, boardTop, 18, boardOuterHeight);
    controls.boardScaleScroll->setAccessibleName(controls.boardScaleLabel->Caption());
    controls.boardScaleScroll->setFocusPolicy(Qt::StrongFocus);
}

// Runs after both builders, since it dereferences every control; each lambda captures its own k,
// so a scroll bar reports its own column.
void SinusoidsWindow::connectHandlers()
{
    for (int k = 1; k <= sineCount; ++k)
        connect(controls.amplitudeScrolls[k], &ui::ScrollBar::Change, this,
                [this, k] { onAmplitudeScrollChanged(k); });
    connect(controls.boardScaleScroll, &ui::ScrollBar::Change, this,
            &SinusoidsWindow::onBoardScaleScrollChanged);
    connect(controls.boardSurface, &ui::Surface::MouseDown, this, &SinusoidsWindow::onBoardMouseDown);
    connect(controls.boardSurface, &ui::Surface::MouseMove, this, &SinusoidsWindow::onBoardMouseMove);
    connect(controls.boardSurface, &ui::Surface::MouseUp, this, &SinusoidsWindow::onBoardMouseUp);
}

} // namespace sinusoids
