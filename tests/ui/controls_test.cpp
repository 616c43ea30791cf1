#include "ui/controls.h"
#include "ui/label.h"

#include <QAbstractItemView>
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace ui;

TEST(ScrollBar, ChangeRunsOnlyOnARealChange)
{
    ScrollBar bar(Qt::Vertical, nullptr, QStringLiteral("ascvit"));
    bar.SetRange(0, 5000);
    QSignalSpy change(&bar, &ScrollBar::Change);
    bar.SetValue(1139);
    EXPECT_EQ(change.count(), 1);
    bar.SetValue(1139); // the value it already has: nothing
    EXPECT_EQ(change.count(), 1);
    bar.SetValue(9999); // held at the end of the range
    EXPECT_EQ(bar.Value(), 5000);
    EXPECT_EQ(change.count(), 2);
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub); // the user's arrow
    EXPECT_EQ(bar.Value(), 4999);
    EXPECT_EQ(change.count(), 3);
}

TEST(ScrollBar, MinMayExceedMax)
{
    // The top end is always Min: with Min 100 and Max 0 the bar reads 100 at the top.
    ScrollBar bar(Qt::Vertical, nullptr, QStringLiteral("niveauScrollo"));
    bar.SetRange(100, 0);
    bar.SetLargeChange(10);
    bar.SetValue(100);
    EXPECT_EQ(bar.value(), 0); // the underlying position: top
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd); // a click below the thumb, downwards
    EXPECT_EQ(bar.Value(), 90);
    bar.SetValue(-5);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(bar.value(), 100); // bottom
}

TEST(CheckBox, ClickRunsForUsersAndCode)
{
    CheckBox box(nullptr, QStringLiteral("Check1"), QStringLiteral("Elimination"));
    QSignalSpy click(&box, &CheckBox::Click);
    box.SetValue(1);
    EXPECT_EQ(click.count(), 1);
    box.SetValue(1); // unchanged: no click
    EXPECT_EQ(click.count(), 1);
    box.click();
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(click.count(), 2);
}

TEST(Controls, ButtonsBoxesAndMenus)
{
    QWidget form;
    CommandButton button(&form, QStringLiteral("Command3"), QStringLiteral("FEU"));
    QSignalSpy clicked(&button, &CommandButton::Click);
    button.click();
    EXPECT_EQ(clicked.count(), 1);
    button.SetDefault(true);
    EXPECT_TRUE(button.isDefault());

    ComboBox combo(&form, QString::fromUtf8("bécherCombo"));
    EXPECT_EQ(combo.ListIndex(), -1); // nothing chosen yet
    combo.AddItem(QStringLiteral("A"));
    combo.AddItem(QString::fromUtf8("Acide éthanoïque"));
    combo.SetListIndex(1);
    EXPECT_EQ(combo.Text(), QString::fromUtf8("Acide éthanoïque"));
    EXPECT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(combo.objectName(), QString::fromUtf8("bécherCombo"));

    QMenuBar bar;
    QAction *quit = AddMenuCommand(&bar, QStringLiteral("&Quitter"), QStringLiteral("quit"));
    QMenu *options = AddMenu(&bar, QStringLiteral("&Options"), QStringLiteral("options"));
    QAction *axis = AddMenuItem(options, QStringLiteral("Axe"), QStringLiteral("axe"), true);
    EXPECT_EQ(quit->text(), "&Quitter"); // the access key is shown underlined, not as "&"
    axis->setChecked(true);
    EXPECT_TRUE(axis->isChecked());

    ControlArray<CommandButton> sparse;
    sparse[3] = &button;
    EXPECT_TRUE(sparse.Contains(3));
    EXPECT_FALSE(sparse.Contains(0));
}

TEST(Slider, ReportsItsValueOnMouseUp)
{
    Slider slider(Qt::Horizontal, nullptr, QStringLiteral("Slider1"));
    slider.setRange(0, 100);
    slider.resize(200, 24);
    QSignalSpy up(&slider, &Slider::MouseUp);
    slider.SetValue(40);
    EXPECT_EQ(up.count(), 0); // moving it from code is not a release
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(150, 12));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(150, 12));
    EXPECT_EQ(up.count(), 1);
}

TEST(Controls, FieldsShowTheBeginningOfTextSetByTheProgram)
{
    QWidget form;
    TextBox field(&form, QStringLiteral("Xmintext"));
    field.setGeometry(0, 0, 56, 22);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    field.SetText(QStringLiteral("-.300000011920929"));
    EXPECT_EQ(field.cursorPosition(), 0);
    // Typing still goes where the user puts it.
    field.setFocus();
    field.end(false);
    QTest::keyClicks(&field, QStringLiteral("5"));
    EXPECT_EQ(field.Text(), QStringLiteral("-.3000000119209295"));
}

TEST(Controls, AListShowingAValueOpensFromItsText)
{
    // Editable only to show a value that is not among its entries; its text is not typed.
    QWidget form;
    ComboBox combo(&form, QStringLiteral("Comboxpas"));
    combo.setEditable(true);
    combo.lineEdit()->setReadOnly(true);
    for (const char *entry : {" .2", " .02", " .002"})
        combo.AddItem(QString::fromLatin1(entry));
    combo.setEditText(QStringLiteral(" .05"));
    combo.setGeometry(0, 0, 80, 22);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(combo.lineEdit(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(combo.view()->isVisible());
    combo.hidePopup();
    EXPECT_EQ(combo.Text(), QStringLiteral(" .05"));

    // A list whose text is typed keeps its caret on a click.
    combo.lineEdit()->setReadOnly(false);
    QTest::mouseClick(combo.lineEdit(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(combo.view()->isVisible());
}

// A label that shows only its colour (a mark on the rope) is its colour all over; one with a
// caption or a border still shows them.
TEST(Label, ABlankLabelIsItsColourAndACaptionedOneShowsItsText)
{
    QWidget host;
    host.resize(200, 100);
    auto *mark = new ui::Label(&host, QStringLiteral("Rouge"), QStringLiteral(" "));
    mark->SetBackColor(ui::RGB(255, 0, 0));
    mark->setGeometry(10, 10, 8, 40);
    auto *caption = new ui::Label(&host, QStringLiteral("Label1"), QStringLiteral("Demi-vie"));
    caption->SetBackColor(ui::RGB(255, 255, 255));
    caption->setGeometry(40, 10, 120, 30);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const QImage markImage = mark->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < markImage.height(); ++y)
        for (int x = 0; x < markImage.width(); ++x)
            ASSERT_EQ(markImage.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
    const QImage captionImage = caption->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int ink = 0;
    for (int y = 0; y < captionImage.height(); ++y)
        for (int x = 0; x < captionImage.width(); ++x)
            ink += qGray(captionImage.pixel(x, y)) < 128;
    EXPECT_GT(ink, 20);
}
