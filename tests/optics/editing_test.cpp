// The optical bench edited as a teacher does it: the "+" and "-" buttons, typed values and
// "VALIDATION" (by the button or Enter), the readouts under the mouse, letters dragged over the
// drawing, diagram files saved, reopened and refused, and undo. Drawing at the defaults:
// x = 500 (X + 1), y = 172 - 860 Y inside the bench surface (1000 x 344, within a 2-pixel border).
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <bit>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "optics/benchwindow.h"
#include "ui/dialogs.h"
#include "ui/dragdrop.h"
#include "ui/label.h"
#include "ui/surface.h"
#include "ui/text.h"

using optics::BenchWindow;

namespace {

constexpr ui::Color kGrey = ui::RGB(150, 150, 150);

class Editing : public ::testing::Test {
protected:
    Editing()
    {
        w.Open(nullptr);
        QApplication::setActiveWindow(&w);
    }

    void TwoLensesAndObject()
    {
        w.controls.elementBox[1]->click();
        w.controls.elementBox[2]->click();
        w.controls.objectABBox->click();
    }
    void Type(ui::TextBox *field, const QString &text)
    {
        field->SetText(text);
    }
    QString Path(const QString &name) const { return dir.filePath(name); }
    QByteArray Bytes(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void WriteFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void Save(const QString &path)
    {
        dialogs.AnswerFile(path);
        w.controls.saveAction->trigger();
    }
    void Open(const QString &path)
    {
        dialogs.AnswerFile(path);
        w.controls.openAction->trigger();
    }

    // The drag of a letter: pressed, moved to points of the drawing (or of the window when
    // `inWindow`), released at the last one.
    void Drag(ui::Label *letter, std::initializer_list<QPoint> points, bool inWindow = false)
    {
        QTest::mousePress(letter, Qt::LeftButton, {}, QPoint(2, 2));
        QPoint at;
        for (QPoint p : points) {
            at = inWindow ? letter->mapFrom(&w, p)
                          : letter->mapFrom(w.controls.benchSurface, p + QPoint(2, 2));
            QTest::mouseMove(letter, at);
        }
        QTest::mouseRelease(letter, Qt::LeftButton, {}, at);
    }

    // Everything the user sees of the bench: the drawing, every box, every field.
    struct Seen {
        QImage image;
        std::vector<int> boxes;
        QStringList fields;
        bool operator==(const Seen &) const = default;
    };
    Seen Look() const
    {
        Seen s{w.controls.benchSurface->Image().copy(), {}, {}};
        for (ui::CheckBox *box : w.Client()->findChildren<ui::CheckBox *>())
            s.boxes.push_back(box->Value());
        for (ui::TextBox *field : w.Client()->findChildren<ui::TextBox *>())
            s.fields << field->Text();
        return s;
    }
    // No letter visible far from the drawing, no field showing something that is not a number.
    void ExpectSane() const
    {
        for (ui::Label *label : w.controls.benchSurface->findChildren<ui::Label *>()) {
            if (label->isVisible()) {
                EXPECT_TRUE(std::abs(label->x()) < 3000 && std::abs(label->y()) < 3000)
                    << label->objectName().toStdString();
            }
        }
        for (ui::TextBox *field : w.Client()->findChildren<ui::TextBox *>()) {
            const QString t = field->Text().toLower();
            EXPECT_FALSE(t.contains(QStringLiteral("nan")) ||
                         (t.contains(QStringLiteral("inf")) && t != QStringLiteral("infini")))
                << field->objectName().toStdString() << " " << t.toStdString();
        }
    }
    int MessageCount() const
    {
        int n = 0;
        for (const auto &shown : dialogs.Log())
            n += shown.kind == QStringLiteral("MsgBox");
        return n;
    }

    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    BenchWindow w;
};

TEST_F(Editing, TheEyeStaysWithinItsLimitsThroughItsButtons)
{
    w.controls.elementBox[3]->click();
    EXPECT_EQ(w.controls.focalLengthField[3]->Text(), " .125");
    EXPECT_EQ(w.controls.retinaDistanceField->Text(), " .125");
    w.controls.focalLengthUp[3]->click();
    EXPECT_EQ(w.controls.focalLengthField[3]->Text(), " .125");
    for (const char *expected : {" .105", " .085", " .065", " .065"}) {
        w.controls.focalLengthDown[3]->click();
        EXPECT_EQ(w.controls.focalLengthField[3]->Text(), expected);
    }
    // Typed beyond the retina distance, it is brought back to it.
    Type(w.controls.focalLengthField[3], QStringLiteral("0.3"));
    w.controls.validateButton->click();
    EXPECT_EQ(w.controls.focalLengthField[3]->Text(), " .125");
    // The retina distance: its own buttons, never below 0.
    w.controls.retinaDistanceUp->click();
    EXPECT_EQ(w.controls.retinaDistanceField->Text(), " .145");
}

TEST_F(Editing, ButtonsMoveTheirValuesAndTheFieldsShowThem)
{
    TwoLensesAndObject();
    w.controls.placeScreenBox->click();
    w.controls.drawAxisBox->click();
    struct Row {
        ui::CommandButton *button;
        ui::TextBox *field;
        const char *shown;
    } rows[] = {
        {w.controls.abscissaUp[2], w.controls.abscissaField[2], " .52"},
        {w.controls.focalLengthDown[1], w.controls.focalLengthField[1], " .18"},
        {w.controls.radiusUp[1], w.controls.radiusField[1], " .11"},
        {w.controls.radiusDown[2], w.controls.radiusField[2], " .09"},
        {w.controls.objectSizeUp, w.controls.objectSizeField, " .07"},
        {w.controls.objectPositionDown, w.controls.objectPositionField, "-.52"},
        {w.controls.screenPositionUp, w.controls.screenPositionField, " .62"},
    };
    for (const Row &r : rows) {
        r.button->click();
        EXPECT_EQ(r.field->Text(), r.shown) << r.button->objectName().toStdString();
    }
    const double ky = w.Bench().ky;
    w.controls.verticalZoomUp->click();
    EXPECT_DOUBLE_EQ(w.Bench().ky, ky * 1.1);
    // The screen grew
    EXPECT_EQ(w.controls.benchSurface->PixelAt(810, 172 - static_cast<int>(0.19 * ky * 1.1)),
              ui::colors::Black);

    // The object at infinity: its fields, and the inclination by 0.01.
    w.controls.objectAtInfinityBox->click();
    EXPECT_EQ(w.controls.objectSizeField->Text(), "infini");
    EXPECT_EQ(w.controls.objectPositionField->Text(), "infini");
    EXPECT_EQ(w.controls.inclinationField->Text(), " .1");
    w.controls.inclinationUp->click();
    EXPECT_EQ(w.controls.inclinationField->Text(), " .11");
    w.controls.inclinationDown->click();
    w.controls.inclinationDown->click();
    EXPECT_EQ(w.controls.inclinationField->Text(), " .09");
}

TEST_F(Editing, PrecisionShownEvenWhenNoEntryHasIt)
{
    TwoLensesAndObject();
    w.controls.drawAxisBox->click();
    Type(w.controls.xMaxField, QStringLiteral("2"));
    Type(w.controls.xMinField, QStringLiteral("-1.23456"));
    w.controls.validateButton->click();
    EXPECT_EQ(w.controls.xMinField->Text(), "-1.23456"); // the limits unrounded
    EXPECT_EQ(w.controls.precisionCombo->List(0), " .323456");
    EXPECT_EQ(w.controls.precisionCombo->Text(), " .02"); // the precision in use, none of the entries
    emit w.controls.precisionCombo->activated(1);
    EXPECT_DOUBLE_EQ(w.Bench().step, 0.0323456);
    w.controls.abscissaUp[1]->click();
    EXPECT_EQ(w.controls.abscissaField[1]->Text(), " .032");
    EXPECT_EQ(w.controls.precisionCombo->Text(), " .0323456");
}

TEST_F(Editing, ValidationReadsEveryFieldAndKeepsWhatItCannotTake)
{
    TwoLensesAndObject();
    w.controls.drawAxisBox->click();
    w.controls.parallelRayBox->click();
    // A comma between digits is a decimal point: 0,3 reads 0.3.
    Type(w.controls.focalLengthField[1], QStringLiteral("0,3"));
    w.controls.validateButton->click();
    EXPECT_EQ(w.Bench().element[1].focalLength, 0.3);
    EXPECT_EQ(w.controls.focalLengthField[1]->Text(), " .3");
    // A comma with no digit before it ends the number: ",3" reads 0, a lens of focal length 0;
    // nothing becomes NaN.
    Type(w.controls.focalLengthField[1], QStringLiteral(",3"));
    w.controls.validateButton->click();
    EXPECT_EQ(w.Bench().element[1].focalLength, 0);
    EXPECT_EQ(w.controls.focalLengthField[1]->Text(), " 0");
    for (int i = 0; i <= w.Bench().chain.n; ++i)
        EXPECT_TRUE(std::isfinite(w.Bench().chain.imagePosition[i]) && std::isfinite(w.Bench().chain.imageSize[i]));
    ExpectSane();

    // Reversed or equal limits keep the bench's; a length beyond a million metres keeps its value;
    // every field is written back as the bench holds it.
    const struct {
        const char *xMin, *xMax, *size;
    } typed[] = {{"2", "1", "1e400"}, {"0", "0", "NaN"}, {"abc", "-5", "-2000000"}, {"-1e7", "99999999999999999999", "inf"}};
    for (const auto &t : typed) {
        Type(w.controls.xMinField, QString::fromUtf8(t.xMin));
        Type(w.controls.xMaxField, QString::fromUtf8(t.xMax));
        Type(w.controls.objectSizeField, QString::fromUtf8(t.size));
        w.controls.validateButton->click();
        EXPECT_EQ(w.controls.xMinField->Text(), "-1") << t.xMin;
        EXPECT_EQ(w.controls.xMaxField->Text(), " 1") << t.xMax;
        EXPECT_EQ(w.Bench().kx, 500);
        ExpectSane();
    }
    EXPECT_EQ(w.controls.objectSizeField->Text(), " 0"); // "NaN" and "inf" hold no digits: 0
}

TEST_F(Editing, EnterInAFieldValidates)
{
    w.controls.elementBox[1]->click();
    w.controls.focalLengthField[1]->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w.controls.focalLengthField[1]);
    w.controls.focalLengthField[1]->selectAll();
    QTest::keyClicks(w.controls.focalLengthField[1], QStringLiteral("0.3"));
    QTest::keyClick(w.controls.focalLengthField[1], Qt::Key_Return);
    EXPECT_EQ(w.Bench().element[1].focalLength, 0.3);
    EXPECT_EQ(w.controls.focalLengthField[1]->Text(), " .3");
    EXPECT_TRUE(w.controls.imageFocusLetter[1]->isVisible());
    // F'1 at 0.3
    EXPECT_NEAR(w.controls.imageFocusLetter[1]->Left() - w.controls.imageFocusLetter[1]->Width() / 4, 650, 1);

