// The controls of the optical bench window, built once when it loads.
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "optics/benchwindow.h"
#include "optics/layout.h"
#include "ui/label.h"
#include "ui/surface.h"

namespace optics {

namespace {

const QString kSerif = QStringLiteral("Liberation Serif"); // stands in for the Times and Serif faces
const QString kSans = QStringLiteral("Liberation Sans");

ui::Label *NewLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top)
{
    auto *label = new ui::Label(parent, name, caption);
    label->SetAutoSize(true);
    label->Move(left, top);
    return label;
}

void SetIndex(QObject *control, int index)
{
    control->setProperty("index", index);
}

void SetFrameBack(ui::Frame *frame, ui::Color colour)
{
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, ui::ToQColor(colour));
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
}

ui::Frame *NewFrame(QWidget *parent, const QString &name, const QString &caption, ui::Color colour, int left,
                    int top, int width, int height)
{
    auto *frame = new ui::Frame(parent, name, caption);
    SetFrameBack(frame, colour);
    frame->setGeometry(left, top, width, height);
    return frame;
}

ui::CheckBox *NewCheck(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                       int width)
{
    auto *box = new ui::CheckBox(parent, name, caption);
    box->setGeometry(left, top, width, layout::kFieldHeight);
    return box;
}

ui::CommandButton *NewSignButton(QWidget *parent, const QString &name, const QString &caption, int left,
                                 int top)
{
    auto *button = new ui::CommandButton(parent, name, caption);
    button->SetFontSpec(12, true);
    button->setGeometry(left, top, layout::kButtonSide, layout::kButtonSide);
    button->setAccessibleName(caption == QStringLiteral("+") ? QStringLiteral("Augmenter")
                                                             : QStringLiteral("Diminuer"));
    return button;
}

ui::CommandButton *NewOrangeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new ui::CommandButton(parent, name, caption);
    button->SetBackColor(layout::kOrange);
    button->SetFontSpec(8.25, true);
    return button;
}

// One row of a value: its caption, its field, its unit and the "-" and "+" buttons after it.
struct ValueRow {
    ui::TextBox *field = nullptr;
    ui::CommandButton *minus = nullptr;
    ui::CommandButton *plus = nullptr;
    QList<QWidget *> captions;
};

ValueRow NewValueRow(QWidget *parent, const QString &caption, const QString &fieldName, const QString &unit,
                     const QString &minusName, const QString &plusName, int left, int captionWidth, int top)
{
    ValueRow row;
    row.captions << NewLabel(parent, fieldName + QStringLiteral("_légende"), caption, left, top + 4);
    const int fieldLeft = left + captionWidth;
    row.field = new ui::TextBox(parent, fieldName);
    row.field->setGeometry(fieldLeft, top, layout::kFieldWidth, layout::kFieldHeight);
    row.field->setAccessibleName(caption);
    row.field->setEnabled(false);
    row.captions << NewLabel(parent, fieldName + QStringLiteral("_unité"), unit,
                             fieldLeft + layout::kFieldWidth + 3, top + 4);
    const int buttonsLeft = fieldLeft + layout::kFieldWidth + (unit.size() > 1 ? 22 : 14);
    row.minus = NewSignButton(parent, minusName, QStringLiteral("-"), buttonsLeft, top);
    row.plus =
        NewSignButton(parent, plusName, QStringLiteral("+"), buttonsLeft + layout::kButtonSide + 1, top);
    // Said with what they change, for a screen reader: "Diminuer Focale", "Augmenter Position".
    QString what = caption;
    while (what.endsWith(u':') || what.endsWith(u' '))
        what.chop(1);
    row.minus->setAccessibleName(QStringLiteral("Diminuer ") + what);
    row.plus->setAccessibleName(QStringLiteral("Augmenter ") + what);
    return row;
}

int RowTop(int k)
{
    return layout::kFirstRow + k * layout::kRowStep;
}

} // namespace

void BenchWindow::buildSurface()
{
    Client()->SetBackColor(layout::kWindowBack);
    Tableau = new ui::Surface(Client(), layout::kTableauOuterWidth, layout::kTableauOuterHeight);
    Tableau->setObjectName(QStringLiteral("Tableau"));
    Tableau->setAccessibleName(QStringLiteral("Banc d'optique"));
    Tableau->move(layout::kTableauLeft, layout::kTableauTop);
    Tableau->SetBackColor(ui::colors::White);
    Tableau->setCursor(Qt::CrossCursor);
    Tableau->Cls();
}

