// The list box, and dragging labels onto drop targets inside the program.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "ui/dragdrop.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/surface.h"

namespace {

TEST(ListBox, ItemsByIndexAndChoice)
{
    ui::ListBox list(nullptr, QStringLiteral("amortisseurtext"));
    int clicks = 0;
    QObject::connect(&list, &ui::ListBox::Click, [&] { ++clicks; });
    for (const char *letter : {"A", "M", "O", "R"})
        list.AddItem(QString::fromLatin1(letter));
    list.AddItem(QStringLiteral("Z"), 99); // held at the end
    list.AddItem(QStringLiteral("B"), -5); // held at the start
    EXPECT_EQ(list.ListCount(), 6);
    EXPECT_EQ(list.List(0), "B");
    EXPECT_EQ(list.List(5), "Z");
    EXPECT_EQ(list.List(6), QString()); // outside the list: nothing, no fault
    EXPECT_EQ(list.List(-1), QString());
    list.RemoveItem(0);
    list.RemoveItem(42);
    EXPECT_EQ(list.ListCount(), 5);
    EXPECT_EQ(list.List(0), "A");

    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), QString());
    list.SetListIndex(2);
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(list.Text(), "O");
    EXPECT_EQ(clicks, 1);
    list.SetListIndex(2); // the same choice again runs nothing
    EXPECT_EQ(clicks, 1);
    list.SetListIndex(17);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks, 1);
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
}

TEST(ListBox, DisplayOnlyListTakesNoChoice)
{
    ui::ListBox list(nullptr, QStringLiteral("list"));
    list.SetItemHeight(14);
    list.SetItemAlignment(ui::ListBox::Center);
    list.AddItem(QStringLiteral("A"));
    list.AddItem(QStringLiteral("M"));
    list.SetDisplayOnly();
    int clicks = 0;
    QObject::connect(&list, &ui::ListBox::Click, [&] { ++clicks; });
    list.resize(20, 60);
    list.show();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(10, 7));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_EQ(list.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(list.item(1)->sizeHint().height(), 14);
    EXPECT_EQ(list.item(1)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

// A window with a bordered surface at two units per pixel that takes drops, a child list lying on
// it, a surface that takes none, and a square label on the first surface in the automatic drag mode.
struct Dragging : ::testing::Test {
    struct Over {
        QString name;
        int index;
        double x, y;
        int state;
    };
    QWidget window;
    ui::Surface *target = new ui::Surface(&window, 204, 104); // inner 200 x 100 pixels
    ui::Surface *other = new ui::Surface(&window, 100, 100);
    ui::ListBox *child = new ui::ListBox(target, QStringLiteral("child"));
    ui::Label *square = new ui::Label(target, QStringLiteral("Rouge"), QStringLiteral(" "));
    ui::DragSource *source = ui::SetDragAutomatic(square, 3);
    std::vector<Over> overs;
    std::vector<Over> drops;

    Dragging()
    {
        window.resize(400, 200);
        window.show();
        target->move(10, 10);
        target->SetUserScale(7.5, 7.5); // 2 units per pixel
        other->move(250, 10);
        child->setGeometry(150, 20, 20, 60);
        square->Move(10, 10, 10, 10); // 5 x 5 pixels at pixel (5, 5) inside the border
        ui::DropTarget *drops_ = ui::AcceptDrops(target);
        QObject::connect(drops_, &ui::DropTarget::DragOver,
                         [this](const ui::DragSourceInfo &s, double x, double y, int state) {
                             overs.push_back({s.name, s.index, x, y, state});
                         });
        QObject::connect(drops_, &ui::DropTarget::DragDrop, [this](const ui::DragSourceInfo &s, double x, double y) {
            drops.push_back({s.name, s.index, x, y, -1});
        });
    }
    // A point of the window as the square sees it (the square keeps the mouse while dragging).
    QPoint AtWindow(int x, int y) const { return square->mapFrom(&window, QPoint(x, y)); }
    void Press() { QTest::mousePress(square, Qt::LeftButton, {}, QPoint(2, 2)); }
    void MoveTo(int x, int y) { QTest::mouseMove(square, AtWindow(x, y)); }
    void ReleaseAt(int x, int y) { QTest::mouseRelease(square, Qt::LeftButton, {}, AtWindow(x, y)); }
};

TEST_F(Dragging, OverThenDropInTheTargetsScale)
{
    const QPoint before = square->pos();
    Press();
    EXPECT_TRUE(source->Dragging());
    MoveTo(10 + 2 + 40, 10 + 2 + 30); // inner pixel (40, 30): (80, 60) in the target's scale
    MoveTo(10 + 2 + 41, 10 + 2 + 30);
    ReleaseAt(10 + 2 + 50, 10 + 2 + 25);
    EXPECT_FALSE(source->Dragging());
    ASSERT_EQ(overs.size(), 2u);
    EXPECT_EQ(overs[0].name, "Rouge");
    EXPECT_EQ(overs[0].index, 3);
    EXPECT_DOUBLE_EQ(overs[0].x, 80);
    EXPECT_DOUBLE_EQ(overs[0].y, 60);
    EXPECT_EQ(overs[0].state, ui::DragEnter);
    EXPECT_EQ(overs[1].state, ui::DragOverMove);
    EXPECT_DOUBLE_EQ(overs[1].x, 82);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].name, "Rouge");
    EXPECT_EQ(drops[0].index, 3);
    EXPECT_DOUBLE_EQ(drops[0].x, 100);
    EXPECT_DOUBLE_EQ(drops[0].y, 50);
    // The target decides where the control goes; the drag alone moves nothing.
    EXPECT_EQ(square->pos(), before);
    ASSERT_NE(source->Outline(), nullptr);
    EXPECT_TRUE(source->Outline()->isHidden());
}

