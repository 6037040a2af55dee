// The maker's message and the rating prompt on the main screen, against a real web server.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/GameComponents.h"
#include "engine/Bitmap.h"
#include "engine/EngineContext.h"
#include "engine/HeadlessDriver.h"
#include "engine/Image.h"
#include "engine/PngWriter.h"
#include "engine/WebClient.h"
#include "localisation/Idioma.h"
#include "settings/PrefKeys.h"
#include "shell/DialogNotification.h"
#include "shell/DialogRateUs.h"
#include "shell/NotificationRecord.h"
#include "shell/Util.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"
#include "support/TimeZone.h"
#include "util/Base64.h"
#include "util/TextUtil.h"

namespace letrario {
namespace {

using test::LoopbackServer;

const std::filesystem::path kResources = std::filesystem::path(LETRARIO_SOURCE_DIR) / "resources";
const std::string kBody = "Canvas/DialogNotification/Body";
// Ends with a slash, unlike kBody and kRateBody, so the paths of children are appended to it
// directly.
const std::string kCard = kBody + "/ImageBackground/";
const std::string kRateBody = "Canvas/DialogRateUs/Body";
constexpr std::time_t kDay = 86400;
// Noon of some day, so that a few hours either way stay on that day.
constexpr std::time_t kFirstDay = 1767268800;

std::string message(const std::string& id, const std::string& type, const std::string& package,
                    const std::string& text, const std::string& picture = "") {
    // std::stoi throws on a word, so a case whose type is no number has to spell out its JSON
    // instead of calling this helper.
    return NotificationRecord::messageFile(id, std::stoi(type), package, text, picture);
}

std::string smallPng(int w = 30, int h = 20) {
    Bitmap b(w, h);
    for (auto& v : b.rgba) v = 200;
    auto bytes = PngWriter::encode(b);
    // The picture travels as a std::string because the server's answer body is one. Building it
    // from iterators keeps the zero bytes inside a PNG, where a C string would end at the first of
    // them.
    return std::string(bytes.begin(), bytes.end());
}

// Drives the real main scene without a window, against a web server on this machine and a clock
// the test sets. The dialogs take their addresses, limits and clocks from static members, which
// outlive a single test, so the constructor replaces them and the destructor puts them back. The
// settings belong to the driver, so what one main screen stores is still there for the next one in
// the same test.
class NotificationTest : public ::testing::Test {
protected:
    NotificationTest() {
        DialogNotification::pathNotification = server.url("/notify");
        DialogNotification::URL_IMAGE = server.url("/pictures/{id}.png");
        // Real time passes while a request runs, so the limits are short: a server that does not
        // answer costs a test 0.4 seconds per request.
        DialogNotification::requestLimits.totalTimeoutMs = 400;
        DialogNotification::pictureLimits.totalTimeoutMs = 400;
        // Both dialogs read the same member through these lambdas, so adding kDay to `now` moves
        // them to the next day together.
        DialogNotification::clock = [this] { return now; };
        DialogRateUs::clock = [this] { return now; };
        // Whether this start has been counted or has already asked is remembered outside the
        // fixture, so each test begins as a new start of the program.
        DialogRateUs::newProgramStart();
        Util::platform = Util::Platform::Desktop;
        // Records the address instead of opening a browser, and returns true to report success to
        // the caller.
        Util::openUrl = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        Idioma::setResourcesFolder(kResources);
        registerGameComponents(driver.registry());
        // Fixes the language, because the tests compare the language fields of the request and the
        // texts on the buttons.
        driver.settings().setString("IDIOMA", "es");
    }
    ~NotificationTest() override {
        DialogNotification::pathNotification = saved.path;
        DialogNotification::URL_IMAGE = saved.image;
        DialogNotification::requestLimits = saved.request;
        DialogNotification::pictureLimits = saved.picture;
        // The lambdas set in the constructor hold `this`, so they are replaced here, before the
        // fixture's members are destroyed.
        DialogNotification::clock = [] { return std::time(nullptr); };
        DialogRateUs::clock = [] { return std::time(nullptr); };
        DialogRateUs::newProgramStart();
        Util::openUrl = nullptr;
    }