    // The field forgot its typing when it was rewritten: Ctrl+Z undoes the bench.
    QTest::keyClick(w.controls.focalLengthField[1], Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.Bench().element[1].focalLength, 0.2);
    QTest::keyClick(w.controls.focalLengthField[1], Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w.Bench().element[1].focalLength, 0.3);
}

TEST_F(Editing, ReadoutsUnderTheMouseAndOnTheLetters)
{
    // Pressed at the centre of the drawing: the middle of the bench, on the axis.
    QTest::mousePress(w.controls.benchSurface, Qt::LeftButton, {}, QPoint(2 + 500, 2 + 172));
    EXPECT_TRUE(w.controls.readoutLabel->isVisible());
    EXPECT_EQ(w.controls.readoutLabel->Caption(), " x =  0 m    y =  0 m");
    EXPECT_NEAR(w.controls.readoutLabel->Top(), 172 - w.controls.readoutLabel->Height(), 1);
    EXPECT_NEAR(w.controls.readoutLabel->Left(), 500, 1);
    QTest::mouseMove(w.controls.benchSurface, QPoint(2 + 995, 2 + 86));
    EXPECT_EQ(w.controls.readoutLabel->Caption(), " x =  .99 m    y =  .1 m ");
    // Kept inside on the right
    EXPECT_NEAR(w.controls.readoutLabel->Left(), 995 - w.controls.readoutLabel->Width(), 1);
    QTest::mouseRelease(w.controls.benchSurface, Qt::LeftButton, {}, QPoint(2 + 995, 2 + 86));
    EXPECT_FALSE(w.controls.readoutLabel->isVisible());

    // The letters of the default construction.
    TwoLensesAndObject();
    w.controls.centreRayBox->click();
    w.controls.selectAllPointsBox->click();
    const struct {
        ui::Label *letter;
        const char *caption;
    } letters[] = {{w.controls.imageOfALetter[1], " x =  .3333 m "},
                   {w.controls.imageOfBLetter[1], " y = -.0333 m "},
                   {w.controls.imageOfBLetter[2], " y = -.2 m "},
                   {w.controls.imageFocusLetter[2], " x =  .7 m "},
                   {w.controls.objectFocusLetter[1], " x = -.2 m "}};
    for (const auto &l : letters) {
        ASSERT_TRUE(l.letter->isVisible()) << l.caption;
        QTest::mousePress(l.letter, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_TRUE(w.controls.readoutLabel->isVisible());
        EXPECT_EQ(w.controls.readoutLabel->Caption(), l.caption);
        QTest::mouseRelease(l.letter, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_FALSE(w.controls.readoutLabel->isVisible());
    }
    EXPECT_NEAR(w.controls.readoutLabel->Left(), 500 * 0.8, 1); // F1 at -0.2
    EXPECT_NEAR(w.controls.readoutLabel->Top(), 172 - w.controls.readoutLabel->Height(), 1);
}

TEST_F(Editing, GraduationValuesNeverTakeAPress)
{
    // The object at -0.5 stands on a graduation: every point of "A" takes the press.
    TwoLensesAndObject();
    w.controls.drawAxisBox->click();
    w.controls.showGraduationsBox->click();
    ui::Surface *surface = w.controls.benchSurface;
    const QRect letter = w.controls.letterA->geometry();
    ASSERT_TRUE(w.controls.letterA->isVisible());
    for (int x = letter.left(); x <= letter.right(); ++x)
        for (int y = letter.top(); y <= letter.bottom(); ++y)
            ASSERT_EQ(surface->childAt(x, y), w.controls.letterA) << x << ", " << y;

    // A press on a value gives the readout of the drawing under it.
    for (int i : {0, 8, 15}) {
        const QPoint at = w.controls.graduationLabel[i]->geometry().center();
        QWidget *target = surface->childAt(at);
        if (!target)
            target = surface;
        QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(surface, at));
        ASSERT_TRUE(w.controls.readoutLabel->isVisible()) << i;
        const QString caption = w.controls.readoutLabel->Caption();
        EXPECT_NEAR(ui::TextToNumber(caption.mid(5, caption.indexOf(QStringLiteral(" m")) - 5)),
                    -1 + (at.x() - 2) / 500.0, 1e-4)
            << caption.toStdString();
        QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFrom(surface, at));
        EXPECT_FALSE(w.controls.readoutLabel->isVisible());
    }
}

TEST_F(Editing, LongLimitsShowTheirBeginningAndThePrecisionListOpensFromItsText)
{
    // Limits read from a diagram file in single precision.
    w.controls.drawAxisBox->click();
    w.MutableBench().xMin = static_cast<double>(-0.3f);
    w.MutableBench().xMax = static_cast<double>(0.7f);
    w.RefreshBench();
    EXPECT_EQ(w.controls.xMinField->Text(), "-.300000011920929");
    for (ui::TextBox *field : {w.controls.xMinField, w.controls.xMaxField})
        EXPECT_EQ(field->cursorPosition(), 0) << field->Text().toStdString();

    // "Précision" opens from a click on its text, as every other list.
    w.controls.elementBox[1]->click();
    ui::ComboBox *precision = w.controls.precisionCombo;
    ASSERT_TRUE(precision->isEnabled());
    QTest::mouseClick(precision->lineEdit(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(precision->view()->isVisible());
    precision->hidePopup();
}

TEST_F(Editing, DraggingTheEyeMovesItsRetinaAsOneStep)
{
    w.controls.elementBox[3]->click();
    ASSERT_TRUE(w.controls.centreLetter[3]->isVisible());
    EXPECT_EQ(w.controls.benchSurface->PixelAt(938, 120), kGrey); // the retina at 0.75 + 0.125
    const double half = w.controls.centreLetter[3]->Width() / 2;
    Drag(w.controls.centreLetter[3], {QPoint(700, 100), QPoint(600, 150)});
    const double X = -1 + (600 + half) / 500;
    EXPECT_DOUBLE_EQ(w.Bench().element[3].abscissa, X);
    const int retina = static_cast<int>(std::lround(500 * (X + 0.125 + 1)));
    EXPECT_EQ(w.controls.benchSurface->PixelAt(retina, 120), kGrey);
    EXPECT_NE(w.controls.benchSurface->PixelAt(938, 120), kGrey);
    EXPECT_NEAR(w.controls.retinaLabel->Left(), retina, 1);
    EXPECT_NEAR(w.controls.crystallineLensLabel->Left(), 600 + half, 1);
    EXPECT_EQ(w.controls.abscissaField[3]->Text(), ui::NumberToText(ui::RoundHalfEven(X, 3)));

    // The whole drag is undone at once.
    w.controls.undoAction->trigger();
    EXPECT_EQ(w.Bench().element[3].abscissa, 0.75);
    EXPECT_EQ(w.controls.benchSurface->PixelAt(938, 120), kGrey);
    w.controls.undoAction->trigger();
    EXPECT_FALSE(w.controls.elementBox[3]->isChecked());
}

TEST_F(Editing, DraggingTheObjectAndTheScreen)
{
    TwoLensesAndObject();
    w.controls.placeScreenBox->click();
    w.controls.parallelRayBox->click();
    // B dragged up: the size follows the pointer, the letters sit beyond the tip.
    Drag(w.controls.letterB, {QPoint(250, 100), QPoint(250, 86)});
    EXPECT_DOUBLE_EQ(w.Bench().objectSize, 86 / 860.0);
    EXPECT_EQ(w.controls.objectSizeField->Text(), " .1");
    EXPECT_NEAR(w.controls.letterB->Top(), 86 - w.controls.letterB->Height(), 1);
    // A dragged along the axis; then the screen.
    Drag(w.controls.letterA, {QPoint(150, 172)});
    EXPECT_DOUBLE_EQ(w.Bench().objectPosition, -1 + (150 + w.controls.letterA->Width() / 2) / 500);
    Drag(w.controls.screenLabel, {QPoint(900, 40)});
    EXPECT_DOUBLE_EQ(w.Bench().screenPosition, 0.8);
    EXPECT_EQ(w.controls.screenPositionField->Text(), " .8");
    EXPECT_EQ(w.controls.benchSurface->PixelAt(900, 100), ui::colors::Black);

    // Released outside the drawing, having never passed over it: nothing changes.
    const Seen before = Look();
    const double position = w.Bench().objectPosition;
    Drag(w.controls.letterA, {QPoint(300, 600), QPoint(500, 650)}, true);
    EXPECT_EQ(w.Bench().objectPosition, position);
    EXPECT_TRUE(Look() == before);
    w.controls.undoAction->trigger(); // the screen's drag, not the one that went nowhere
    EXPECT_EQ(w.Bench().screenPosition, 0.6);
}

TEST_F(Editing, SavedThenReopenedGivesTheSameBytes)
{
    TwoLensesAndObject();
    w.controls.selectAllRaysBox->click();
    w.controls.selectAllPointsBox->click();
    w.controls.placeScreenBox->click();
    w.controls.centredObjectAction->trigger();
    w.controls.abscissaUp[2]->click();
    Save(Path("banc.opt"));
    const QByteArray first = Bytes(Path("banc.opt"));
    ASSERT_EQ(first.size(), 7040);
    EXPECT_EQ(dialogs.Log().back().kind, "Save");
    EXPECT_EQ(dialogs.Log().back().filter, "*.opt");
    EXPECT_EQ(w.windowTitle(), "Simulation d'un banc d'optique - banc.opt");
    // Record 20: lens 1 ticked; record 40: the abscissa of lens 2 in single precision.
    EXPECT_EQ(first.mid(19 * 128, 4), QByteArray("\x02\x00\x01\x00", 4));
    float abscissa = 0;
    std::memcpy(&abscissa, first.constData() + 38 * 128, 4);
    EXPECT_EQ(abscissa, 0.52f);

    // Changed, then reopened: the diagram comes back as saved, and saves to the same bytes.
    const Seen saved = Look();
    w.controls.newAction->trigger();
    w.controls.drawAxisBox->click();
    Open(Path("banc.opt"));
    EXPECT_EQ(dialogs.Log().back().kind, "Open");
    EXPECT_EQ(dialogs.Log().back().filter, "*.opt");
    EXPECT_EQ(w.Bench().element[2].abscissa, static_cast<double>(0.52f));
    EXPECT_FALSE(w.controls.drawAxisBox->isChecked());
    EXPECT_EQ(w.Bench().centredObject, 0); // not stored: as the window had it
    EXPECT_FALSE(saved == Look());
    w.controls.centredObjectAction->trigger();
    EXPECT_TRUE(saved == Look());
    Save(Path("encore.opt"));
    EXPECT_EQ(Bytes(Path("encore.opt")), first);

    // Reopened over itself, the same window saves the same bytes again.
    Open(Path("encore.opt"));
    Save(Path("encore.opt"));
    EXPECT_EQ(Bytes(Path("encore.opt")), first);
    EXPECT_EQ(MessageCount(), 0);
}

TEST_F(Editing, OpeningSetsTheBoxesInFileOrderWithTheirHandlers)
{
    // Saved with "Objet AB" but without "Afficher A et B", and with a step count past the end.
    TwoLensesAndObject();
    w.controls.showObjectLettersBox->click();
    w.controls.autoTraceAction->trigger();
    Save(Path("sans-lettres.opt"));
    QByteArray bytes = Bytes(Path("sans-lettres.opt"));
    bytes[47 * 128 + 2] = 40; // stepCount
    WriteFile(Path("sans-lettres.opt"), bytes);
    w.MutableBench().retinaDistance = 0.2f;

    // Opened in a new bench: ticking "Objet AB" (record 9) ticks "Afficher A et B" again.
    w.controls.newAction->trigger();
    Open(Path("sans-lettres.opt"));
    EXPECT_TRUE(w.controls.objectABBox->isChecked());
    EXPECT_TRUE(w.controls.showObjectLettersBox->isChecked());
    EXPECT_FALSE(w.controls.autoTraceAction->isChecked());
    EXPECT_EQ(w.Bench().stepCount, 2); // no farther than the elements
    EXPECT_EQ(w.Bench().retinaDistance, 0.2f);
    w.controls.nextButton->click();
    EXPECT_EQ(w.Bench().stepCount, 2);
    // Opened where the boxes already stand as stored: they stay so.
    w.controls.showObjectLettersBox->click();
    Open(Path("sans-lettres.opt"));
    EXPECT_FALSE(w.controls.showObjectLettersBox->isChecked());
}

TEST_F(Editing, LongerFileOpensAndSavesAsTheCanonicalFile)
{
    w.controls.elementBox[1]->click();
    Save(Path("court.opt"));
    QByteArray longer = Bytes(Path("court.opt"));
    for (int k = 0; k < longer.size(); ++k)
        if (k % 128 >= 4)
            longer[k] = static_cast<char>(0x5A);
    longer += QByteArray(5000, '\x7F');
    WriteFile(Path("long.opt"), longer);
    w.controls.newAction->trigger();
    Open(Path("long.opt"));
    EXPECT_TRUE(w.controls.elementBox[1]->isChecked());
    Save(Path("canonique.opt"));
    EXPECT_EQ(Bytes(Path("canonique.opt")), Bytes(Path("court.opt")));
}

TEST_F(Editing, RefusedFilesLeaveTheBenchAsItWas)
{
    TwoLensesAndObject();
    w.controls.parallelRayBox->click();
    Save(Path("bon.opt"));
    const QByteArray good = Bytes(Path("bon.opt"));
    w.controls.abscissaUp[1]->click();
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("tube.opt")).constData(), 0600), 0);