void BenchWindow::buildLetters()
{
    // Letters of the remarkable points: bold serif, transparent. Those that are dragged or clicked
    // show a hand over them.
    auto letter = [this](const QString &name, const QString &caption, int index, Qt::CursorShape cursor) {
        auto *label = new ui::Label(Tableau, name, caption);
        if (index > 0)
            SetIndex(label, index);
        label->SetFontSpec(8.25, true, false, kSerif);
        label->SetTransparent();
        label->SetAutoSize(true);
        label->setCursor(cursor);
        label->setVisible(false);
        return label;
    };
    for (int i = 1; i <= kSlotCount; ++i) {
        const QString k = QString::number(i);
        Olabel[i] = letter(QStringLiteral("Olabel"), QStringLiteral("O") + k, i, Qt::SizeAllCursor);
        Flabel[i] = letter(QStringLiteral("Flabel"), QStringLiteral("F") + k, i, Qt::PointingHandCursor);
        Fplabel[i] = letter(QStringLiteral("Fplabel"), QStringLiteral("F'") + k, i, Qt::PointingHandCursor);
    }
    Alabel = letter(QStringLiteral("Alabel"), QStringLiteral("A"), 0, Qt::SizeAllCursor);
    Blabel = letter(QStringLiteral("Blabel"), QStringLiteral("B"), 0, Qt::SizeAllCursor);
    Clabel = letter(QStringLiteral("Clabel"), QStringLiteral("C"), 0, Qt::SizeAllCursor);
    for (int i = 1; i <= kSlotCount; ++i) {
        const QString k = QString::number(i);
        Aimagelabel[i] =
            letter(QStringLiteral("Aimagelabel"), QStringLiteral("A") + k, i, Qt::PointingHandCursor);
        Bimagelabel[i] =
            letter(QStringLiteral("Bimagelabel"), QStringLiteral("B") + k, i, Qt::PointingHandCursor);
        Cimagelabel[i] =
            letter(QStringLiteral("Cimagelabel"), QStringLiteral("C") + k, i, Qt::PointingHandCursor);
    }

    // Names of the eye's parts and of the screen: bordered boxes on the window's background.
    auto boxed = [this](const QString &name, const QString &caption) {
        auto *label = new ui::Label(Tableau, name, caption);
        label->SetFontSpec(8.25, false, false, kSerif);
        label->SetBackColor(ui::colors::White);
        label->SetBorder(true);
        label->SetAutoSize(true);
        label->setVisible(false);
        return label;
    };
    cristallinLabel = boxed(QStringLiteral("cristallinLabel"), QStringLiteral("Cristallin"));
    retinelabel = boxed(QStringLiteral("rétinelabel"), QStringLiteral("Rétine"));
    ecranlabel = boxed(QStringLiteral("écranlabel"), QStringLiteral("Ecran "));
    ecranlabel->setCursor(Qt::SizeAllCursor);

    for (int i = 0; i <= kGraduationCount; ++i) {
        auto *label = new ui::Label(Tableau, QStringLiteral("gradulabel"));
        SetIndex(label, i);
        label->SetFontSpec(6, i == 0, false, kSerif);
        label->SetTransparent();
        label->SetForeColor(ui::colors::Black);
        label->SetAutoSize(true);
        label->setVisible(false);
        gradulabel[i] = label;
    }

    Senslabel = new ui::Label(Tableau, QStringLiteral("Senslabel"), QStringLiteral("Sens de propagation"));
    Senslabel->SetFontSpec(9.75, false, false, kSans);
    Senslabel->SetTransparent();
    Senslabel->SetAutoSize(true);
    Senslabel->setVisible(false);

    // The measurement readout: a text of the form it will show, so that it has its size at once.
    curseur = new ui::Label(Tableau, QStringLiteral("curseur"), QStringLiteral(" x =  0 m    y =  0 m"));
    curseur->SetBackColor(layout::kMenuBack);
    curseur->SetBorder(true);
    curseur->SetAutoSize(true);
    curseur->setVisible(false);

    // Under the axis, as the window loads; the O, F and F' letters keep this top.
    for (ui::Label *label :
         {Alabel, Olabel[1], Olabel[2], Olabel[3], Flabel[1], Flabel[2], Flabel[3], Fplabel[1], Fplabel[2],
          Fplabel[3], Aimagelabel[1], Aimagelabel[2], Aimagelabel[3]})
        label->Move(0, bench_.SH / 2 + label->Height() / 4);
}

