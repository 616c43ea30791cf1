// The decay window from the keyboard alone: "VALIDATION" is a Tab stop in every state of the
// window, and its focus mark is told apart from the look it has as the default button. Run at
// factor 1 and at a projector's 1.40625.
#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "decay/decaywindow.h"
#include "ui/dialogs.h"
#include "ui/keyboard.h"
#include "ui/random.h"
#include "ui/timer.h"

namespace {

class DecayKeyboard : public ::testing::Test {
public:
    DecayKeyboard()
    {
        num::SeedRandom(1);
        w.Open(nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    ~DecayKeyboard() override { w.controls.tickTimer->SetEnabled(false); }

    void Validate(const char *count)
    {
        w.controls.initialCountField->setText(QString::fromUtf8(count));
        w.controls.validateButton->click();
    }
    void TickToTheEnd()
    {
        for (int i = 0; i < 1000 && w.Model().running(); ++i)
            w.DecayTick();
    }
    // The widgets Tab goes through from the duration field, once round the window.
    std::vector<QWidget *> TabStops()
    {
        std::vector<QWidget *> stops;
        w.controls.durationField->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            if (now == w.controls.durationField)
                break;
            stops.push_back(now);
        }
        return stops;
    }
    // The window's pixels around "VALIDATION", which is the default button.
    QImage AroundValidation()
    {
        QApplication::processEvents();
        const int reach = ui::focusMarkWidth + ui::focusMarkGap + 2;
        return w.Client()->grab(w.controls.validateButton->geometry().adjusted(-reach, -reach, reach, reach)).toImage();
    }

    ui::ScriptedDialogs dialogs;
    decay::DecayWindow w;
};

TEST_F(DecayKeyboard, ValidationIsATabStopWithItsOwnMarkInEveryState)
{
    const struct {
        const char *state;
        std::function<void(DecayKeyboard &)> reach;
    } states[] = {
        {"à l'ouverture", [](DecayKeyboard &) {}},
        {"après une validation", [](DecayKeyboard &t) { t.Validate("500"); }},
        {"pendant une course",
         [](DecayKeyboard &t) {
             t.w.controls.startStopButton->click();
             for (int i = 0; i < 5; ++i)
                 t.w.DecayTick();
         }},
        {"en pause", [](DecayKeyboard &t) { t.w.controls.startStopButton->click(); }},
        {"après la fin d'une course",
         [](DecayKeyboard &t) {
             t.w.controls.startStopButton->click();
             t.TickToTheEnd();
         }},
        {"après une validation refusée", [](DecayKeyboard &t) { t.Validate("0"); }},
        {"après une validation pendant une course",
         [](DecayKeyboard &t) {
             t.Validate("300");
             t.w.controls.startStopButton->click();
             t.w.DecayTick();
             t.Validate("400");
         }},
    };
    for (const auto &s : states) {
        SCOPED_TRACE(s.state);
        s.reach(*this);
        const std::vector<QWidget *> stops = TabStops();
        ASSERT_NE(std::find(stops.begin(), stops.end(), w.controls.validateButton), stops.end());

        // Default button or not, with the focus it wears a frame around it that it has not
        // without: at least a frame as wide as the focus mark all around, in device pixels.
        const bool wasDefault = w.controls.validateButton->isDefault();
        w.controls.validateButton->SetDefault(true);
        w.controls.durationField->setFocus(Qt::TabFocusReason);
        const QImage without = AroundValidation();
        w.controls.validateButton->setFocus(Qt::TabFocusReason);
        const QImage with = AroundValidation();
        w.controls.validateButton->SetDefault(wasDefault);
        ASSERT_EQ(with.size(), without.size());
        int differing = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                differing += with.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
        const QSize button = w.controls.validateButton->size();
        const double scale = w.devicePixelRatioF();
        EXPECT_GE(differing, 2 * (button.width() + button.height()) * ui::focusMarkWidth * scale * scale);
    }
}

} // namespace