    auto with = [&](int offset, QByteArray value) {
        QByteArray b = good;
        b.replace(offset, value.size(), value);
        return b;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float zero = 0;
    const struct {
        const char *name;
        QByteArray bytes; // empty: not written here
        const char *reason;
    } files[] = {
        {"absent.opt", {}, "il n'existe pas"},
        {"tube.opt", {}, "ce n'est pas un fichier ordinaire"},
        {"court.opt", good.left(6915), "il est trop court"},
        {"etiquette.opt", with(46 * 128, QByteArray("\x03\x00", 2)), "l'enregistrement 47"},
        {"case.opt", with(4 * 128 + 2, QByteArray("\x02", 1)), "la case de l'enregistrement 5 vaut 2"},
        {"nan.opt", with(36 * 128, QByteArray(reinterpret_cast<const char *>(&nan), 4)), "n'est pas un nombre"},
        {"limites.opt", with(29 * 128, good.mid(28 * 128, 4)), "limites"},
        {"echelle.opt", with(32 * 128, QByteArray(reinterpret_cast<const char *>(&zero), 4)), "échelle verticale"},
    };
    const Seen before = Look();
    const QString title = w.windowTitle();
    for (const auto &f : files) {
        const QString path = Path(QString::fromUtf8(f.name));
        if (!f.bytes.isEmpty())
            WriteFile(path, f.bytes);
        dialogs.ClearLog();
        Open(path);
        ASSERT_EQ(MessageCount(), 1) << f.name;
        const auto &shown = dialogs.Log().back();
        EXPECT_EQ(shown.title, "Avertissement");
        EXPECT_EQ(shown.buttons, ui::OKOnly);
        EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Le fichier ") + QDir::toNativeSeparators(path) +
                                          QStringLiteral(" n'a pas été ouvert : ")))
            << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(QString::fromUtf8(f.reason))) << shown.text.toStdString();
        EXPECT_TRUE(shown.text.endsWith(QStringLiteral("Le schéma affiché n'a pas été modifié.")));
        EXPECT_TRUE(Look() == before) << f.name;
        EXPECT_EQ(w.windowTitle(), title);
    }
    // Cancelling the dialog only redraws.
    dialogs.ClearLog();
    w.controls.openAction->trigger();
    EXPECT_TRUE(Look() == before);
    EXPECT_EQ(MessageCount(), 0);
}

