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

Gravintro::Gravintro(QWidget *parent) : shell::SimulationWindow(QStringLiteral("Gravintro"), parent)
{
    buildControls();
    AddQuitMenu();
    AddHelpMenu();
    connect(Command1, &ui::CommandButton::Click, this, &Gravintro::Command1_Click);
    connect(Command2, &ui::CommandButton::Click, this, &Gravintro::Command2_Click);
}

void Gravintro::buildControls()
{
    Client()->SetBackColor(ui::RGB(212, 208, 200));

    Picture1 = new ui::Surface(Client(), kPictureSize, kPictureSize, false);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QString::fromUtf8("Le canon de la montagne"));
    Picture1->move(kMargin, kMargin);
    Picture1->SetPicture(CannonPicture(kPictureSize, kPictureSize));
    Picture1->Cls();

    Label2 = new ui::Label(Client(), QStringLiteral("Label2"),
                           QString::fromUtf8("Du haut d'une très haute montagne, un canon tire des boulets de plus en "
                                             "plus vite : chacun retombe plus loin. Assez rapide, le boulet ne "
                                             "retombe plus : il tourne autour de la Terre, il est satellisé."));
    Label2->setWordWrap(true);
    Label2->SetFontSpec(9.75, false, false);
    Label2->Move(kMargin, kMargin + kPictureSize + 8, kPictureSize, 72);

    Label1 = new ui::Label(Client(), QStringLiteral("Label1"), QStringLiteral("CHOISIR UN DES DEUX CAS DE FIGURE"));
    Label1->SetFontSpec(20.25, true);
    Label1->SetBorder(true);
    Label1->setMargin(6);
    Label1->SetAutoSize(true);
    Label1->Move(kChoiceCentre - Label1->Width() / 2, 70);

    const auto choice = [this](const char *name, const char *caption, int top) {
        auto *button = new ui::CommandButton(Client(), QString::fromUtf8(name), QString::fromUtf8(caption));
        button->SetFontSpec(12, true);
        button->setGeometry(kChoiceCentre - 200, top, 400, 64);
        return button;
    };
    Command1 = choice("Command1", "Au voisinnage de la Terre", 200);
    Command2 = choice("Command2", "Loin de la Terre", 300);
}

void Gravintro::Command1_Click()
{
    if (!gravitation3_) {
        gravitation3_ = new Gravitation3(this);
        comeBackOnHide(gravitation3_);
    }
    gravitation3_->Open(this);
}

void Gravintro::Command2_Click()
{
    if (!gravitation2_) {
        gravitation2_ = new Gravitation2(this);
        comeBackOnHide(gravitation2_);
    }
    gravitation2_->Open(this);
}

void Gravintro::comeBackOnHide(SatelliteWindow *window)
{
    // "Retour" hides the satellite window and repaints this one, which comes back in front.
    connect(window, &shell::SimulationWindow::Hidden, this, [this] {
        raise();
        activateWindow();
    });
}

} // namespace satellites