void BenchWindow::buildAxisFrame()
{
    Frame1 =
        NewFrame(Client(), QStringLiteral("Frame1"), QStringLiteral("Axe et échelle"), layout::kDarkFrame,
                 layout::kTableauLeft, layout::kLowerFramesTop, 230, layout::kLowerFramesHeight);
    Check19 = NewCheck(Frame1, QStringLiteral("Check19"), QStringLiteral("Tracer l'axe orienté"), 8,
                       RowTop(0), 210);
    Check7 = NewCheck(Frame1, QStringLiteral("Check7"), QStringLiteral("Afficher les graduations"), 8,
                      RowTop(1), 210);

    auto limit = [this](const QString &name, const QString &caption, int top) {
        NewLabel(Frame1, name + QStringLiteral("_légende"), caption, 8, top + 4);
        auto *field = new ui::TextBox(Frame1, name);
        field->setGeometry(52, top, 80, layout::kFieldHeight);
        field->setAccessibleName(caption);
        field->setEnabled(false);
        NewLabel(Frame1, name + QStringLiteral("_unité"), QStringLiteral("m"), 136, top + 4);
        return field;
    };
    Xmintext = limit(QStringLiteral("Xmintext"), QStringLiteral("Xmin="), RowTop(2) + 4);
    Xmaxtext = limit(QStringLiteral("Xmaxtext"), QStringLiteral("Xmax="), RowTop(3) + 4);

    NewLabel(Frame1, QStringLiteral("Zoomlabel"), QStringLiteral("Zoom vertical"), 8, RowTop(4) + 12);
    moinsky = NewSignButton(Frame1, QStringLiteral("moinsky"), QStringLiteral("-"), 110, RowTop(4) + 8);
    plusky = NewSignButton(Frame1, QStringLiteral("plusky"), QStringLiteral("+"),
                           110 + layout::kButtonSide + 1, RowTop(4) + 8);
    moinsky->setAccessibleName(QStringLiteral("Diminuer le zoom vertical"));
    plusky->setAccessibleName(QStringLiteral("Augmenter le zoom vertical"));

    NewLabel(Frame1, QStringLiteral("Précisionlabel"), QStringLiteral("Précision :"), 8, RowTop(5) + 16);
    Comboxpas = new ui::ComboBox(Frame1, QStringLiteral("Comboxpas"));
    // The text shows the precision in use, which need not be one of the entries offered.
    Comboxpas->setEditable(true);
    Comboxpas->lineEdit()->setReadOnly(true);
    Comboxpas->setInsertPolicy(QComboBox::NoInsert);
    Comboxpas->setGeometry(72, RowTop(5) + 12, 80, layout::kFieldHeight);
    Comboxpas->setAccessibleName(QStringLiteral("Précision"));
    Comboxpas->setEnabled(false);
    NewLabel(Frame1, QStringLiteral("Comboxpas_unité"), QStringLiteral("m"), 156, RowTop(5) + 16);
}

