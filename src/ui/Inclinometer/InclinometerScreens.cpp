/*
 * Registers three named screens for snapshots. Each pushes a new inclinometer controller onto the
 * main stack without animation and then drives it with fixed accelerometer samples, so the face
 * shows a settled, off-centre reading. The Bubble screen flips faces before feeding samples. The
 * calibration screen settles first and then opens the calibration page, so the page follows a
 * settled reading.
 */
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Navigation/ScreenRegistry.hpp"
#include "Inclinometer/Inclinometer.hpp"
#include "InclinometerViewController.hpp"

#include <cmath>

namespace vantro::ui {

namespace {

// A fixed tilt (about 8 degrees one way and 5 the other), held long enough for the filters to settle,
// so that the bubbles sit off centre.
void settleOnTilt(InclinometerViewController& screen) {
    // z is chosen so the vector's length is exactly one g: 1 − 0.0196 − 0.0081 = 0.9723, so z ≈
    // −0.986. asin(0.14) ≈ 8.0° and asin(0.09) ≈ 5.2°, which gives the tilt described above.
    const Acceleration tilt{0.14, -0.09, -std::sqrt(1.0 - 0.14 * 0.14 - 0.09 * 0.09)};
    for (int i = 0; i < 400; ++i) {
        screen.didAccelerate(tilt);
    }
}

} // namespace

void registerInclinometerScreens(ScreenRegistry& registry) {
    registry.add({QStringLiteral("inclinometer"), QStringLiteral("the inclinometer's Surface face, tilted"),
                  [](NavigationController& main) {
                      auto* screen = new InclinometerViewController;
                      main.pushViewController(screen, false);
                      settleOnTilt(*screen);
                  }});
    registry.add({QStringLiteral("inclinometer-bubble"),
                  QStringLiteral("the inclinometer's Bubble face, tilted"), [](NavigationController& main) {
                      auto* screen = new InclinometerViewController;
                      main.pushViewController(screen, false);
                      // Flipping before the samples means didAccelerate updates the Bubble face,
                      // because it only refreshes the face for the current mode.
                      screen->flipViewAction();
                      // This sample's length is √(0.9604 + 0.0289) ≈ 0.995 g, with nearly all of
                      // it along x and none along z.
                      const Acceleration tilt{0.98, 0.17, 0};
                      for (int i = 0; i < 400; ++i) {
                          screen->didAccelerate(tilt);
                      }
                  }});
    registry.add({QStringLiteral("inclinometer-calibrate"),
                  QStringLiteral("the inclinometer's calibration page for the Surface face"),
                  [](NavigationController& main) {
                      auto* screen = new InclinometerViewController;
                      main.pushViewController(screen, false);
                      settleOnTilt(*screen);
                      // calibrateAction returns without effect if the model reports the calibrate
                      // button disabled, so this screen depends on the settled state allowing
                      // calibration.
                      screen->calibrateAction();
                  }});
}

} // namespace vantro::ui
