#include "ui/windowmemory.h"

#include <QApplication>
#include <QBackingStore>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A modal window like the simulation windows, releasing itself when hidden.
class ModalWindow : public QWidget {
public:
    ModalWindow()
    {
        setWindowModality(Qt::ApplicationModal);
        resize(800, 600);
        button = new QPushButton(QStringLiteral("OK"), this);
    }
    QPushButton *button;

protected:
    void hideEvent(QHideEvent *event) override
    {
        QWidget::hideEvent(event);
        if (!event->spontaneous())
            ui::ReleaseWhenHidden(this);
    }
};

void Deliver()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

TEST(WindowMemory, AHiddenWindowGivesBackItsBackingStoreAndComesBackModal)
{
    ModalWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.repaint();
    ASSERT_NE(w.backingStore(), nullptr);

    w.hide();
    Deliver();
    EXPECT_EQ(w.windowHandle(), nullptr);
    EXPECT_EQ(w.backingStore(), nullptr);

    // Shown again: a new native window, still modal, painting and taking clicks as before.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(QApplication::activeModalWidget(), &w);
    EXPECT_NE(w.backingStore(), nullptr);
    int clicks = 0;
    QObject::connect(w.button, &QPushButton::clicked, [&] { ++clicks; });
    QTest::mouseClick(w.button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(w.grab().isNull());
}

TEST(WindowMemory, AWindowShownAgainBeforeTheReleaseKeepsItsBackingStore)
{
    ModalWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.hide();
    w.show(); // before the queued release runs
    Deliver();
    EXPECT_NE(w.windowHandle(), nullptr);
    EXPECT_TRUE(w.isVisible());
}