void BenchWindow::buildElementFrame()
{
    Frame2 = NewFrame(Client(), QStringLiteral("Frame2"), QStringLiteral("Lentilles - objet - oeil - écran "),
                      layout::kDarkFrame, layout::kTableauLeft, layout::kElementFrameTop,
                      layout::kTableauOuterWidth, layout::kElementFrameHeight);

    // Lens 1, lens 2, then the eye, whose captions are longer.
    const int lensLeft[kSlotCount + 1] = {0, 8, 190, 372};
    const int captionWidth[kSlotCount + 1] = {0, 50, 50, 132};
    const QString names[kSlotCount + 1] = {
        {}, QStringLiteral("Lentille 1"), QStringLiteral("Lentille 2"), QStringLiteral("Oeil")};
    for (int i = 1; i <= kSlotCount; ++i) {
        const bool eye = i == kEyeSlot;
        const int left = lensLeft[i];
        Checklentille[i] = NewCheck(Frame2, QStringLiteral("Checklentille"), names[i], left, RowTop(0), 120);
        SetIndex(Checklentille[i], i);
        ValueRow focal =
            NewValueRow(Frame2, eye ? QStringLiteral("Focale cristallin") : QStringLiteral("Focale:"),
                        QStringLiteral("tfocale"), QStringLiteral("m"), QStringLiteral("moinsfoc"),
                        QStringLiteral("plusfoc"), left, captionWidth[i], RowTop(1));
        ValueRow place =
            NewValueRow(Frame2, eye ? QStringLiteral("Position cristallin") : QStringLiteral("Position:"),
                        QStringLiteral("position"), QStringLiteral("m"), QStringLiteral("moinspos"),
                        QStringLiteral("pluspos"), left, captionWidth[i], RowTop(2));
        ValueRow radius = NewValueRow(Frame2, QStringLiteral("Rayon:"), QStringLiteral("Rayonlentille"),
                                      QStringLiteral("m"), QStringLiteral("moinsrayonl"),
                                      QStringLiteral("plusrayonl"), left, captionWidth[i], RowTop(3));
        tfocale[i] = focal.field;
        moinsfoc[i] = focal.minus;
        plusfoc[i] = focal.plus;
        position[i] = place.field;
        moinspos[i] = place.minus;
        pluspos[i] = place.plus;
        Rayonlentille[i] = radius.field;
        moinsrayonl[i] = radius.minus;
        plusrayonl[i] = radius.plus;
        for (QWidget *w : {static_cast<QWidget *>(focal.field), static_cast<QWidget *>(focal.minus),
                           static_cast<QWidget *>(focal.plus), static_cast<QWidget *>(place.field),
                           static_cast<QWidget *>(place.minus), static_cast<QWidget *>(place.plus),
                           static_cast<QWidget *>(radius.field), static_cast<QWidget *>(radius.minus),
                           static_cast<QWidget *>(radius.plus)})
            SetIndex(w, i);
        moinsrayonl[i]->setEnabled(false);
        plusrayonl[i]->setEnabled(false);
        if (eye) {
            // The crystalline lens has no radius of its own to set: its row holds the retina.
            for (QWidget *w : radius.captions)
                w->setVisible(false);
            Rayonlentille[i]->setVisible(false);
            moinsrayonl[i]->setVisible(false);
            plusrayonl[i]->setVisible(false);
            ValueRow retina =
                NewValueRow(Frame2, QStringLiteral("Distance cristallin-rétine"), QStringLiteral("crisrét"),
                            QStringLiteral("m"), QStringLiteral("moinscrisrét"),
                            QStringLiteral("pluscrisrét"), left, captionWidth[i], RowTop(3));
            crisret = retina.field;
            moinscrisret = retina.minus;
            pluscrisret = retina.plus;
            moinscrisret->setEnabled(false);
            pluscrisret->setEnabled(false);
        }
    }

    // The object: finite (AB) or at infinity.
    const int objectLeft = 632;
    Check10 =
        NewCheck(Frame2, QStringLiteral("Check10"), QStringLiteral("Objet AB"), objectLeft, RowTop(0), 80);
    Check17 = NewCheck(Frame2, QStringLiteral("Check17"), QStringLiteral("Objet à l'infini"), objectLeft + 82,
                       RowTop(0), 110);
    ValueRow size =
        NewValueRow(Frame2, QStringLiteral("Taille:"), QStringLiteral("tailleobjet"), QStringLiteral("m"),
                    QStringLiteral("moinstaille"), QStringLiteral("plustaille"), objectLeft, 62, RowTop(1));
    ValueRow place =
        NewValueRow(Frame2, QStringLiteral("Position:"), QStringLiteral("positionobjet"), QStringLiteral("m"),
                    QStringLiteral("moinsposAB"), QStringLiteral("plusposAB"), objectLeft, 62, RowTop(2));
    ValueRow slope =
        NewValueRow(Frame2, QStringLiteral("Inclinaison:"), QStringLiteral("tétaText"), QStringLiteral("rad"),
                    QStringLiteral("Command1"), QStringLiteral("Command2"), objectLeft, 62, RowTop(3));
    tailleobjet = size.field;
    moinstaille = size.minus;
    plustaille = size.plus;
    positionobjet = place.field;
    moinsposAB = place.minus;
    plusposAB = place.plus;
    tetaText = slope.field;
    tetaText->SetDisplayOnly(); // shown, never typed
    Command1 = slope.minus;
    Command2 = slope.plus;
    for (ui::CommandButton *b : {moinstaille, plustaille, moinsposAB, plusposAB, Command1, Command2})
        b->setEnabled(false);

    // The screen, and the button that reads every field.
    const int screenLeft = 836;
    Check24 = NewCheck(Frame2, QStringLiteral("Check24"), QStringLiteral("Placer un écran "), screenLeft,
                       RowTop(0), 130);
    ValueRow screen = NewValueRow(Frame2, QStringLiteral("Position:"), QStringLiteral("ecrantext"),
                                  QStringLiteral("m"), QStringLiteral("moinsposécran"),
                                  QStringLiteral("plusposécran"), screenLeft, 50, RowTop(1));
    ecrantext = screen.field;
    moinsposecran = screen.minus;
    plusposecran = screen.plus;
    moinsposecran->setEnabled(false);
    plusposecran->setEnabled(false);

    valider = NewOrangeButton(Frame2, QStringLiteral("valider"), QStringLiteral("VALIDATION"));
    valider->setGeometry(screenLeft, RowTop(2) + 2, 160, 44);
    valider->SetDefault(true);
}

