// What the drawing code tells the observers as it draws: every screen of the
// tour by a name of the registry, a page together with the very page the
// registry lists under that name, a menu or notice with no page.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "navigation/program.h"
#include "navigation/screen_registry.h"
#include "navigation/tour.h"
#include "screen/backends/offscreen/backend.h"

namespace medref {
namespace {

std::set<std::string> ownScreenNames() {
    std::set<std::string> names;
    for (const RegisteredNotice& notice : registeredNotices()) {
        names.emplace(notice.name);
    }
    for (const Menu* menu : registeredMenus()) {
        names.emplace(menu->name);
        names.emplace(menu->notice.name);
    }
    return names;
}

class IdentityLog final : public ScreenObserver {
  public:
    void onScreen(const ScreenIdentity& screen) override {
        const std::string name(screen.name);
        told.insert(name);
        if (screen.page != nullptr) {
            EXPECT_EQ(registeredPageName(*screen.page), name)
                << "a page told as " << name << " is listed under another name";
        } else {
            EXPECT_EQ(own_.count(name), 1u)
                << "told " << (name.empty() ? "a screen without a name" : name)
                << " without a page, but no menu or notice of the registry has that name";
        }
    }
    std::set<std::string> told;

  private:
    const std::set<std::string> own_ = ownScreenNames();
};

TEST(ScreenIdentity, TheTourTellsEveryScreenOfTheRegistryByItsName) {
    IdentityLog log;
    OffscreenBackend backend(parseKeyScript(tourKeys()));
    runProgram(backend, &log);
    const std::vector<std::string> all = allScreenNames();
    EXPECT_EQ(log.told, std::set<std::string>(all.begin(), all.end()));
}

// A menu is told each time it is drawn again, so that a prompt always
// belongs to the screen told last.
TEST(ScreenIdentity, AMenuDrawnAgainAfterItsNoticeIsToldAgain) {
    struct Sequence final : ScreenObserver {
        std::string names;
        void onScreen(const ScreenIdentity& screen) override {
            if (!names.empty()) {
                names += ' ';
            }
            names.append(screen.name);
        }
    } log;
    OffscreenBackend backend(parseKeyScript("2\r30\r20\r7\r"));
    runProgram(backend, &log);
    EXPECT_EQ(log.names,
              "title main-menu abbrev-menu abbrev-notice abbrev-menu main-menu closing-notice");
}

}  // namespace
}  // namespace medref