TEST_F(Editing, FilesFarFromTheUsualStillDraw)
{
    w.controls.elementBox[1]->click();
    w.controls.objectABBox->click();
    w.controls.parallelRayBox->click();
    w.controls.selectAllPointsBox->click();
    Save(Path("bon.opt"));
    const QByteArray good = Bytes(Path("bon.opt"));
    auto real = [&](QByteArray b, int record, float v) {
        b.replace((record - 1) * 128, 4, QByteArray(reinterpret_cast<const char *>(&v), 4));
        return b;
    };
    // Reversed limits: accepted, drawn mirrored.
    WriteFile(Path("inverse.opt"), real(real(good, 29, 1), 30, -1));
    Open(Path("inverse.opt"));
    EXPECT_EQ(w.Bench().kx, -500);
    // The lens at 0, in the middle still
    EXPECT_EQ(w.controls.benchSurface->PixelAt(500, 120), ui::colors::Black);
    ExpectSane();
    // An object sent far away: its letters are hidden, not placed.
    WriteFile(Path("loin.opt"), real(real(good, 34, 1e30f), 35, -3e38f));
    Open(Path("loin.opt"));
    EXPECT_FALSE(w.controls.letterA->isVisible());
    EXPECT_FALSE(w.controls.letterB->isVisible());
    ExpectSane();
    // An object at infinity right on the origin has no inclination to show but 0.
    QByteArray infinity = real(real(good, 34, 0), 35, 100);
    infinity[8 * 128 + 2] = 0;  // "Objet AB" unticked
    infinity[15 * 128 + 2] = 1; // "Objet à l'infini" ticked
    WriteFile(Path("infini.opt"), infinity);
    Open(Path("infini.opt"));
    EXPECT_TRUE(w.controls.objectAtInfinityBox->isChecked());
    EXPECT_EQ(w.Bench().inclination, 0.0f);
    EXPECT_EQ(w.controls.inclinationField->Text(), " 0");
    EXPECT_TRUE(w.controls.inclinationUp->isEnabled());
    ExpectSane();
    EXPECT_EQ(MessageCount(), 0);
}