void BenchWindow::buildRayFrame()
{
    Frame3 = NewFrame(Client(), QStringLiteral("Frame3"), QStringLiteral("Tracé des rayons"),
                      layout::kLightFrame, 240, layout::kLowerFramesTop, 430, layout::kLowerFramesHeight);
    const int step = 22;
    // In the order the rays are drawn.
    Check4 = NewCheck(Frame3, QStringLiteral("Check4"), QStringLiteral("Issu de B et parallèle à l'axe"), 8,
                      layout::kFirstRow, 260);
    Check2 = NewCheck(Frame3, QStringLiteral("Check2"),
                      QStringLiteral("Issu de B et passant par le centre optique"), 8,
                      layout::kFirstRow + step, 260);
    Check3 =
        NewCheck(Frame3, QStringLiteral("Check3"), QStringLiteral("Issu de B et passant par le foyer objet"),
                 8, layout::kFirstRow + 2 * step, 260);
    Check5 = NewCheck(Frame3, QStringLiteral("Check5"),
                      QStringLiteral("Issus de B et s'appuyant sur la lentille "), 8,
                      layout::kFirstRow + 3 * step, 260);
    Check1 =
        NewCheck(Frame3, QStringLiteral("Check1"), QStringLiteral("Issus de A et s'appuyant sur la lentille"),
                 8, layout::kFirstRow + 4 * step, 260);
    Check18 = NewCheck(Frame3, QStringLiteral("Check18"), QStringLiteral("Objet virtuel"), 8,
                       layout::kFirstRow + 5 * step + 8, 200);
    Check14 = NewCheck(Frame3, QStringLiteral("Check14"), QStringLiteral("Images virtuelles"), 8,
                       layout::kFirstRow + 6 * step + 8, 200);

    Check6 = NewCheck(Frame3, QStringLiteral("Check6"), QStringLiteral("Tout sélectionner"), 280,
                      layout::kFirstRow, 140);
    Retour = NewOrangeButton(Frame3, QStringLiteral("Retour"), QStringLiteral("< Retour"));
    Retour->setGeometry(280, 80, 140, 34);
    Suivant = NewOrangeButton(Frame3, QStringLiteral("Suivant"), QStringLiteral("Suivant >"));
    Suivant->setGeometry(280, 122, 140, 34);
}

