/*
 * Builds the chooser: the cannon picture with its caption, an instruction and two buttons, one per
 * satellite window. Each button creates its window on the first click, keeps it in nearWindow_ or
 * farWindow_, and opens it on every click. OpenSubWindow goes through the same click handlers by
 * window name. Whenever a satellite window is hidden, the chooser is raised and activated again.
 */
#include "satellites/chooserwindow.h"

#include "satellites/farwindow.h"
#include "satellites/nearwindow.h"
#include "satellites/pictures.h"
#include "ui/controls.h"
#include "ui/label.h"
#include "ui/surface.h"

namespace satellites {
namespace {
constexpr int kPictureSize = 360; // px
constexpr int kMargin = 16;       // px
constexpr int kChoiceCentre = 704; // px: the middle of the room right of the picture on a 1024-px screen
} // namespace

ChooserWindow::ChooserWindow(QWidget *parent) : shell::SimulationWindow(QStringLiteral("Gravintro"), parent)
{
    buildControls();
    AddQuitMenu();
    AddHelpMenu();
    connect(controls.nearButton, &ui::CommandButton::Click, this, &ChooserWindow::onNearClicked);
    connect(controls.farButton, &ui::CommandButton::Click, this, &ChooserWindow::onFarClicked);
}

void ChooserWindow::buildControls()
{
    Client()->SetBackColor(ui::RGB(212, 208, 200));

    controls.cannonSurface = new ui::Surface(Client(), kPictureSize, kPictureSize, false);
    controls.cannonSurface->setObjectName(QStringLiteral("Picture1"));
    controls.cannonSurface->setAccessibleName(QString::fromUtf8("Le canon de la montagne"));
    controls.cannonSurface->move(kMargin, kMargin);
    controls.cannonSurface->SetPicture(CannonPicture(controls.cannonSurface->PictureSizeOf()));
    controls.cannonSurface->Cls();

    controls.cannonCaptionLabel = new ui::Label(
        Client(), QStringLiteral("Label2"),
        QString::fromUtf8("Du haut d'une très haute montagne, un canon tire des boulets de plus en "
                          "plus vite : chacun retombe plus loin. Assez rapide, le boulet ne "
                          "retombe plus : il tourne autour de la Terre, il est satellisé."));
    controls.cannonCaptionLabel->setWordWrap(true);
    controls.cannonCaptionLabel->SetFontSpec(9.75, false, false);
    controls.cannonCaptionLabel->Move(kMargin, kMargin + kPictureSize + 8, kPictureSize, 72);

    controls.instructionLabel = new ui::Label(Client(), QStringLiteral("Label1"),
                                              QStringLiteral("CHOISIR UN DES DEUX CAS DE FIGURE"));
    controls.instructionLabel->SetFontSpec(20.25, true);
    controls.instructionLabel->SetBorder(true);
    controls.instructionLabel->setMargin(6);
    controls.instructionLabel->SetAutoSize(true);
    // Font, border, margin and auto-size are set first, so Width() is the label's final width; the
    // label is then centred on kChoiceCentre, 70 px from the top.
    controls.instructionLabel->Move(kChoiceCentre - controls.instructionLabel->Width() / 2, 70);

    const auto choice = [this](const char *name, const char *caption, int top) {
        auto *button = new ui::CommandButton(Client(), QString::fromUtf8(name), QString::fromUtf8(caption));
        button->SetFontSpec(12, true);
        // Left edge 704 - 200 = 504, so a 400-px button spans 504..904 and shares the label's
        // centre; tops 200 and 300 with a height of 64 leave 36 px between the two buttons.
        button->setGeometry(kChoiceCentre - 200, top, 400, 64);
        return button;
    };
    controls.nearButton = choice("Command1", "Au voisinnage de la Terre", 200);
    controls.farButton = choice("Command2", "Loin de la Terre", 300);
}

void ChooserWindow::onNearClicked()
{
    // The window is built and connected only once, so later clicks reuse it and the Hidden handler
    // is never connected twice.
    if (!nearWindow_) {
        nearWindow_ = new NearWindow(this);
        comeBackOnHide(nearWindow_);
    }
    nearWindow_->Open(this);
}

void ChooserWindow::onFarClicked()
{
    if (!farWindow_) {
        farWindow_ = new FarWindow(this);
        comeBackOnHide(farWindow_);
    }
    farWindow_->Open(this);
}

shell::SimulationWindow *ChooserWindow::OpenSubWindow(const QString &name)
{
    // The names are the ones NearWindow and FarWindow give their base class, so each name opens
    // the window that carries it.
    if (name == QLatin1String("Gravitation3")) {
        onNearClicked();
        return nearWindow_;
    }
    if (name == QLatin1String("Gravitation2")) {
        onFarClicked();
        return farWindow_;
    }
    // An unknown name creates nothing.
    return nullptr;
}

void ChooserWindow::comeBackOnHide(SatelliteWindow *window)
{
    // "Retour" hides the satellite window and repaints this one, which comes back in front.
    connect(window, &shell::SimulationWindow::Hidden, this, [this] {
        raise();
        activateWindow();
    });
}

} // namespace satellites