TEST_F(Editing, SavingRefusesWhatItCannotWriteAndKeepsTheOldFile)
{
    w.controls.elementBox[1]->click();
    Save(Path("banc.opt"));
    const QByteArray old = Bytes(Path("banc.opt"));

    // A size single precision cannot hold: refused before a name is asked.
    w.MutableBench().objectSize = 1e39;
    dialogs.ClearLog();
    w.controls.saveAction->trigger();
    ASSERT_EQ(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].title, "Avertissement");
    EXPECT_EQ(dialogs.Log()[0].text,
              "Le schéma n'a pas été enregistré : une valeur du schéma (enregistrement 35) est trop grande pour "
              "être enregistrée.");
    w.MutableBench().objectSize = 0.05;

    // A folder that does not exist: said so, nothing else touched.
    dialogs.ClearLog();
    Save(Path("nulle-part/banc.opt"));
    ASSERT_EQ(MessageCount(), 1);
    EXPECT_TRUE(dialogs.Log().back().text.contains(QStringLiteral("le dossier n'existe pas")));
    EXPECT_TRUE(dialogs.Log().back().text.endsWith(QStringLiteral("Un fichier qui portait déjà ce nom n'a pas été modifié.")));
    EXPECT_EQ(w.windowTitle(), "Simulation d'un banc d'optique - banc.opt");
    // A folder in the way of the file.
    QDir(dir.path()).mkdir(QStringLiteral("dossier.opt"));
    Save(Path("dossier.opt"));
    EXPECT_EQ(MessageCount(), 2);

    // Writing fails halfway (files limited to 4096 bytes, as a full disk would): the file saved
    // before is left as it was.
    w.controls.elementBox[2]->click();
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Save(Path("banc.opt"));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(MessageCount(), 3);
    EXPECT_EQ(Bytes(Path("banc.opt")), old);
    Save(Path("banc.opt"));
    EXPECT_NE(Bytes(Path("banc.opt")), old);
}