void BenchWindow::buildPointFrame()
{
    Frame4 = NewFrame(Client(), QStringLiteral("Frame4"), QStringLiteral("Points particuliers et images"),
                      layout::kLightFrame, 674, layout::kLowerFramesTop, 336, layout::kLowerFramesHeight);
    const int step = 22;
    Check8 = NewCheck(Frame4, QStringLiteral("Check8"), QStringLiteral("Afficher A et B"), 8,
                      layout::kFirstRow, 150);
    Check11 = NewCheck(Frame4, QStringLiteral("Check11"), QStringLiteral("Afficher les centres optiques"), 8,
                       layout::kFirstRow + step, 170);
    Check12 = NewCheck(Frame4, QStringLiteral("Check12"), QStringLiteral("Afficher les foyers objets"), 8,
                       layout::kFirstRow + 2 * step, 170);
    Check13 = NewCheck(Frame4, QStringLiteral("Check13"), QStringLiteral("Afficher les foyers images"), 8,
                       layout::kFirstRow + 3 * step, 170);
    Check15 = NewCheck(Frame4, QStringLiteral("Check15"), QStringLiteral("Afficher les flèches images"), 180,
                       layout::kFirstRow, 150);
    Check16 = NewCheck(Frame4, QStringLiteral("Check16"), QStringLiteral("Tout sélectionner"), 180,
                       layout::kFirstRow + step, 150);
    for (ui::CheckBox *box : {Check11, Check12, Check13})
        box->SetValue(1);

    const QString rows[3] = {QStringLiteral("Afficher les images de A:"),
                             QStringLiteral("Afficher les images de B:"),
                             QStringLiteral("Afficher les images de C:")};
    const QString names[3] = {QStringLiteral("Check20"), QStringLiteral("Check9"), QStringLiteral("Check21")};
    ui::ControlArray<ui::CheckBox> *arrays[3] = {&Check20, &Check9, &Check21};
    for (int r = 0; r < 3; ++r) {
        const int top = layout::kFirstRow + 4 * step + 10 + r * step;
        ui::Label *caption = NewLabel(Frame4, QStringLiteral("imageslabel"), rows[r], 8, top + 4);
        SetIndex(caption, r);
        if (r == 2)
            imagesOfCLabel = caption;
        for (int i = 1; i <= kSlotCount; ++i) {
            auto *box = NewCheck(Frame4, names[r], QString::number(i), 160 + 44 * (i - 1), top, 40);
            SetIndex(box, i);
            box->setAccessibleName(rows[r] + u' ' + QString::number(i));
            box->setVisible(false);
            (*arrays[r])[i] = box;
        }
    }
    imagesOfCLabel->setVisible(false);
}

void BenchWindow::buildMenus()
{
    QMenu *fichier = ui::AddMenu(menuBar(), QStringLiteral("&Fichier"), QStringLiteral("Fichier"));
    nouveau = ui::AddMenuItem(fichier, QStringLiteral("Nouveau"), QStringLiteral("nouveau"));
    ouvrir = ui::AddMenuItem(fichier, QStringLiteral("Ouvrir"), QStringLiteral("ouvrir"));
    enregistrer = ui::AddMenuItem(fichier, QStringLiteral("Enregistrer"), QStringLiteral("enregistrer"));
    AddQuitMenu(fichier);

    QMenu *edition = ui::AddMenu(menuBar(), QStringLiteral("&Edition"), QStringLiteral("Edition"));
    annuler = ui::AddMenuItem(edition, QStringLiteral("Annuler"), QStringLiteral("annuler"));
    annuler->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    retablir = ui::AddMenuItem(edition, QStringLiteral("Rétablir"), QStringLiteral("rétablir"));
    retablir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    // A field that has nothing of its own to undo lets Ctrl+Z and Ctrl+Y reach the bench.
    for (ui::TextBox *field : Client()->findChildren<ui::TextBox *>())
        field->installEventFilter(this);

    QMenu *options = ui::AddMenu(menuBar(), QStringLiteral("Options"), QStringLiteral("Options"));
    tracauto = ui::AddMenuItem(options, QStringLiteral("Tracé automatique des rayons"),
                               QStringLiteral("tracauto"), true);
    Fairedemarrer = ui::AddMenuItem(options, QStringLiteral("Faire démarrer les rayons de A et B"),
                                    QStringLiteral("Fairedémarrer"), true);
    affich = ui::AddMenuItem(options, QStringLiteral("Afficher le sens de propagation sur les rayons"),
                             QStringLiteral("affich"), true);
    coul = ui::AddMenuItem(options, QStringLiteral("Couleur unique pour les rayons"), QStringLiteral("coul"),
                           true);
    ABCcentre = ui::AddMenuItem(options, QStringLiteral("Objet ABC centré sur l'axe"),
                                QStringLiteral("ABCcentre"), true);
    tracauto->setChecked(true);
    Fairedemarrer->setChecked(true);
    affich->setChecked(true);

    AddHelpMenu();
}

} // namespace optics