TEST_F(Dragging, DeliveredOnlyOverTheInnerArea)
{
    Press();
    MoveTo(10 + 2 + 20, 10 + 2 + 20);
    MoveTo(11, 40);          // on the border: leaves
    MoveTo(260, 40);         // over a surface that takes no drops
    ReleaseAt(260, 40);      // no drop there
    ASSERT_EQ(overs.size(), 2u);
    EXPECT_EQ(overs[0].state, ui::DragEnter);
    EXPECT_EQ(overs[1].state, ui::DragLeave);
    EXPECT_DOUBLE_EQ(overs[1].x, 40); // the last position inside
    EXPECT_TRUE(drops.empty());

    // Released on the border: no drop either.
    Press();
    ReleaseAt(10 + 204 - 1, 40);
    EXPECT_TRUE(drops.empty());
}

TEST_F(Dragging, ControlsLyingOnTheTargetPassTheDropToIt)
{
    Press();
    ReleaseAt(10 + 2 + 155, 10 + 2 + 30); // over the list box, a child of the target
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_DOUBLE_EQ(drops[0].x, 310);
    EXPECT_DOUBLE_EQ(drops[0].y, 60);

    // Released where it was pressed, over the square itself: the target below takes it.
    Press();
    QTest::mouseRelease(square, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_DOUBLE_EQ(drops[1].x, 2 * (5 + 2));
}

TEST_F(Dragging, EscapeOrHidingEndsWithoutDrop)
{
    int ended = 0;
    QObject::connect(source, &ui::DragSource::DragEnded, [&](bool dropped) {
        ++ended;
        EXPECT_FALSE(dropped);
    });
    Press();
    MoveTo(10 + 2 + 20, 10 + 2 + 20);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(source->Dragging());
    ReleaseAt(10 + 2 + 20, 10 + 2 + 20);
    EXPECT_TRUE(drops.empty());
    ASSERT_FALSE(overs.empty());
    EXPECT_EQ(overs.back().state, ui::DragLeave);

    Press();
    square->hide();
    EXPECT_FALSE(source->Dragging());
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(drops.empty());
    // The pointer is the program's own again after each drag.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Dragging, RightButtonDoesNotDrag)
{
    QTest::mousePress(square, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_FALSE(source->Dragging());
    QTest::mouseRelease(square, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(drops.empty());
}

} // namespace
