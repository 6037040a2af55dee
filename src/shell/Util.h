// The game's small bridges to the device: mail, store pages, links, sharing and first-time flags.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace letrario {

class Component;
class World;

class Util {
public:
    enum class Platform { Android, IPhone, Desktop };

    // Platform services, wired by the application to the engine (tests wire their own).
    static inline std::function<bool(const std::string& url)> openUrl;        // false: nothing opened it
    static inline std::function<bool(const std::string& text)> setClipboard;  // false: no clipboard
    static inline std::function<void(const std::string& text, double seconds)> toast;
    static inline Platform platform = Platform::Desktop;

    // Mail
    static std::string MyEscapeURL(const std::string& url);
    static std::string bugReportAddress(const std::string& txtAdd);
    static void SendEmail(const std::string& txtAdd = "");
    // A report about a question: the translated subject, and each question under its label.
    static std::string questionReportAddress(const std::string& question, const std::string& previous);
    static void reportQuestion(const std::string& question, const std::string& previous);
    // Every address opened says what is happening ("Opening your mail…") or, when no program
    // takes it, that nothing could be opened; platforms that find out later call this.
    static void openFailed(const std::string& url);

    // Toasts: a short notice from the template "CanvasToast", unless one is already on screen.
    static void showToast(World& world, const std::string& text, double seconds);
    static void showToast(Component& mb, const std::string& text, double seconds);
    // The same, but a notice already on screen gives way to this one.
    static void replaceToast(World& world, const std::string& text, double seconds);
    // Keeps the display awake while a game screen is up, and lets it sleep again after.
    static void screenOn(Component& screen);
    static void screenOff(Component& screen);
    static void delayAction(Component& mb, double dTime, std::function<void()> callback);

    // First-time flags (missing reads 1: not done yet).
    static bool isFirtsTime(const std::string& tag);
    static void doneFirtsTime(const std::string& tag);

    // Store pages and links
    static std::string rateAppAddress(const std::string& pakage);
    static std::string myAppsAddress();
    // A desktop has no store app: rating and more games lead to the game's own web page. Where
    // a market: address is tried and fails, its web page stands in.
    static std::string webAddressFor(const std::string& url);
    static void goToRateApp(const std::string& pakage);
    static void goToRateApp();
    static void goToRateThisApp() { goToRateApp(); }
    static void goToMyAPPs();
    static void goToURL(const std::string& url);
    static void goToQuiraWeb();
    static std::string getDownloadLink();

    // Sharing
    static std::string shareText();
    static void share();
    static void share(const std::string& txt);
    // A result to share from a results screen: what was played (mode and theme or level), how
    // it went, a picture of the game that gives nothing away (may be empty), and the game's web
    // page, which opens on any device.
    static std::string resultText(const std::string& mode, const std::string& theme, const std::string& score,
                                  const std::string& picture);
    static void shareResult(const std::string& mode, const std::string& theme, const std::string& score,
                            const std::string& picture = "");
    // One mark per letter of a wheel, in order, five to a line: 🟩 right, 🟥 wrong, ⬜ open.
    enum class Mark { Right, Wrong, Open };
    static std::string marksPicture(const std::vector<Mark>& marks);
    static bool isAppIsntalled(const std::string& package);
};

}  // namespace letrario
