#include "ui/windowmemory.h"

#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/surface.h"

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

namespace {

// A window holding one surface of 600 x 400 with a background picture (a sky over a ground, a
// frame), drawn on: a few figures in copy and exclusive-or mode.
struct PictureWindow {
    PictureWindow()
    {
        window.resize(640, 440);
        surface = new ui::Surface(&window, 604, 404);
        const ui::PictureSize size = surface->PictureSizeOf();
        QImage picture(size.device, QImage::Format_RGB32);
        picture.fill(QColor(20, 30, 80));
        QPainter painter(&picture);
        painter.fillRect(QRect(0, size.device.height() * 2 / 3, size.device.width(), size.device.height()),
                         QColor(40, 120, 40));
        painter.setPen(QPen(Qt::white, 3));
        painter.drawRect(picture.rect().adjusted(5, 5, -6, -6));
        painter.end();
        surface->SetPicture(picture);
        surface->Cls();
        surface->DrawWidth = 3;
        surface->Line(10, 10, 500, 300, ui::RGB(255, 0, 0));
        surface->FillStyle = ui::Surface::FillSolid;
        surface->FillColor = ui::RGB(255, 255, 0);
        surface->Circle(300, 200, 50);
        surface->DrawMode = ui::Surface::Xor;
        surface->Line(0, 399, 599, 0, ui::RGB(0, 255, 255));
        surface->DrawMode = ui::Surface::Copy;
    }
    QWidget window;
    ui::Surface *surface = nullptr;
};

} // namespace

TEST(WindowMemory, ASurfaceKeepsItsBackgroundPictureOnce)
{
    // The picture that Cls brings back is not a second full copy of the drawing's pixels.
    PictureWindow w;
    const QImage drawn = w.surface->Image();
    const auto imageBytes = static_cast<std::size_t>(drawn.sizeInBytes());
    EXPECT_LT(w.surface->MemoryBytes(), imageBytes + imageBytes / 10);
    // And Cls brings it back pixel for pixel.
    const QImage picture = w.surface->Picture();
    w.surface->Cls();
    EXPECT_EQ(w.surface->Image(), picture);
    EXPECT_NE(w.surface->Image(), drawn);
}

TEST(WindowMemory, AHiddenSurfacePacksItsDrawingAndGetsItBackPixelForPixel)
{
    PictureWindow w;
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    const QImage drawn = w.surface->Image();
    const QImage onScreen = w.surface->Grab();
    const auto imageBytes = static_cast<std::size_t>(drawn.sizeInBytes());

    w.window.hide();
    Deliver();
    EXPECT_LT(w.surface->MemoryBytes(), imageBytes / 10) << "a hidden window's drawing is packed";
    EXPECT_EQ(w.surface->Image(), drawn) << "and read back as it was";

    // Drawn on while hidden (its timer goes on), and shown again: the figures drawn meanwhile are
    // there, an exclusive-or figure drawn twice leaves nothing, and the screen shows it all.
    w.surface->DrawMode = ui::Surface::Xor;
    w.surface->Line(0, 0, 599, 399, ui::RGB(255, 0, 255));
    w.surface->Line(0, 0, 599, 399, ui::RGB(255, 0, 255));
    w.surface->DrawMode = ui::Surface::Copy;
    EXPECT_EQ(w.surface->Image(), drawn);
    // A few pixels drawn while hidden (a star twinkling in exclusive-or) wait beside the packed
    // drawing rather than unpack it, and are there, in their order, when it is read.
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    w.window.hide();
    Deliver();
    w.surface->FillStyle = ui::Surface::FillSolid;
    w.surface->DrawMode = ui::Surface::Xor;
    for (const ui::Color star : {ui::RGB(255, 255, 255), ui::RGB(0, 0, 255), ui::RGB(255, 255, 255)}) {
        w.surface->ForeColor = w.surface->FillColor = star;
        w.surface->Circle(580, 365, 1);
    }
    EXPECT_LT(w.surface->MemoryBytes(), imageBytes / 10);
    EXPECT_NE(w.surface->Image(), drawn);
    w.surface->ForeColor = w.surface->FillColor = ui::RGB(0, 0, 255);
    w.surface->Circle(580, 365, 1);
    w.surface->DrawMode = ui::Surface::Copy;
    EXPECT_EQ(w.surface->Image(), drawn);
    w.window.hide();
    Deliver();
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    EXPECT_EQ(w.surface->Grab(), onScreen);
    w.surface->Cls();
    EXPECT_EQ(w.surface->Image(), w.surface->Picture());
}

TEST(WindowMemory, AHiddenSurfaceThatItsOwnerRedrawsKeepsNoDrawing)
{
    // An owner whose state is a list of dots, drawn as a timer adds them, and drawn again from the
    // list when the surface asks for it.
    PictureWindow w;
    std::vector<QPointF> dots;
    auto addDot = [&](double x, double y) {
        dots.emplace_back(x, y);
        w.surface->PSet(x, y, ui::RGB(255, 0, 255));
    };
    int redraws = 0;
    w.surface->SetRedraw([&] {
        ++redraws;
        w.surface->ForeColor = ui::RGB(0, 0, 255); // its own drawing state, not left behind
        w.surface->DrawMode = ui::Surface::Copy;
        w.surface->DrawWidth = 2;
        w.surface->Cls();
        for (const QPointF &p : dots)
            w.surface->PSet(p.x(), p.y(), ui::RGB(255, 0, 255));
    });
    w.surface->Cls();
    addDot(100, 100);
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    const auto imageBytes = static_cast<std::size_t>(w.surface->Image().sizeInBytes());

    w.window.hide();
    Deliver();
    EXPECT_LT(w.surface->MemoryBytes(), imageBytes / 10) << "a hidden surface its owner redraws keeps no drawing";
    // The timer goes on while hidden: the figures are not drawn, and nothing is kept.
    w.surface->DrawMode = ui::Surface::Xor;
    w.surface->DrawWidth = 4;
    addDot(200, 150);
    addDot(300, 250);
    w.surface->Line(0, 0, 599, 399);
    w.surface->Circle(300, 200, 50);
    EXPECT_EQ(redraws, 0);
    EXPECT_LT(w.surface->MemoryBytes(), imageBytes / 10);

    // Read or shown again, it is the background and the owner's drawing, in the state it had left.
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    const QImage shown = w.surface->Image();
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(w.surface->DrawMode, ui::Surface::Xor);
    EXPECT_EQ(w.surface->DrawWidth, 4);
    EXPECT_EQ(w.surface->ForeColor, ui::colors::Black);
    for (const QPointF &p : dots)
        EXPECT_EQ(w.surface->PixelAt(static_cast<int>(p.x()), static_cast<int>(p.y())), ui::RGB(255, 0, 255));
    // The same drawing as a surface that was never hidden and drew the same dots.
    PictureWindow reference;
    reference.surface->Cls();
    reference.surface->DrawWidth = 2;
    for (const QPointF &p : dots)
        reference.surface->PSet(p.x(), p.y(), ui::RGB(255, 0, 255));
    EXPECT_EQ(shown, reference.surface->Image());

    // Drawn on as soon as it is shown, before any repaint: the figure lands on the redrawn drawing.
    w.window.hide();
    Deliver();
    w.window.show();
    w.surface->DrawMode = ui::Surface::Copy;
    w.surface->DrawWidth = 1;
    w.surface->PSet(400, 100, ui::RGB(0, 255, 0));
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(w.surface->PixelAt(400, 100), ui::RGB(0, 255, 0));
    EXPECT_EQ(w.surface->PixelAt(200, 150), ui::RGB(255, 0, 255));
}