TEST_F(Editing, UndoAndRedoEveryChange)
{
    TwoLensesAndObject();
    w.controls.selectAllRaysBox->click();
    w.controls.placeScreenBox->click();
    w.controls.objectPositionUp->click();
    const Seen prepared = Look();
    EXPECT_TRUE(w.controls.undoAction->isEnabled());
    EXPECT_FALSE(w.controls.redoAction->isEnabled());

    // "Nouveau" asks nothing; undo brings the whole bench back.
    w.controls.newAction->trigger();
    const Seen blank = Look();
    EXPECT_FALSE(blank == prepared);
    w.controls.undoAction->trigger();
    EXPECT_TRUE(Look() == prepared);
    EXPECT_TRUE(w.controls.redoAction->isEnabled());
    w.controls.redoAction->trigger();
    EXPECT_TRUE(Look() == blank);
    w.controls.undoAction->trigger();

    // One click that ticks seven boxes is one step.
    w.controls.selectAllRaysBox->click();
    w.controls.selectAllRaysBox->click();
    w.controls.selectAllRaysBox->click();
    w.controls.undoAction->trigger();
    EXPECT_TRUE(Look() == prepared);

    // Opening a file is one step too, and the title follows.
    Save(Path("a.opt"));
    w.controls.newAction->trigger();
    w.controls.elementBox[3]->click();
    const Seen eye = Look();
    Open(Path("a.opt"));
    EXPECT_EQ(w.windowTitle(), "Simulation d'un banc d'optique - a.opt");
    w.controls.undoAction->trigger();
    EXPECT_TRUE(Look() == eye);
    EXPECT_EQ(w.windowTitle(), "Simulation d'un banc d'optique");

    // Back to the start of the window, and no farther.
    while (w.controls.undoAction->isEnabled())
        w.controls.undoAction->trigger();
    EXPECT_FALSE(w.controls.elementBox[1]->isChecked());
    EXPECT_TRUE(w.controls.showCentresBox->isChecked());
    w.controls.undoAction->trigger();
    EXPECT_FALSE(w.controls.elementBox[1]->isChecked());
}

} // namespace