    // A creation of the main screen, run until the requests it sent have been answered.
    void openMainScreen() {
        // A failed ASSERT leaves only this helper; the calling test goes on, with the failure
        // recorded.
        ASSERT_TRUE(driver.loadScene("MainScene"));
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // An answer can lead to a second request, for the picture, so a single idle frame may fall
        // between the two. Three idle frames in a row are needed, and a busy one starts the count
        // again. The 20 seconds are real time, not the test's clock, and keep a request that does
        // not end from hanging the run.
        for (int quiet = 0; quiet < 3 && std::chrono::steady_clock::now() < guard;) {
            driver.advanceFrames(1);
            if (driver.context().web().idle()) ++quiet;
            else {
                quiet = 0;
                // Frames advance without waiting, so this gives the server's answer real time to
                // arrive.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }
    bool shown() { return driver.isActive(kBody); }
    std::string stored() { return driver.settings().getString(PrefKeys::textInformation, ""); }
    int requestsTo(const std::string& path) {
        int n = 0;
        // rfind with position 0 matches only at the start of the request, and each match adds 1 to
        // the count.
        for (const auto& r : server.requests()) n += r.rfind(path, 0) == 0;
        return n;
    }

    // Days are the player's local days: here those of UTC, so that noon stays noon.
    test::ScopedTimeZone zone{"UTC0"};
    // The default initialisers copy the static members while the fixture's members are built,
    // which is before the constructor's body overwrites them. Moving these copies into the body
    // after the assignments would save the test's own values.
    struct Saved {
        std::string path = DialogNotification::pathNotification;
        std::string image = DialogNotification::URL_IMAGE;
        WebLimits request = DialogNotification::requestLimits;
        WebLimits picture = DialogNotification::pictureLimits;
    } saved;
    LoopbackServer server;
    // Declared after the server, so it is destroyed first, while the server it may still be
    // talking to exists.
    HeadlessDriver driver{kResources, {720, 1280}};
    // Read through the clock lambdas at each call, so a change counts from the next question about
    // the time.
    std::time_t now = kFirstDay;
    std::vector<std::string> opened;
};

// One message type with what the dialog should make of it. The button labels are text tags, looked
// up in the chosen language by the test, while `title` is the literal text except for the tag
// new_free_game.
struct TypeCase {
    const char* name;
    std::string type;
    std::string text;
    std::string title;     // shown in the title row ("" hides the title)
    std::string shownText;
    // Labels of Button2, Button1, Button0 ("" for a hidden button).
    std::string main, later, no;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

class NotificationTypeTest : public NotificationTest, public ::testing::WithParamInterface<TypeCase> {};

// Each main screen shows what an earlier one stored and asks the server again. That is why it
// takes two to see a message: the first fetches and keeps it, the second shows it. The third falls
// on the same day and the fourth on the next.
TEST_P(NotificationTypeTest, EachTypeShowsOnceADayWithItsButtons) {
    const TypeCase& c = GetParam();
    server.route("/notify", {200, message("m1", c.type, "org.other.game", c.text)});

    openMainScreen();
    EXPECT_FALSE(shown()) << "the first main screen ever shows nothing";
    EXPECT_EQ(NotificationRecord::fromStored(stored()).at(0), "m1") << "but keeps the answer";

    openMainScreen();
    ASSERT_TRUE(shown());
    // An empty tag stands for a hidden button, so it is kept empty and not looked up.
    auto tr = [](const std::string& tag) { return tag.empty() ? std::string() : Idioma::getText(tag); };
    const std::string title = c.title == "new_free_game" ? Idioma::getText(c.title) : c.title;
    EXPECT_EQ(driver.isActive(kCard + "PanelVertical/PanelSubtitle/TextTitleMessage"), !title.empty());
    if (!title.empty()) {
        EXPECT_EQ(driver.text(kCard + "PanelVertical/PanelSubtitle/TextTitleMessage"), title);
    }
    const std::string text =
        c.type == "6" ? TextUtil::replaceAll(Idioma::getText("msg_publicitat"), "#appname", c.text) : c.shownText;
    EXPECT_EQ(driver.text(kCard + "PanelVertical/TextMessage"), text);
    const std::pair<std::string, std::string> buttons[] = {
        {"Buttons2/Button2", tr(c.main)}, {"Buttons2/Button1", tr(c.later)}, {"Buttons2/Button0", tr(c.no)}};
    for (const auto& [path, label] : buttons) {
        // The hidden buttons are checked as well, so a button left over from another type would
        // fail the case.
        EXPECT_EQ(driver.isActive(kCard + path), !label.empty()) << path;
        if (!label.empty()) {
            EXPECT_EQ(driver.text(kCard + path), label) << path;
        }
    }
    ASSERT_TRUE(driver.click(kCard + "Buttons2/Button2"));
    EXPECT_FALSE(shown());

    openMainScreen();
    EXPECT_FALSE(shown()) << "not twice on one day";
    now += kDay;
    openMainScreen();
    // The label does not decide this: type 1 also has a download button, yet its message returns
    // the next day. Only the publicity types 3 and 6 are put away for good by it.
    const bool declinedForGood = c.type == "3" || c.type == "6";  // its download button was pressed
    EXPECT_EQ(shown(), !declinedForGood) << "the next day";
}

// The unknown type 9 is expected to look like type 5, with OK and close, so a newer server can
// still reach this game. The names pass through caseName because GoogleTest does not accept spaces
// in the name of a parameterised test.
INSTANTIATE_TEST_SUITE_P(
    Types, NotificationTypeTest,
    ::testing::Values(
        TypeCase{"critical update", "1", "Hay una versión nueva", "", "Hay una versión nueva", "download", "", ""},
        TypeCase{"update", "2", "Nueva versión", "", "Nueva versión", "OK", "close", ""},
        TypeCase{"publicity", "3", "Prueba Palabras", "", "Prueba Palabras", "download", "later", "no_thanks"},
        TypeCase{"internal message", "4", "Gracias por jugar", "", "Gracias por jugar", "OK", "", ""},
        TypeCase{"message", "5", "Hola", "", "Hola", "OK", "close", ""},
        TypeCase{"publicity of a named game", "6", "Palabras", "new_free_game", "", "download", "later", "no_thanks"},
        TypeCase{"publicity with a link", "7", "Novedades: https://letrario.org/n", "Novedades",
                 "https://letrario.org/n", "OK", "close", ""},
        TypeCase{"a type of a later server", "9", "Algo nuevo", "", "Algo nuevo", "OK", "close", ""}),
    [](const auto& info) { return test::caseName(info.param.name); });

TEST_F(NotificationTest, MessagesThatAreNeverShown) {
    const struct {
        const char* name;
        std::string answer;
    } cases[] = {
        {"type 0", message("m1", "0", "org.other.game", "Hola")},
        {"a negative type", message("m1", "-2", "org.other.game", "Hola")},
        {"a type that is no number", R"(["m1","cinco","org.other.game","Hola",""])"},
        {"type 7 without a link", message("m1", "7", "org.other.game", "Sin enlace")},
        {"four items", R"(["m1","5","org.other.game","Hola"])"},
    };
    for (const auto& c : cases) {
        // Removes what the case before may have stored, so that a message seen here could only
        // come from this answer.
        driver.settings().deleteKey(PrefKeys::textInformation);
        // Marks the first main screen ever as past and the day's message as not yet shown.
        // Otherwise the dialog could stay away for those reasons, and the case would pass without
        // testing the answer.
        driver.settings().setInt(PrefKeys::firstTimeOpenApp, 1);
        driver.settings().setString(PrefKeys::dialogNoti, "0");
        server.route("/notify", {200, c.answer});
        openMainScreen();
        // The second main screen is the one that would show a message kept by the first.
        openMainScreen();
        EXPECT_FALSE(shown()) << c.name;
    }
}

TEST_F(NotificationTest, NoThanksAndDownloadDeclineAMessageForGood) {
    server.route("/notify", {200, message("m3", "3", "org.other.game", "Prueba Palabras")});
    openMainScreen();
    openMainScreen();
    ASSERT_TRUE(shown());
    ASSERT_TRUE(driver.click(kCard + "Buttons2/Button0"));
    EXPECT_FALSE(shown());
    // The key is NO_MORE, the package and the message id joined without separators: org.other.game
    // and m3 give NO_MOREorg.other.gamem3. With the id in it, declining m3 does not silence m4.
    EXPECT_EQ(driver.settings().getInt("NO_MOREorg.other.gamem3"), 1) << "package first, then the id";
    // Three days rule out the once-a-day limit as the reason for the silence that follows.
    now += 3 * kDay;
    openMainScreen();
    EXPECT_FALSE(shown());

    // Another message of the same package is due at once, and its download leads to the
    // store's web page of that game (a desktop has no store).
    server.route("/notify", {200, message("m4", "6", "org.other.game", "Palabras")});
    openMainScreen();
    // The first of these two main screens fetches and keeps m4, the second shows it.
    openMainScreen();
    ASSERT_TRUE(shown()) << "a new message shows on the same day";
    ASSERT_TRUE(driver.click(kCard + "Buttons2/Button2"));
    // Exactly one address in the whole test, so the "no thanks" click on m3 opened nothing.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("org.other.game"), std::string::npos) << opened[0];
    EXPECT_EQ(driver.settings().getInt("NO_MOREorg.other.gamem4"), 1);
}

TEST_F(NotificationTest, LaterWaitsForTheNextDayAndALinkOpens) {
    server.route("/notify", {200, message("m7", "7", "org.other.game", "Lee esto: https://letrario.org/n?a=1")});
    openMainScreen();
    now += kDay;
    openMainScreen();
    ASSERT_TRUE(shown());
    ASSERT_TRUE(driver.click(kCard + "Buttons2/Button1"));
    EXPECT_TRUE(opened.empty()) << "close opens nothing";
    // The message was shown at noon, so this is 18:00 on the same day and it stays away. The day
    // added below leads to 18:00 on the next day, when it is due again.
    now += 6 * 3600;
    openMainScreen();
    EXPECT_FALSE(shown());
    now += kDay;
    openMainScreen();
    ASSERT_TRUE(shown());
    ASSERT_TRUE(driver.click(kCard + "Buttons2/Button2"));
    // Only the part of the text after the title is opened, with its query intact.
    EXPECT_EQ(opened, std::vector<std::string>{"https://letrario.org/n?a=1"});
}

TEST_F(NotificationTest, TheRequestNamesTheGameAndTheStoredMessage) {
    // The id holds a space and an ampersand; left as they are in the address, the ampersand would
    // end the field and begin another.
    server.route("/notify", {200, message("m 1&x", "5", "org.other.game", "Hola")});
    openMainScreen();
    openMainScreen();
    const AppInfo& app = driver.context().app();
    std::string version;
    // The version is sent without its dots, so 1.4.2 would go out as 142.
    for (char ch : app.version) {
        if (ch != '.') version += ch;
    }
    // The package here is that of the game asking, not the one named in the message.
    const std::string fields = "package=org.letrario.game&platform=" + Util::MyEscapeURL(app.platform) + "&language=es";
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // Nothing is stored at the first request, so lastDialogId is empty. The second sends the id
    // kept from the first answer, with the space as %20 and the ampersand as %26.
    EXPECT_EQ(requests[0], "/notify?" + fields + "&lastDialogId=&version=" + version + "&lang=es");
    EXPECT_EQ(requests[1], "/notify?" + fields + "&lastDialogId=m%201%26x&version=" + version + "&lang=es")
        << "an id from the server is escaped in the address";
}

// A ";" or a quote mark in a message cannot shift the items of the stored record, and the
// older stored form (items joined by ";") is still read.
TEST_F(NotificationTest, StoredRecordsKeepTheirItems) {
    server.route("/notify", {200, message("m5", "5", "org.other.game", "Uno; dos \"tres\", cuatro")});
    openMainScreen();
    openMainScreen();
    ASSERT_TRUE(shown());
    EXPECT_EQ(driver.text(kCard + "PanelVertical/TextMessage"), "Uno; dos \"tres\", cuatro");

    // Without an endpoint no answer can replace the record planted in the next line.
    DialogNotification::pathNotification = "";
    driver.settings().setString(PrefKeys::textInformation, "old1;5;org.other.game;Mensaje antiguo;;");
    // A message was already shown today, so the mark of the day is cleared to let the old record
    // appear.
    driver.settings().setString(PrefKeys::dialogNoti, "0");
    openMainScreen();
    ASSERT_TRUE(shown());
    EXPECT_EQ(driver.text(kCard + "PanelVertical/TextMessage"), "Mensaje antiguo");
}

TEST_F(NotificationTest, ThePictureIsFetchedOnceAndShown) {
    server.route("/notify", {200, message("m3", "3", "org.other.game", "Prueba Palabras", "promo 1")});
    // The picture name replaces {id} in the address and is escaped there, so "promo 1" is asked
    // for as promo%201.png.
    server.route("/pictures/promo%201.png", {200, smallPng(300, 100)});
    openMainScreen();
    // Message and picture are both fetched during the first main screen, before anything is shown.
    EXPECT_EQ(requestsTo("/pictures/"), 1);
    const auto record = NotificationRecord::fromStored(stored());
    ASSERT_EQ(record.size(), 6u);
    // The sixth item arrives empty from the server and is filled with the picture data by the
    // game, so the later main screens need no second download.
    ASSERT_FALSE(record[5].empty()) << "the picture is kept with the message";

    openMainScreen();
    ASSERT_TRUE(shown());
    const std::string picture = kCard + "PanelVertical/PanelSubtitle/ImageTitleMessage";
    EXPECT_TRUE(driver.isActive(picture));
    auto* image = driver.component<Image>(picture);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(driver.context().assets().hasPicture(image->sprite())) << image->sprite();
    driver.advanceFrames(1);
    const Vec2 size = driver.find(picture)->rect().size();
    // The picture is 300 by 100, so the shape is 300 / 100 = 3, whatever size the layout gives it.
    EXPECT_NEAR(size.x / size.y, 3.0f, 0.01f) << "in the picture's own shape";
    // The server sends the same message again on the next day; its unchanged id must not start
    // another download.
    now += kDay;
    openMainScreen();
    EXPECT_EQ(requestsTo("/pictures/"), 1) << "the same message keeps its picture";
}

TEST_F(NotificationTest, APictureThatIsNoPngIsNotKept) {
    const std::string png = smallPng();
    const struct {
        const char* name;
        // The second body starts as a proper PNG and lacks its last 20 bytes, so a look at the
        // opening signature alone would let it through.
        std::string body;
    } cases[] = {{"a web page", "<html>not here</html>"}, {"a cut-off picture", png.substr(0, png.size() - 20)}};
    for (const auto& c : cases) {
        driver.settings().deleteKey(PrefKeys::textInformation);
        // The case name serves as the message id, so each case brings a new message and its
        // picture is asked for afresh.
        server.route("/notify", {200, message(c.name, "3", "org.other.game", "Prueba", "p")});
        server.route("/pictures/p.png", {200, c.body});
        test::CapturedLogs logs;
        openMainScreen();
        EXPECT_TRUE(logs.contains("not a PNG")) << c.name;
        const auto record = NotificationRecord::fromStored(stored());
        // The message itself is kept with all six items; only the picture slot stays empty, and
        // the dialog comes up without a picture.
        ASSERT_EQ(record.size(), 6u) << c.name;
        EXPECT_EQ(record[5], "") << c.name;
        driver.settings().setString(PrefKeys::dialogNoti, "0");
        openMainScreen();
        ASSERT_TRUE(shown()) << c.name;
        EXPECT_FALSE(driver.isActive(kCard + "PanelVertical/PanelSubtitle/ImageTitleMessage")) << c.name;
        driver.click(kCard + "Buttons2/Button1");
    }
}

// Whatever goes wrong with the server, the message kept before stays, and still shows.
TEST_F(NotificationTest, AFailingServerLeavesTheStoredMessage) {
    const std::string kept = NotificationRecord::toStored({"m1", "5", "org.other.game", "Sigue aquí", "", ""});
    const struct {
        const char* name;
        LoopbackServer::Answer answer;
        // Set when the request should go to a port where nothing listens, instead of to the test
        // server.
        bool down = false;
    } cases[] = {
        {"server down", {}, true},
        {"slow past the timeout", {200, message("m2", "5", "p", "x"), {}, 30.0}},
        {"garbage", {200, "<html>Service unavailable</html>"}},
        {"ten megabytes", {200, "[\"" + std::string(10 * 1024 * 1024, 'a') + "\"]"}},
        {"redirects in a loop", {302, "", {{"Location", "/notify"}}}},
        {"cut off", {200, message("m2", "5", "org.other.game", "Nuevo mensaje"), {}, 0, 20}},
        {"an error page", {500, message("m2", "5", "org.other.game", "Nuevo mensaje")}},
        {"an object", {200, R"({"id": "m2"})"}},
    };
    for (const auto& c : cases) {
        // Every case starts from the same stored message and a day on which nothing has been
        // shown, so the dialog must come up each time although the clock does not move.
        driver.settings().setString(PrefKeys::textInformation, kept);
        driver.settings().setInt(PrefKeys::firstTimeOpenApp, 1);
        driver.settings().setString(PrefKeys::dialogNoti, "0");
        server.route("/notify", c.answer);
        DialogNotification::pathNotification =
            c.down ? "http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/notify" : server.url("/notify");
        test::CapturedLogs logs;
        openMainScreen();
        // The stored text is compared as a whole, so even rewriting the same message in another
        // form would fail.
        EXPECT_EQ(stored(), kept) << c.name;
        EXPECT_TRUE(shown()) << c.name;
        EXPECT_EQ(driver.text(kCard + "PanelVertical/TextMessage"), "Sigue aquí") << c.name;
        int lines = 0;
        // Counts the log lines that name the address. Exactly one is wanted: a failure must not
        // pass in silence, nor fill the log.
        for (const auto& l : logs.lines()) lines += l.find("/notify") != std::string::npos;
        EXPECT_EQ(lines, 1) << c.name << ": one log line";
    }
}

TEST_F(NotificationTest, WithoutAnEndpointNothingIsAskedAndOneLineSaysSo) {
    // An empty address switches the server messages off altogether; it does not count as a failed
    // request.
    DialogNotification::pathNotification = "";
    test::CapturedLogs logs;
    openMainScreen();
    int lines = 0;
    for (const auto& l : logs.lines()) lines += l.find("server messages are off") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(server.requests().empty());
}

// --- the rating prompt -----------------------------------------------------------------

class RateUsTest : public NotificationTest {
protected:
    // Runs after the base constructor has set the address, and clears it again. With no message
    // arriving from the server, the notification dialog does not take the place of the rating
    // prompt.
    RateUsTest() { DialogNotification::pathNotification = ""; }
    // A start of the program that comes to the main screen.
    void startProgram() {
        // Has to come before the main screen, which counts a start only once. A bare
        // openMainScreen call stands for coming back to it within the same start.
        DialogRateUs::newProgramStart();
        openMainScreen();
    }
    bool asked() { return driver.isActive(kRateBody); }
};

TEST_F(RateUsTest, AsksAfterEightStartsAndTwoDays) {
    // The 17 seconds make a loss of precision visible: a 32-bit float has steps of 128 at this
    // size and would turn 1767268817 into 1767268864.
    const std::time_t first = kFirstDay + 17;
    for (int start = 1; start <= 8; ++start) {
        // The starts are an hour apart, so the eighth comes 7 hours after the first: enough
        // starts, but not enough time.
        now = first + (start - 1) * 3600;
        startProgram();
        EXPECT_FALSE(asked()) << "start " << start << " within the first two days";
    }
    EXPECT_EQ(driver.settings().getInt(PrefKeys::launchCount), 8);
    EXPECT_EQ(driver.settings().getFloat(PrefKeys::firstLaunch), static_cast<double>(first))
        << "the first start in whole seconds, not in steps of 128";
    now = first + 2 * kDay - 1;
    startProgram();
    EXPECT_FALSE(asked()) << "a second before the two days";
    // The limit itself counts as reached: 172799 seconds after the first start is too early,
    // 172800 is enough.
    now = first + 2 * kDay;
    startProgram();
    EXPECT_TRUE(asked());
}

TEST_F(RateUsTest, AStartCountsOnceHoweverOftenTheMainScreenComesBack) {
    startProgram();
    // These two come back to the main screen without a new start, so the count must stay at 1.
    openMainScreen();
    openMainScreen();
    EXPECT_EQ(driver.settings().getInt(PrefKeys::launchCount), 1);
    startProgram();
    EXPECT_EQ(driver.settings().getInt(PrefKeys::launchCount), 2);
}

TEST_F(RateUsTest, TheThreeAnswers) {
    // Twenty starts and ten days put both conditions well past their limits, so only the answers
    // given below decide whether the prompt appears.
    driver.settings().setInt(PrefKeys::launchCount, 20);
    driver.settings().setFloat(PrefKeys::firstLaunch, static_cast<double>(kFirstDay - 10 * kDay));
    const std::string buttons = kRateBody + "/ImageBackground/Buttons/";

    startProgram();
    ASSERT_TRUE(asked());
    ASSERT_TRUE(driver.click(buttons + "ButtonLater"));
    EXPECT_FALSE(asked());
    openMainScreen();
    EXPECT_FALSE(asked()) << "later: not again in this start";
    startProgram();
    ASSERT_TRUE(asked()) << "but at the next one";

    ASSERT_TRUE(driver.click(buttons + "ButtonNoThanks"));
    EXPECT_EQ(driver.settings().getInt(PrefKeys::launchCount), 0);
    // "No thanks" sets the count back to 0, so seven starts stay quiet and the eighth asks. The
    // clock stands still here, so the prompt can return only because the time of the first start
    // was left as it was.
    for (int start = 1; start < 8; ++start) {
        startProgram();
        EXPECT_FALSE(asked()) << "no thanks: quiet for eight more starts";
    }
    startProgram();
    ASSERT_TRUE(asked());

    ASSERT_TRUE(driver.click(buttons + "ButtonRateNow"));
    // One address in all: neither "later" nor "no thanks" opened anything.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Util::rateAppAddress("org.letrario.game")) << "the game's own page on a desktop";
    // Ten starts go past the eight that bring the prompt back after "no thanks", so the silence
    // comes from the rating and not from a low count.
    for (int start = 0; start < 10; ++start) {
        startProgram();
        EXPECT_FALSE(asked()) << "rated: never again";
    }
}

TEST_F(RateUsTest, OnlyOneOfTheTwoDialogsPerMainScreen) {
    driver.settings().setInt(PrefKeys::launchCount, 20);
    driver.settings().setFloat(PrefKeys::firstLaunch, static_cast<double>(kFirstDay - 10 * kDay));
    driver.settings().setInt(PrefKeys::firstTimeOpenApp, 1);
    // The message is planted as a stored record, because this fixture has no server address to
    // fetch one from.
    driver.settings().setString(PrefKeys::textInformation,
                                NotificationRecord::toStored({"m1", "5", "org.other.game", "Hola", "", ""}));
    // Both dialogs are due on this main screen, and the message goes first.
    startProgram();
    EXPECT_TRUE(shown());
    EXPECT_FALSE(asked()) << "the message was shown on this main screen";
    ASSERT_TRUE(driver.click(kCard + "Buttons2/Button1"));
    // Not a new start: the prompt that gave way to the message must not have used up its turn in
    // this one. The message stays away because it was already shown today.
    openMainScreen();
    EXPECT_FALSE(shown());
    EXPECT_TRUE(asked()) << "the next main screen may ask";
}

}  // namespace
}  // namespace letrario
